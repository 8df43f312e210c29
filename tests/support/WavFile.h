#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace pxtest {

// Writes a mono 16-bit PCM WAV file holding a quiet tone of the given length.
// SDL_mixer recognises the format by its contents, so tests may name it
// "<id>.mp3" and stand it in for a track of a known, exact length.
inline bool writeToneWav(const std::string& path, double seconds, int rate = 8000) {
    const auto frames = static_cast<std::uint32_t>(std::llround(seconds * rate));
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(3000 * std::sin(2 * 3.141592653589793 * 440.0 * i / rate));
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return static_cast<bool>(out);
}

// A damaged WAV file of 100 bytes whose header claims about 2 GB of sound:
// what a decoder that trusts the header would try to read.
inline bool writeLyingWav(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(0x7FFFFFF0u);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(0x7FFFFFCCu);
    const std::vector<char> samples(56, 1);
    out.write(samples.data(), std::streamsize(samples.size()));
    return static_cast<bool>(out);
}

} // namespace pxtest
