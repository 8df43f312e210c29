#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace px {
class Channel;
class Sound;
class SoundEngine;
class TweenRunner;
} // namespace px

namespace app {

// The game's one sound service: effects on request, fire and forget, and one
// music track at a time, which it pauses, resumes, fades, stops and chains to
// the next track or to a loop point when the track ends. Every screen and
// game object reaches it through getInstance().
class SoundManager {
public:
    // The current track. `position` is where it starts or, after a pause,
    // where it stopped; `channel` is none while it is paused.
    struct MusicRecord {
        std::string id;
        double position = 0;
        bool loop = false;
        std::shared_ptr<const px::Sound> sound;
        std::shared_ptr<px::Channel> channel;
    };

    // A whole number drawn uniformly from lo to hi, both included.
    using Random = std::function<int(int lo, int hi)>;

private:
    static std::unique_ptr<SoundManager> instance;

public:
    bool music = true;  // the music switch; not saved, on at every launch
    bool sound = true;  // the effects switch; gates new effects only
    std::optional<MusicRecord> nowPlaying;
    // Hears the id of every effect asked for while effects are on, whether or
    // not it could sound (tests and developer tools).
    std::function<void(const std::string& id)> effectHeard;

    // Creates the service on first use with what configure() gave it.
    static SoundManager& getInstance();
    // Start-up: the engine that plays, the runner of the music fade, the
    // folder holding sounds/, and optionally the random draw (tests). The
    // engine and the runner must outlive the service, or reset() first.
    static void configure(px::SoundEngine* engine, px::TweenRunner* tweens, std::string assetsDir,
                          Random random = {});
    // Drops the service and its configuration (tests).
    static void reset();

    // Starts the track unless it is already the current one, playing or paused.
    void PlayMusic(const std::string& id, bool loop = false, double start = 0);
    // Starts the track from `start` ms, whatever plays.
    void PlayMusicIndifference(const std::string& id, bool loop = false, double start = 0);
    // Fades the playing track to silence over real seconds; it goes on silent.
    void FadeOutMusic(double seconds = 1);
    void StopMusic();
    // None while effects are off, or when no channel is free. A loop whose
    // loudness follows its source starts at that volume and pan.
    std::shared_ptr<px::Channel> PlaySound(const std::string& id, double start = 0, bool loop = false,
                                           double volume = 1, double pan = 0);
    void PauseMusic();
    void UnPauseMusic();
    void PlayRandomGameTrack();
    void PlayRandomJumpSound();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

private:
    SoundManager() = default;

    std::string SoundPath(const std::string& id) const;
    void StartRecordedTrack();
    void TrackEnded(const px::Channel* channel);
    int Draw(int lo, int hi);

    px::SoundEngine* engine_ = nullptr;
    px::TweenRunner* tweens_ = nullptr;
    std::string assetsDir_;
    Random random_;
    std::mt19937 generator_{std::random_device{}()};
};

} // namespace app
