#include "engine/core/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace px {

namespace {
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

void Settings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos || eq == 0) {
            logError(path + ":" + std::to_string(number) + ": expected KEY=VALUE, skipped");
            continue;
        }
        values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
}

void Settings::loadEnvironment(char** env) {
    static const std::string prefix = "PELLIX_";
    for (char** e = env; e && *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind(prefix, 0) != 0) continue;
        const auto eq = entry.find('=');
        if (eq == std::string::npos || eq <= prefix.size()) continue;
        values_[entry.substr(prefix.size(), eq - prefix.size())] = entry.substr(eq + 1);
    }
}

} // namespace px
