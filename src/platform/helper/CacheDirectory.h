#pragma once

namespace px {
struct Paths;
}

namespace platform {

// The name of the folder the program keeps as its own below the system's
// cache folder.
inline constexpr const char* kOwnCacheFolderName = "pellix4";

// Whether the cache folder is plainly the program's own: an absolute path
// without "." or ".." parts, named as the program's folder, not a symbolic
// link, and holding neither the save store, the settings nor the assets.
bool isOwnCacheDirectory(const px::Paths& paths);

// Deletes the cache folder with everything in it, if it is the program's
// own; any other folder is refused with one line on stderr. Errors while
// deleting are ignored: the cache is only a cache. Answers whether it
// deleted.
bool deleteOwnCacheDirectory(const px::Paths& paths);

} // namespace platform
