#include "app/SoundManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/sound/SoundEngine.h"
#include "engine/tween/TweenRunner.h"

namespace app {

namespace {

// What getInstance() builds the service with.
struct Configuration {
    px::SoundEngine* engine = nullptr;
    px::TweenRunner* tweens = nullptr;
    std::string assetsDir;
    SoundManager::Random random;
};

Configuration& configuration() {
    static Configuration c;
    return c;
}

constexpr int kGameTracks = 5;
constexpr double kBossLoopMs = 32433;
constexpr double kBoss2LoopMs = 19188;
// Shorter than any track the game has: a file holding less (a damaged one
// that decodes to a few samples) ends as soon as it starts.
constexpr double kShortestTrackMs = 100;

} // namespace

std::unique_ptr<SoundManager> SoundManager::instance;

SoundManager& SoundManager::getInstance() {
    if (!instance) {
        // The channel volume needs no registering with the tween runner here:
        // FadeOutMusic hands it the channel's own getter and setter.
        instance.reset(new SoundManager());
        const Configuration& c = configuration();
        instance->engine_ = c.engine;
        instance->tweens_ = c.tweens;
        instance->assetsDir_ = c.assetsDir;
        instance->random_ = c.random;
        if (!c.engine) px::logError("sound is not set up; the game runs silent");
    }
    return *instance;
}

void SoundManager::configure(px::SoundEngine* engine, px::TweenRunner* tweens, std::string assetsDir, Random random) {
    reset();
    configuration() = Configuration{engine, tweens, std::move(assetsDir), std::move(random)};
}

void SoundManager::reset() {
    instance.reset();
    configuration() = Configuration{};
}

std::string SoundManager::SoundPath(const std::string& id) const { return assetsDir_ + "/sounds/" + id + ".mp3"; }

int SoundManager::Draw(int lo, int hi) {
    if (random_) return std::clamp(random_(lo, hi), lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(generator_);
}

void SoundManager::PlayMusic(const std::string& id, bool loop, double start) {
    if (nowPlaying && nowPlaying->id == id) return;
    PlayMusicIndifference(id, loop, start);
}

void SoundManager::PlayMusicIndifference(const std::string& id, bool loop, double start) {
    StopMusic();  // first, so only one track is ever decoded in memory
    MusicRecord record;
    record.id = id;
    record.position = start;
    record.loop = loop;
    if (engine_) record.sound = engine_->loadMusic(SoundPath(id));
    nowPlaying = std::move(record);
    // With music off the track waits paused at its start: the same as
    // starting it and pausing it at once, without a moment of sound.
    if (music) StartRecordedTrack();
}

void SoundManager::StartRecordedTrack() {
    MusicRecord& record = *nowPlaying;
    if (!engine_) return;  // stays paused: there is nothing to play it on
    // A fresh channel always starts at full volume, whatever a fade left.
    record.channel = engine_->playMusic(record.sound, record.position, record.loop ? px::SoundEngine::kForever : 0);
    const px::Channel* channel = record.channel.get();
    // The listener lives in the channel the record owns, so it goes when
    // the record lets go of the channel.
    record.channel->onEnd([this, channel] { TrackEnded(channel); });
}

void SoundManager::FadeOutMusic(double seconds) {
    if (!nowPlaying || !nowPlaying->channel || !tweens_) return;
    tweens_->to(nowPlaying->channel, &px::Channel::volume, &px::Channel::setVolume, 0.0, seconds);
}

void SoundManager::StopMusic() {
    if (!nowPlaying) return;
    if (auto& channel = nowPlaying->channel) {
        channel->onEnd(nullptr);
        channel->stop();
    }
    nowPlaying.reset();
}

std::shared_ptr<px::Channel> SoundManager::PlaySound(const std::string& id, double start, bool loop, double volume,
                                                     double pan) {
    if (!sound) return nullptr;
    if (effectHeard) effectHeard(id);
    if (!engine_) return nullptr;
    return engine_->play(engine_->loadEffect(SoundPath(id)), start, loop ? px::SoundEngine::kForever : 0, volume,
                         pan);
}

void SoundManager::PauseMusic() {
    if (!nowPlaying || !nowPlaying->channel) return;
    auto channel = std::move(nowPlaying->channel);
    nowPlaying->position = channel->position();
    channel->onEnd(nullptr);
    channel->stop();
}

void SoundManager::UnPauseMusic() {
    if (!nowPlaying || nowPlaying->channel) return;
    StartRecordedTrack();
}

void SoundManager::PlayRandomGameTrack() {
    PlayMusicIndifference("InGame" + std::to_string(Draw(1, kGameTracks)), false, 0);
}

void SoundManager::PlayRandomJumpSound() { PlaySound("PlayerJump" + std::to_string(Draw(1, 3))); }

void SoundManager::TrackEnded(const px::Channel* channel) {
    if (!nowPlaying || nowPlaying->channel.get() != channel) return;
    const std::string id = nowPlaying->id;

    // A play that had nothing to sound ends at once; chaining from it would
    // start the same silence again every frame. The file's own failure was
    // reported when it was loaded.
    if (channel->silent()) {
        if (nowPlaying->sound && nowPlaying->sound->loaded())
            px::logError("music \"" + id + "\" has nothing to play from " +
                         std::to_string(static_cast<long long>(nowPlaying->position)) + " ms; the music stops");
        StopMusic();
        return;
    }
    // So does a track that holds next to nothing: chaining from it would
    // decode and end a track in every frame.
    if (nowPlaying->sound && nowPlaying->sound->durationMs() < kShortestTrackMs) {
        px::logError("music \"" + id + "\" holds only " +
                     std::to_string(static_cast<long long>(nowPlaying->sound->durationMs())) +
                     " ms of sound (" + nowPlaying->sound->path() + " is damaged?); the music stops");
        StopMusic();
        return;
    }

    if (id.find("InGame") != std::string::npos) {
        const int n = id.size() > 6 && std::isdigit(static_cast<unsigned char>(id[6])) ? id[6] - '0' : 0;
        const int next = n + 1 > kGameTracks ? 1 : n + 1;
        StopMusic();
        PlayMusicIndifference("InGame" + std::to_string(next), false, 0);
    } else if (id == "Boss") {
        PlayMusicIndifference("Boss", false, kBossLoopMs);
    } else if (id == "Boss2") {
        PlayMusicIndifference("Boss2", false, kBoss2LoopMs);
    } else {
        StopMusic();
    }
}

} // namespace app
