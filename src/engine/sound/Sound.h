#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace px {

// A sound decoded into memory: 16-bit stereo frames at the mixer's rate,
// interleaved left then right. Immutable once built, so the audio thread reads
// it without locks. A sound whose file could not be read or decoded holds no
// frames: playing it gives a silent channel.
class Sound {
public:
    Sound(std::string path, std::vector<std::int16_t> interleaved, int rate);

    const std::string& path() const { return path_; }
    bool loaded() const { return !samples_.empty(); }
    int rate() const { return rate_; }
    std::size_t frames() const { return samples_.size() / 2; }
    double durationMs() const;
    const std::int16_t* frame(std::size_t index) const { return samples_.data() + 2 * index; }

private:
    std::string path_;
    std::vector<std::int16_t> samples_;
    int rate_;
};

} // namespace px
