/*
 * Builds a run's settings in two passes. The first, without the file, only finds where the file
 * is; the second layers all sources into the result.
 */
#include "engine/runtime/LaunchSettings.h"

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
    const std::string dir = Paths::resolve(settings, "").configDir;
    return dir.empty() ? std::string() : dir + "/settings.conf";
}

Settings loadLaunchSettings(const Settings& defaults, const LaunchOptions& launch, char** environment) {
    std::string file = launch.settingsFile;
    const bool given = !file.empty();
    if (!given) {
        // Only the sources above the file can say where the file is.
        Settings locating = defaults;
        locating.loadEnvironment(environment);
        applyOverrides(locating, launch);
        file = defaultSettingsFile(locating);
    }
    // Starts again from the defaults: loading the file over the locating copy would let it
    // override the environment and --set.
    Settings s = defaults;
    std::string problem;
    // An empty problem is taken to mean a missing file, which matters only when the file was named
    // explicitly.
    if (!file.empty() && !s.loadFile(file, problem) && (given || !problem.empty()))
        logError("cannot read the settings file " + file + " (" + (problem.empty() ? "it does not exist" : problem) +
                 "); going on without it");
    s.loadEnvironment(environment);
    applyOverrides(s, launch);
    return s;
}

} // namespace px
