/*
 * Decides whether the configured cache folder is the program's own and deletes it only then. Most
 * tests work on the path's text; the symbolic link test alone asks the file system.
 */
#include "platform/helper/CacheDirectory.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Turns "/home/u/pellix4/" into "/home/u/pellix4"; with the trailing "/" filename() would be empty
// and the name test would fail.
fs::path cleaned(const std::string& path) {
    fs::path p = fs::path(path).lexically_normal();
    if (p.has_relative_path() && p.filename().empty()) p = p.parent_path();  // a trailing "/"
    return p;
}

// Whether a lies inside b or is b.
bool within(const fs::path& a, const fs::path& b) {
    // Compares whole path parts, so "/a/bc" does not lie inside "/a/b" although its text begins
    // alike.
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai)
        if (ai == a.end() || *ai != *bi) return false;
    return true;
}
} // namespace

bool isOwnCacheDirectory(const px::Paths& paths) {
    if (paths.cacheDir.empty()) return false;
    const fs::path raw(paths.cacheDir);
    if (!raw.is_absolute()) return false;
    // Looks at the raw path, because cleaned() would already have folded such parts away.
    for (const auto& part : raw)
        if (part == "." || part == "..") return false;
    const fs::path cache = cleaned(paths.cacheDir);
    if (cache.filename() != kOwnCacheFolderName) return false;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(cache, ec))) return false;
    // Refuses a cache folder that is or contains one of these, since deleting it would take them
    // along. A cache folder lying below one of them passes.
    for (const std::string& other : {paths.dataDir, paths.configDir, paths.assetsDir})
        if (!other.empty() && within(cleaned(other), cache)) return false;
    return true;
}

bool deleteOwnCacheDirectory(const px::Paths& paths) {
    if (!isOwnCacheDirectory(paths)) {
        px::logError("the cache folder \"" + paths.cacheDir + "\" is not the program's own; it is kept");
        return false;
    }
    std::error_code ec;
    // With an error_code a failure is answered, not thrown. A folder that does not exist is no
    // error, so the answer is then true.
    fs::remove_all(cleaned(paths.cacheDir), ec);
    return !ec;
}

} // namespace platform
