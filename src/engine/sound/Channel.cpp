/*
 * Forwards a play's controls to the shared mixer by voice id while the play runs, and answers from
 * its own copies afterwards. A play is closed once, either by stop(), which drops the listener, or
 * by reportEnd(), which calls it; both set over_ first, so whichever comes second does nothing.
 */
#include "engine/sound/Channel.h"

#include "engine/sound/SoundCore.h"

namespace px {

Channel::Channel(std::weak_ptr<SoundCore> core, VoiceId id, double startMs, double volume, double pan)
    : core_(std::move(core)),
      id_(id),
      volume_(VoiceMixer::limitVolume(volume)),
      pan_(VoiceMixer::limitPan(pan)),
      lastPosition_(startMs >= 0 ? startMs : 0) {}

void Channel::stop() {
    if (over_) return;
    over_ = true;
    listener_ = nullptr;
    if (auto core = core_.lock()) {
        if (auto at = core->mixer.stop(id_)) lastPosition_ = *at;
        // With the entry gone, pump() skips an end that the mixer had already queued for this id.
        core->channels.erase(id_.key());
    }
}

// Turns false as soon as the mixer finishes the voice, which can be before pump() reports the end.
bool Channel::playing() const {
    if (over_) return false;
    auto core = core_.lock();
    return core && core->mixer.playing(id_);
}

double Channel::position() const {
    if (!over_)
        if (auto core = core_.lock())
            if (auto at = core->mixer.positionMs(id_)) return *at;
    return lastPosition_;
}

void Channel::setVolume(double volume) {
    volume_ = VoiceMixer::limitVolume(volume);
    if (over_) return;
    if (auto core = core_.lock()) core->mixer.setVolume(id_, volume_);
}

void Channel::setPan(double pan) {
    pan_ = VoiceMixer::limitPan(pan);
    if (over_) return;
    if (auto core = core_.lock()) core->mixer.setPan(id_, pan_);
}

void Channel::reportEnd(double positionMs) {
    if (over_) return;
    over_ = true;
    lastPosition_ = positionMs;
    // The listener may drop the last owner of this channel (the engine keeps
    // it alive for the call): call a moved-out copy, never the member itself.
    auto listener = std::move(listener_);
    listener_ = nullptr;
    if (listener) listener();
}

} // namespace px
