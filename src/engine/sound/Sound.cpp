#include "engine/sound/Sound.h"

#include <utility>

namespace px {

Sound::Sound(std::string path, std::vector<std::int16_t> interleaved, int rate)
    : path_(std::move(path)), samples_(std::move(interleaved)), rate_(rate > 0 ? rate : 1) {
    // A dangling half frame would make the mixer read past the end.
    if (samples_.size() % 2 != 0) samples_.pop_back();
}

double Sound::durationMs() const { return static_cast<double>(frames()) * 1000.0 / rate_; }

} // namespace px
