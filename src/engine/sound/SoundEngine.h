#pragma once
#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Clock.h"
#include "engine/sound/Channel.h"
#include "engine/sound/MixerDevice.h"
#include "engine/sound/Sound.h"

namespace px {

struct SoundCore;

// Effects and music. Sounds are decoded whole into memory (SDL_mixer's
// decoders) and mixed by our own voice mixer, so a play can start at any
// offset, repeat from that offset, report its position and its end, and
// be panned and faded; one global volume covers everything.
//
// Effects are decoded once and kept. Of music only the last track loaded is
// kept: loading it again (a track looping back to its own loop point) costs
// nothing, and loading another frees it first, so one track is in memory.
// Decoding is synchronous, on the caller's thread: see docs/sound.md.
//
// Ends are reported on the main loop only, by pump(), which the frame loop
// calls once per frame (tests call it directly).
class SoundEngine {
public:
    static constexpr int kRate = 44100;
    // Repeats that never run out in practice.
    static constexpr int kForever = INT_MAX;

    struct Options {
        // When set, the voices advance with this clock in pump() rather than
        // with the sound card, so tests step time exactly. Decoding still
        // goes through the audio driver (the dummy one in tests).
        const Clock* clock = nullptr;
        // Effects playing at once before play() answers none.
        std::size_t maxEffectChannels = 256;
    };

    explicit SoundEngine(Options options);
    SoundEngine() : SoundEngine(Options{}) {}
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    MixerDevice::State deviceState() const { return device_.state(); }
    const std::string& driver() const { return device_.driver(); }

    // A missing or undecodable file gives one line on stderr and a sound
    // that plays silently. An effect's failure is remembered like a success.
    std::shared_ptr<const Sound> loadEffect(const std::string& path);
    std::shared_ptr<const Sound> loadMusic(const std::string& path);

    // Plays from startMs, then `repeats` more times from startMs again.
    // Answers none only when maxEffectChannels effects are playing.
    std::shared_ptr<Channel> play(const std::shared_ptr<const Sound>& sound, double startMs = 0, int repeats = 0,
                                  double volume = 1, double pan = 0);
    // The same for music, which never counts against the effects' limit.
    std::shared_ptr<Channel> playMusic(const std::shared_ptr<const Sound>& sound, double startMs = 0,
                                       int repeats = 0, double volume = 1);

    // 0..1 over every channel, effects and music alike.
    void setGlobalVolume(double volume);
    double globalVolume() const;

    // Advances a clock-driven mixer, then hands each ended play to its channel.
    void pump();

    std::size_t playingCount() const;

private:
    std::shared_ptr<const Sound> decodeFile(const std::string& path);
    std::shared_ptr<Channel> start(const std::shared_ptr<const Sound>& sound, double startMs, int repeats,
                                   double volume, double pan, bool reserved);
    void advanceWithClock();

    std::shared_ptr<SoundCore> core_;
    MixerDevice device_;
    // Without a card to pace the voices, a clock does: the given one, or the
    // real one when no driver opened at all.
    std::unique_ptr<SystemClock> ownClock_;
    const Clock* clock_ = nullptr;
    double clockOrigin_ = 0;
    long long framesAdvanced_ = 0;
    std::unordered_map<std::string, std::shared_ptr<const Sound>> effects_;
    std::shared_ptr<const Sound> music_;
};

} // namespace px
