#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace px {

// Problems the player or a maintainer should know about go to stderr as one
// line each, prefixed with the program's name. Nothing here throws.
void logError(std::string_view line);
void logInfo(std::string_view line);

// Collects what would go to stderr while it lives, so tests can check the
// message a bad input produced. Captures nest; the newest one receives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void emit(std::string_view, bool);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

} // namespace px
