#include "engine/core/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Settings.h"

namespace px {

namespace fs = std::filesystem;

namespace {
bool absolute(const char* path) { return path && *path && fs::path(path).is_absolute(); }

// HOME, else the password database's entry (HOME is unset in some service
// and cron environments). Never a shared folder such as /tmp, where another
// user could make the folders first. Empty when neither is known.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); absolute(home)) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && absolute(entry->pw_dir)) return entry->pw_dir;
    return "";
}

// Empty when there is no home to put it below: the caller keeps what it would
// have stored there in memory (the save store says so).
std::string xdg(const char* var, const char* fallbackBelowHome) {
    if (const char* v = std::getenv(var); absolute(v)) return std::string(v) + "/pellix4";
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/" + fallbackBelowHome + "/pellix4";
}

std::string findAssets(const std::string& executablePath) {
    std::error_code ec;
    if (!executablePath.empty()) {
        fs::path dir = fs::absolute(executablePath, ec).parent_path();
        for (int up = 0; up < 4 && !dir.empty(); ++up) {
            if (fs::is_directory(dir / "assets" / "art", ec)) return (dir / "assets").string();
            dir = dir.parent_path();
        }
    }
    return std::string(PELLIX_SOURCE_DIR) + "/assets";
}
} // namespace

Paths Paths::resolve(const Settings& settings, const std::string& executablePath) {
    Paths p;
    p.dataDir = settings.getString("DATA_DIR", xdg("XDG_DATA_HOME", ".local/share"));
    p.cacheDir = settings.getString("CACHE_DIR", xdg("XDG_CACHE_HOME", ".cache"));
    p.configDir = settings.getString("CONFIG_DIR", xdg("XDG_CONFIG_HOME", ".config"));
    p.assetsDir = settings.getString("ASSETS_DIR", findAssets(executablePath));
    return p;
}

Paths Paths::forTests(const std::string& root) {
    Paths p;
    p.dataDir = root + "/data";
    p.cacheDir = root + "/cache";
    p.configDir = root + "/config";
    p.assetsDir = std::string(PELLIX_SOURCE_DIR) + "/assets";
    return p;
}

std::string executablePath(const char* argv0) {
    std::error_code ec;
    const auto self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0 ? argv0 : "") : self.string();
}

bool makeDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

} // namespace px
