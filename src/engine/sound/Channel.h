#pragma once
#include <functional>
#include <memory>

#include "engine/sound/VoiceMixer.h"

namespace px {

struct SoundCore;

// The handle of one play of a sound. It stays bound to that play only: once
// the play has ended or was stopped, the handle does nothing, even when its
// mixer slot plays something else. Dropping the handle does not stop the play
// (effects are fire and forget). Main thread only.
class Channel {
public:
    Channel(std::weak_ptr<SoundCore> core, VoiceId id, double startMs, double volume, double pan);

    // Stops the play; no end is reported for it afterwards.
    void stop();
    bool playing() const;
    // Milliseconds from the start of the sound; after the end or a stop, where
    // it stopped; a silent play stays at its start offset.
    double position() const;

    // 0 is silent, 1 the sound as recorded; up to VoiceMixer::kMaxVolume amplifies.
    double volume() const { return volume_; }
    void setVolume(double volume);
    // The play had nothing to sound: its file could not be loaded, or it
    // started at or past the end. It reports its end once, like any play.
    bool silent() const { return id_.silent(); }

    // -1 left only, 0 both sides at full level, 1 right only.
    double pan() const { return pan_; }
    void setPan(double pan);

    // Called once, on the main loop, after the last repeat has played; not
    // after stop(). Replaces the previous listener; an empty one clears it.
    void onEnd(std::function<void()> listener) { listener_ = std::move(listener); }

    // The sound engine reports the end of the play here.
    void reportEnd(double positionMs);

private:
    std::weak_ptr<SoundCore> core_;
    VoiceId id_;
    double volume_;
    double pan_;
    double lastPosition_;
    bool over_ = false;
    std::function<void()> listener_;
};

} // namespace px
