#include "engine/runtime/LaunchSettings.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/runtime/CommandLine.h"

namespace px {

namespace {
void applyOverrides(Settings& s, const LaunchOptions& launch) {
    for (const auto& [key, value] : launch.settingOverrides) s.set(key, value);
}
} // namespace

std::string defaultSettingsFile(const Settings& settings) {
    return Paths::resolve(settings, "").configDir + "/settings.conf";
}

Settings loadLaunchSettings(const Settings& defaults, const LaunchOptions& launch, char** environment) {
    std::string file = launch.settingsFile;
    if (file.empty()) {
        // Only the sources above the file can say where the file is.
        Settings locating = defaults;
        locating.loadEnvironment(environment);
        applyOverrides(locating, launch);
        file = defaultSettingsFile(locating);
    } else if (!std::ifstream(file)) {
        logError("cannot read the settings file " + file + "; going on without it");
    }
    Settings s = defaults;
    s.loadFile(file);
    s.loadEnvironment(environment);
    applyOverrides(s, launch);
    return s;
}

} // namespace px
