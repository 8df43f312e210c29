/*
 * Decodes files into shared sounds, starts them as mixer voices and hands their ends back to the
 * channels that still exist. A play goes through start(), which registers its channel under the
 * voice's key, and ends in pump(), which looks that key up when the mixer lists the end. The
 * voices are moved on either by the card's callback or, when clock_ is set, by pump() itself, not
 * by both.
 */
#include "engine/sound/SoundEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sound/SoundCore.h"

namespace px {

SoundEngine::SoundEngine(Options options)
    : core_(std::make_shared<SoundCore>(kRate, options.maxEffectChannels)), device_(kRate) {
    if (options.clock) {
        clock_ = options.clock;
    } else if (device_.state() == MixerDevice::State::Closed) {
        ownClock_ = std::make_unique<SystemClock>();
        clock_ = ownClock_.get();
    } else {
        device_.attach(&core_->mixer);
    }
    if (clock_) clockOrigin_ = clock_->now();
}

// The audio callback holds a bare pointer to core_->mixer, so it is unhooked before the engine
// lets go of core_.
SoundEngine::~SoundEngine() { device_.attach(nullptr); }

std::shared_ptr<const Sound> SoundEngine::decodeFile(const std::string& path) {
    std::vector<std::int16_t> frames;
    if (device_.canDecode()) {
        std::error_code ec;
        std::string error;
        if (!std::filesystem::is_regular_file(path, ec))
            logError("sound file not found: " + path);
        else if (!device_.decode(path, frames, error))
            logError("cannot decode sound file " + path + ": " + error);
    }
    // Without any driver the silence has been reported once already.
    return std::make_shared<const Sound>(path, std::move(frames), kRate);
}

std::shared_ptr<const Sound> SoundEngine::loadEffect(const std::string& path) {
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second;
    auto sound = decodeFile(path);
    effects_.emplace(path, sound);
    return sound;
}

std::shared_ptr<const Sound> SoundEngine::loadMusic(const std::string& path) {
    if (music_ && music_->path() == path) return music_;
    music_.reset();  // before the decode, so two tracks are never held at once
    music_ = decodeFile(path);
    return music_;
}

std::shared_ptr<Channel> SoundEngine::start(const std::shared_ptr<const Sound>& sound, double startMs, int repeats,
                                            double volume, double pan, bool reserved) {
    // The negated test also turns NaN into 0.
    if (!(startMs >= 0)) startMs = 0;
    const auto id = core_->mixer.start(sound, startMs, repeats, volume, pan, reserved);
    if (!id) return nullptr;
    auto channel = std::make_shared<Channel>(core_, *id, startMs, volume, pan);
    // The audio thread may finish a very short play before this line runs. Its end still finds the
    // channel, because pump() collects ends later, on this same thread.
    core_->channels[id->key()] = channel;
    return channel;
}

std::shared_ptr<Channel> SoundEngine::play(const std::shared_ptr<const Sound>& sound, double startMs, int repeats,
                                           double volume, double pan) {
    return start(sound, startMs, repeats, volume, pan, false);
}

std::shared_ptr<Channel> SoundEngine::playMusic(const std::shared_ptr<const Sound>& sound, double startMs,
                                                int repeats, double volume) {
    return start(sound, startMs, repeats, volume, 0, true);
}

void SoundEngine::setGlobalVolume(double volume) { core_->mixer.setMasterVolume(volume); }
double SoundEngine::globalVolume() const { return core_->mixer.masterVolume(); }
std::size_t SoundEngine::playingCount() const { return core_->mixer.playingCount(); }

void SoundEngine::advanceWithClock() {
    // Counted from the origin rather than step by step, so rounding does not add up: a thousand
    // steps of 1 ms give 44100 frames, where adding 44 each time would give 44000. A clock that
    // runs backwards advances nothing.
    const long long due = std::llround(std::max(0.0, clock_->now() - clockOrigin_) * kRate);
    long long left = due - framesAdvanced_;
    while (left > 0) {
        const int n = static_cast<int>(std::min<long long>(left, INT_MAX));
        core_->mixer.mix(nullptr, n);
        left -= n;
        framesAdvanced_ += n;
    }
}

void SoundEngine::pump() {
    if (clock_) advanceWithClock();
    // takeEnded() hands over its own list, so listeners may start and stop plays inside this loop.
    // A silent play started by one is reported by the next pump().
    for (VoiceEnd& end : core_->mixer.takeEnded()) {
        auto it = core_->channels.find(end.id.key());
        if (it == core_->channels.end()) continue;  // stopped, or never had a channel
        std::shared_ptr<Channel> channel = it->second.lock();
        // Erased before the listener runs, since a listener that starts a play adds to this map
        // and could invalidate the iterator.
        core_->channels.erase(it);
        end.sound.reset();  // a listener that starts the next track finds this one freed
        if (channel) channel->reportEnd(end.positionMs);
    }
}

} // namespace px
