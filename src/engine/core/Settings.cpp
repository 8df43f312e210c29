/*
 * Fills one map of text values from a settings file and the environment, and reads it back as
 * text, numbers or booleans. Both loaders overwrite entries already there, so the order of the
 * calls decides which source wins. Values stay text until a typed getter parses them, so a
 * malformed value is reported at each read, not at load.
 */
#include "engine/core/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/Log.h"

namespace px {

namespace {
// A settings file is a few lines; anything larger is not one.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// The whole file, if it is a regular file within the size limit. Opening
// never waits (a FIFO), and a device such as /dev/zero is refused before any
// of it is read. Answers why not otherwise, empty when it does not exist.
bool readSettingsFile(const std::string& path, std::string& text, std::string& problem) {
    problem.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) problem = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Checking the open descriptor rather than the path makes sure that the file examined is the
    // one read below.
    if (::fstat(fd, &info) != 0) problem = std::strerror(errno);
    else if (S_ISDIR(info.st_mode)) problem = "it is a folder, not a file";
    else if (!S_ISREG(info.st_mode)) problem = "it is not a regular file";
    else if (std::size_t(info.st_size) > kMaxFileBytes) problem = "it is larger than 1 MB";
    char buf[8192];
    while (problem.empty()) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt a read before any data arrives; that is no failure, so the read
        // is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) problem = std::strerror(errno);
        if (n <= 0) break;
        text.append(buf, std::size_t(n));
        if (text.size() > kMaxFileBytes) problem = "it is larger than 1 MB";  // it grew while read
    }
    ::close(fd);
    return problem.empty();
}

// Carriage returns count as blanks, so files with Windows line ends give clean values.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
} // namespace

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

double Settings::getDouble(const std::string& key, double fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    // The whole text must be a number: "30fps" stops at the f and gives the fallback. Empty text
    // needs its own test, because there the end pointer already stands on the terminator.
    if (it->second.empty() || end == nullptr || *end != '\0') {
        logError("setting " + key + " is not a number (\"" + it->second + "\"); using " + std::to_string(fallback));
        return fallback;
    }
    return v;
}

long long Settings::getInt(const std::string& key, long long fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    // Base 10 is fixed, so "010" is ten and not octal eight; "1.5" stops at the point and gives
    // the fallback.
    const long long v = std::strtoll(it->second.c_str(), &end, 10);
    if (it->second.empty() || end == nullptr || *end != '\0') {
        logError("setting " + key + " is not a whole number (\"" + it->second + "\"); using " +
                 std::to_string(fallback));
        return fallback;
    }
    return v;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    std::string v = it->second;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    logError("setting " + key + " is not true or false (\"" + it->second + "\")");
    return fallback;
}

bool Settings::loadFile(const std::string& path, std::string& problem) {
    std::string text;
    if (!readSettingsFile(path, text, problem)) return false;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto eq = t.find('=');
        // Position 0 means that the key is missing, as in "=5".
        if (eq == std::string::npos || eq == 0) {
            logError(path + ":" + std::to_string(number) + ": expected KEY=VALUE, skipped");
            continue;
        }
        // Only the first equals sign splits, so "A = b=c" stores "b=c" under A. A key given twice
        // keeps its last value.
        values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    return true;
}

void Settings::loadEnvironment(char** env) {
    static const std::string prefix = "PELLIX_";
    for (char** e = env; e && *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind(prefix, 0) != 0) continue;
        const auto eq = entry.find('=');
        // The prefix has 7 characters: PELLIX_DATA_DIR=/x has its equals sign at 15, so the 8
        // characters from 7 on give DATA_DIR. An entry with nothing between prefix and equals sign
        // is skipped.
        if (eq == std::string::npos || eq <= prefix.size()) continue;
        values_[entry.substr(prefix.size(), eq - prefix.size())] = entry.substr(eq + 1);
    }
}

} // namespace px
