/*
 * Turns each message into one line and sends it to the newest live LogCapture, or to stderr when
 * there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace px {

namespace {
LogCapture* activeCapture = nullptr;

std::string oneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}
} // namespace

void emit(std::string_view line, bool error) {
    const std::string text = oneLine(line);
    if (activeCapture) {
        activeCapture->lines_.push_back(text);
        return;
    }
    (void)error;
    std::fprintf(stderr, "pellix4: %s\n", text.c_str());
    std::fflush(stderr);
}

void logError(std::string_view line) { emit(line, true); }
void logInfo(std::string_view line) { emit(line, false); }

// Each capture remembers the one it displaced and puts it back, so captures must end in reverse
// order of creation or activeCapture would point at a dead one.
LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace px
