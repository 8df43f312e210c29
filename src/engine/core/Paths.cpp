#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Settings.h"

namespace px {

namespace fs = std::filesystem;

namespace {
std::string xdg(const char* var, const char* fallbackBelowHome) {
    if (const char* v = std::getenv(var); v && *v && fs::path(v).is_absolute()) return std::string(v) + "/pellix4";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + fallbackBelowHome + "/pellix4";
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
