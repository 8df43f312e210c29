#pragma once
#include <map>
#include <string>
#include <vector>

namespace px {

// Named text values that change how the program runs without rebuilding it:
// server addresses, time-outs, identifiers of outside services, folders.
// Later sources override earlier ones: built-in defaults, the settings file,
// the environment (PELLIX_<KEY>), then the command line (--set KEY=VALUE).
// Keys are upper case, as SERVER_ROOT.
class Settings {
public:
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    // Sets the key only when no source has given it yet.
    void setDefault(const std::string& key, const std::string& value) { values_.emplace(key, value); }
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    std::string getString(const std::string& key, const std::string& fallback = "") const;
    // A value that is not a number gives the fallback and one line on stderr.
    double getDouble(const std::string& key, double fallback) const;
    long long getInt(const std::string& key, long long fallback) const;
    // true/false, yes/no, on/off, 1/0.
    bool getBool(const std::string& key, bool fallback) const;

    // Lines of KEY=VALUE; blank lines and lines starting with # are skipped,
    // a malformed line is reported and skipped. Only a regular file of at
    // most 1 MB is read. Answers whether the file was read; when not,
    // `problem` says why, and is empty when the file does not exist.
    bool loadFile(const std::string& path, std::string& problem);
    // Every environment variable PELLIX_<KEY> as KEY.
    void loadEnvironment(char** environ);

    const std::map<std::string, std::string>& all() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

} // namespace px
