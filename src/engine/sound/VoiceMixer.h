#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/sound/Sound.h"

namespace px {

// One play of a sound in the mixer. Slots are reused, so the generation tells
// plays of the same slot apart: an id goes stale the moment its play ends.
struct VoiceId {
    // Plays with nothing to sound never hold a slot; their ids live in a slot
    // number no real voice reaches.
    static constexpr std::uint32_t kSilentSlot = 0xFFFFFFFFu;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool silent() const { return slot == kSilentSlot; }
    std::uint64_t key() const { return (std::uint64_t{slot} << 32) | generation; }
    bool operator==(const VoiceId&) const = default;
};

// A play that came to its end after all its repeats. It carries the sound so
// that the last reference to it is dropped on the main thread, never inside
// the audio callback.
struct VoiceEnd {
    VoiceId id;
    double positionMs = 0;
    std::shared_ptr<const Sound> sound;
};

// The voices that are playing and the arithmetic that mixes them. The audio
// thread calls mix(); everything else is called from the main thread. One
// mutex guards it all: a mix of a block is short, and the main thread only
// ever holds the lock for a few field updates.
//
// A play runs from a start frame to the end of its sound, then starts again at
// the same frame for each repeat. Volume and pan ramp over one block when
// they change, so fades and distance changes do not click.
class VoiceMixer {
public:
    // The largest gain a channel can be given; louder requests are limited to it.
    static constexpr double kMaxVolume = 4.0;

    VoiceMixer(int rate, std::size_t maxEffectVoices);

    // What a channel's volume and pan become when set: volume in 0..kMaxVolume,
    // pan in -1 (left) .. 1 (right); NaN gives 0.
    static double limitVolume(double volume);
    static double limitPan(double pan);

    int rate() const { return rate_; }

    // Starts a play. A reserved play (music) never counts against the effects'
    // limit; an effect is refused (none) only when that many are playing.
    // A sound with no frames, or a start at or past its end, takes no slot:
    // the play ends at once, and its end is reported with the next ends.
    std::optional<VoiceId> start(std::shared_ptr<const Sound> sound, double startMs, int repeats, double volume,
                                 double pan, bool reserved);
    // Ends a play without reporting an end. Answers the position it stopped at.
    std::optional<double> stop(VoiceId id);

    bool playing(VoiceId id) const;
    std::optional<double> positionMs(VoiceId id) const;
    void setVolume(VoiceId id, double volume);
    void setPan(VoiceId id, double pan);

    // Applied on top of every channel's volume.
    void setMasterVolume(double volume);
    double masterVolume() const;

    // Adds the playing voices into interleaved stereo frames (the audio thread).
    // With no buffer the voices only advance, as they would while heard.
    void mix(std::int16_t* out, int frames);
    // The plays that ended since the last call, oldest first.
    std::vector<VoiceEnd> takeEnded();

    std::size_t playingCount() const;
    std::size_t slotCount() const;

private:
    struct Voice {
        std::shared_ptr<const Sound> sound;
        std::uint32_t generation = 0;
        bool active = false;
        bool reserved = false;
        std::size_t startFrame = 0;
        std::size_t cursor = 0;
        long long repeatsLeft = 0;
        double volume = 1;
        double pan = 0;
        float gainL = 0, gainR = 0;  // what the last block ended at
        bool fresh = true;           // no block mixed yet: start at the target gain
    };

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void finish(std::uint32_t slot, Voice& v);
    void targetGains(const Voice& v, float& l, float& r) const;
    void mixVoice(std::uint32_t slot, Voice& v, int frames);
    void advanceVoice(std::uint32_t slot, Voice& v, long long frames);

    const int rate_;
    const std::size_t maxEffects_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<VoiceEnd> ended_;
    std::vector<float> accum_;
    double master_ = 1;
    std::uint32_t silentGeneration_ = 0;
};

} // namespace px
