/*
 * Gathers the facts about this computer and build: languages from the environment, the rest from
 * constants and build definitions. preferredLanguages gets its lookup function passed in, so it
 * does not depend on the real environment.
 */
#include "platform/helper/DeviceInfo.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {
// "zh_CN.UTF-8@pinyin" -> "zh-CN"; "C" and "POSIX" name no language.
std::string languageOf(std::string_view locale) {
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    if (tag == "C" || tag == "POSIX") return "";
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

// Keeps the first place of a repeated language and drops empty names, which languageOf gives for
// "C" and "POSIX".
void addOnce(std::vector<std::string>& list, const std::string& language) {
    if (!language.empty() && std::find(list.begin(), list.end(), language) == list.end()) list.push_back(language);
}
} // namespace

std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& getenv) {
    const auto value = [&](const char* name) {
        const char* v = getenv(name);
        return std::string(v ? v : "");
    };
    // An empty variable counts as unset, so LC_ALL="" falls through to LC_MESSAGES and then to
    // LANG.
    std::string locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    const std::string main = languageOf(locale);
    std::vector<std::string> out;
    // Returning here keeps LANGUAGE from having a say under an unset or "C" locale.
    if (main.empty()) return out;
    const std::string list = value("LANGUAGE");
    // LANGUAGE "de:en_US" with LANG "de_DE.UTF-8" gives "de", "en-US", "de-DE". The last piece has
    // no colon, so end becomes list.size() and the next at lies beyond it, which ends the loop. An
    // empty list makes one pass that adds nothing.
    for (std::size_t at = 0; at <= list.size();) {
        const auto end = std::min(list.find(':', at), list.size());
        addOnce(out, languageOf(std::string_view(list).substr(at, end - at)));
        at = end + 1;
    }
    addOnce(out, main);
    return out;
}

DeviceInfo DeviceInfo::fromSystem() {
    DeviceInfo d;
    d.languages = preferredLanguages([](const char* name) { return std::getenv(name); });
    d.manufacturer = "Linux";
    d.descriptor.id = "cn.qorvane.pellix4";
    d.descriptor.name = "Pellix 4";
    d.descriptor.versionLabel = PELLIX_VERSION;
    d.descriptor.versionNumber = PELLIX_VERSION;
    d.debugBuild = std::string_view(PELLIX_BUILD_TYPE) == "Debug";
    return d;
}

} // namespace platform
