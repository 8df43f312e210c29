#pragma once
#include <string>

#include "engine/display/MovieClip.h"

namespace px {
class Symbol;
}

namespace app {

// A base of two-frame art symbols: frame 1 holds the Chinese version, shown
// when the system language contains "zh" (Simplified and Traditional
// alike), frame 2 the other, shown for every other language.
class TranText : public px::MovieClip {
public:
    explicit TranText(const px::Symbol& symbol);

    // The system language as the platform layer read it: the first
    // preferred one, "" when none is known.
    static std::string systemLanguage();
};

} // namespace app
