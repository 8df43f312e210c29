#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the application's descriptor says about the program.
struct ApplicationDescriptor {
    std::string id;
    std::string name;          // plain, or a localised list of <text xml:lang="..."> entries
    std::string versionLabel;  // what the player is shown
    std::string versionNumber; // what the server is told
};

// The device and application facts the facade reads once at start-up.
struct DeviceInfo {
    std::vector<std::string> languages;  // preferred first, as "zh-CN", "en"
    std::string manufacturer;            // names the system: "Linux", "Android ...", "iOS ..."
    ApplicationDescriptor descriptor;
    // What a packager puts in front of application ids; the desktop build
    // packages none.
    std::string packagingPrefix;
    bool debugBuild = false;

    // This computer's facts and the build's descriptor.
    static DeviceInfo fromSystem();
};

// The preferred languages as gettext reads them: the LANGUAGE list first,
// unless the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is unset
// or "C", then that locale. Encodings and modifiers are dropped.
std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& getenv);

} // namespace platform
