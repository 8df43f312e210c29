#pragma once
#include <string>

namespace px {

class Settings;

// Where the program keeps and finds its files. Each folder can be moved by a
// setting (DATA_DIR, CACHE_DIR, CONFIG_DIR, ASSETS_DIR); otherwise the XDG
// base directories are used (below HOME, else the password database's home;
// a folder is empty when no home is known), and the assets are looked for
// beside the executable, then in the source tree the program was built from.
struct Paths {
    std::string dataDir;    // the save store lives here
    std::string cacheDir;   // the application's cache
    std::string configDir;  // the settings file lives here
    std::string assetsDir;  // art/, levels/, sounds/

    static Paths resolve(const Settings& settings, const std::string& executablePath);
    // The folders tests use: everything under one temporary root, assets from the source tree.
    static Paths forTests(const std::string& root);
};

// The running program's own file, for finding what ships beside it; argv[0]
// when the system cannot tell.
std::string executablePath(const char* argv0);

// Creates the folder and its parents; answers whether it exists afterwards.
bool makeDirectories(const std::string& path);

} // namespace px
