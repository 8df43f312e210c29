/*
 * Drives SoundManager through its public calls against a real sound engine and tween runner, with
 * time and random draws under the test's control. The fixture writes short tracks to a temporary
 * folder, builds the engine and tweens on one manual clock and hands them to the SoundManager
 * singleton. A test then starts, pauses or fades something, lets frames pass with wait() and reads
 * the result from nowPlaying, the channel or the captured log. Nothing advances between waits, so
 * track ends and fades show up only after one. The last test runs without the fixture, on a
 * manager that was given no engine.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "app/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/sound/SoundEngine.h"
#include "engine/tween/TweenRunner.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

using app::SoundManager;
namespace fs = std::filesystem;

namespace {

// Tracks of known lengths (WAV data under the game's file names), an engine
// paced by a hand-moved clock, and draws the test chooses.
struct Music : ::testing::Test {
    // Members are destroyed in reverse order: the tweens and the engine go before the clock they
    // were built on, and the folder goes last.
    pxtest::TempDir assets;
    px::ManualClock clock;
    std::unique_ptr<px::SoundEngine> engine;
    std::unique_ptr<px::TweenRunner> tweens;
    std::deque<int> draws;

    void SetUp() override {
        fs::create_directories(assets / "sounds");
        for (int n = 1; n <= 5; ++n) track("InGame" + std::to_string(n), 2);
        // Both boss tracks must outlast the loop points the chaining test expects: 33 s leaves 567
        // ms after 32433, and 20 s leaves 812 ms after 19188.
        track("Boss", 33);
        track("Boss2", 20);
        track("MainMenu", 3);
        track("FinalAnimation", 2);
        for (const char* id : {"Click", "PlayerJump1", "PlayerJump2", "PlayerJump3", "SawLoop"}) track(id, 0.2);
        engine = std::make_unique<px::SoundEngine>(px::SoundEngine::Options{&clock});
        tweens = std::make_unique<px::TweenRunner>(clock);
        // With no draws queued the lowest value is returned, so a test that doesn't care about
        // chance still gets a fixed result. Queued values are handed out in order, without a check
        // against the range.
        SoundManager::configure(engine.get(), tweens.get(), assets.path(), [this](int lo, int) {
            if (draws.empty()) return lo;
            const int n = draws.front();
            draws.pop_front();
            return n;
        });
    }
    // The singleton outlives the fixture, yet it was given raw pointers to the engine and tweens
    // and a lambda holding this, so it is reset before those members are destroyed.
    void TearDown() override { SoundManager::reset(); }

    void track(const std::string& id, double seconds) {
        ASSERT_TRUE(pxtest::writeToneWav(assets / ("sounds/" + id + ".mp3"), seconds));
    }
    static SoundManager& sm() { return SoundManager::getInstance(); }

    // Frames of the main loop: the engine's pump, then the tweens.
    void wait(double seconds) {
        // Time moves in whole frames, so a wait can overshoot by up to about 33 ms: wait(0.05)
        // runs two frames, or 67 ms. The tolerances on positions allow for this. wait(1.0 / 30) is
        // exactly one frame.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock.advance(1.0 / 30);
            engine->pump();
            tweens->update();
        }
    }
    // A paused track still counts here, since only nowPlaying is looked at and not its channel.
    std::string playingId() const { return sm().nowPlaying ? sm().nowPlaying->id : std::string("none"); }
    // Milliseconds, read live from the channel. It needs a current track that has a channel, so
    // not a paused one.
    double playingPosition() const { return sm().nowPlaying->channel->position(); }
};

} // namespace

TEST_F(Music, EachTrackEndingChainsAsItsIdSays) {
    // The length is in seconds, while start and nextStart are in milliseconds.
    struct Case { std::string id; double length, start; std::string next; double nextStart; };
    const Case cases[] = {
        {"InGame1", 2, 0, "InGame2", 0},         {"InGame2", 2, 0, "InGame3", 0},
        {"InGame3", 2, 0, "InGame4", 0},         {"InGame4", 2, 0, "InGame5", 0},
        {"InGame5", 2, 0, "InGame1", 0},         {"Boss", 33, 0, "Boss", 32433},
        {"Boss", 33, 32433, "Boss", 32433},      {"Boss2", 20, 0, "Boss2", 19188},
        {"Boss2", 20, 19188, "Boss2", 19188},    {"FinalAnimation", 2, 0, "none", 0},
    };
    for (const Case& c : cases) {
        sm().PlayMusicIndifference(c.id, false, c.start);
        // Waits for what is left of the track plus 50 ms. Boss from 32433 has (33000 - 32433) /
        // 1000 = 0.567 s left, so the wait is 0.617 s, rounded up to 19 frames. The successor is
        // then at most about 83 ms in, within the 100 ms allowed below.
        wait((c.length * 1000 - c.start) / 1000 + 0.05);
        ASSERT_EQ(playingId(), c.next) << c.id << " from " << c.start;
        // With no successor nowPlaying is null, and the checks below would dereference it.
        if (c.next == "none") continue;
        ASSERT_TRUE(sm().nowPlaying->channel);
        EXPECT_GE(playingPosition(), c.nextStart) << c.id;
        EXPECT_LT(playingPosition(), c.nextStart + 100) << c.id;
        // The stored position is where the play started, so it equals nextStart exactly even
        // though the channel has already moved on.
        EXPECT_DOUBLE_EQ(sm().nowPlaying->position, c.nextStart);
    }
}

TEST_F(Music, PlayMusicLeavesTheCurrentIdAloneEvenPausedAndIndifferenceRestartsIt) {
    sm().PlayMusic("Boss");
    wait(1);
    sm().PauseMusic();
    const double pausedAt = sm().nowPlaying->position;
    EXPECT_NEAR(pausedAt, 1000, 50);
    sm().PlayMusic("Boss");
    // Pausing drops the channel and keeps the position in nowPlaying, so a missing channel is how
    // a paused track is recognised.
    EXPECT_FALSE(sm().nowPlaying->channel);
    EXPECT_DOUBLE_EQ(sm().nowPlaying->position, pausedAt);

    sm().UnPauseMusic();
    const auto* channel = sm().nowPlaying->channel.get();
    sm().PlayMusic("Boss");  // playing: the same channel goes on
    EXPECT_EQ(sm().nowPlaying->channel.get(), channel);

    sm().PlayMusicIndifference("Boss");
    ASSERT_TRUE(sm().nowPlaying->channel);
    EXPECT_NEAR(playingPosition(), 0, 1);
}

TEST_F(Music, MusicOffAtTheStartLeavesTheTrackPausedAtItsStartUntilResumed) {
    sm().music = false;
    draws = {3};
    sm().PlayRandomGameTrack();
    EXPECT_EQ(playingId(), "InGame3");
    EXPECT_FALSE(sm().nowPlaying->channel);
    wait(5);  // longer than the track: nothing plays, so nothing chains
    EXPECT_EQ(playingId(), "InGame3");
    EXPECT_DOUBLE_EQ(sm().nowPlaying->position, 0);

    // Choosing another track while music is off replaces the waiting one and stores its start
    // point, which UnPauseMusic later resumes from.
    sm().PlayMusicIndifference("Boss2", false, 19188);
    EXPECT_DOUBLE_EQ(sm().nowPlaying->position, 19188);
    sm().music = true;
    sm().UnPauseMusic();
    EXPECT_NEAR(playingPosition(), 19188, 1);
    // Half a second leads to 19688, still short of the 20000 ms end, so the loop point can't
    // disturb the reading.
    wait(0.5);
    EXPECT_NEAR(playingPosition(), 19688, 50);
}

TEST_F(Music, APausedLoopResumesAndThenRepeatsFromWhereItWasPaused) {
    sm().PlayMusic("MainMenu", true);
    wait(1.5);
    sm().PauseMusic();
    EXPECT_NEAR(sm().nowPlaying->position, 1500, 50);
    // Longer than the whole 3 s track, to show that the clock doesn't move a paused position.
    wait(10);
    sm().UnPauseMusic();
    EXPECT_NEAR(playingPosition(), sm().nowPlaying->position, 1);
    wait(2);  // 1.5 s to the end, then 0.5 s into the repeat, which starts at the pause point
    EXPECT_EQ(playingId(), "MainMenu");
    // 1500 + 500 = 2000; a repeat from the beginning of the track would read about 500 instead.
    EXPECT_NEAR(playingPosition(), 2000, 80);
}

TEST_F(Music, EffectsOffAnswerNoneAndLeaveMusicAndPlayingLoopsAlone) {
    sm().PlayMusic("MainMenu", true);
    const auto loop = sm().PlaySound("SawLoop", 0, true);
    ASSERT_TRUE(loop);
    sm().sound = false;
    EXPECT_EQ(sm().PlaySound("Click"), nullptr);
    // Five times the length of SawLoop, so the effect can still be playing only because it loops.
    wait(1);
    EXPECT_TRUE(loop->playing());
    EXPECT_TRUE(sm().nowPlaying->channel->playing());
    sm().sound = true;
    EXPECT_NE(sm().PlaySound("Click"), nullptr);
}

TEST_F(Music, AFadeRunsInRealSecondsAndTheNextTrackStartsAtFullVolume) {
    sm().PlayMusic("MainMenu", true);
    sm().FadeOutMusic(1);
    wait(0.5);
    // The fade is linear: half of its one second leaves half the volume. One frame is worth about
    // 0.033, inside the tolerance.
    EXPECT_NEAR(sm().nowPlaying->channel->volume(), 0.5, 0.05);
    wait(0.6);
    EXPECT_DOUBLE_EQ(sm().nowPlaying->channel->volume(), 0);
    EXPECT_TRUE(sm().nowPlaying->channel->playing());  // on, silent
    sm().PlayMusicIndifference("InGame1");
    EXPECT_DOUBLE_EQ(sm().nowPlaying->channel->volume(), 1);

    sm().PauseMusic();
    sm().FadeOutMusic(1);  // nothing to fade while paused
    EXPECT_EQ(tweens->count(), 0u);
    sm().UnPauseMusic();
    EXPECT_DOUBLE_EQ(sm().nowPlaying->channel->volume(), 1);
}

TEST_F(Music, AFadedChannelDroppedMidFadeTakesItsTweenWithIt) {
    sm().PlayMusic("MainMenu", true);
    sm().FadeOutMusic(2);
    wait(0.5);
    sm().StopMusic();
    // The tween is counted only after a few more frames, which give the runner its updates to let
    // go of it.
    wait(0.1);
    EXPECT_EQ(tweens->count(), 0u);
    EXPECT_EQ(playingId(), "none");
}

TEST_F(Music, AMissingTrackNeitherCrashesNorChainsForEver) {
    fs::remove(assets / "sounds/InGame3.mp3");
    px::LogCapture log;
    sm().PlayMusicIndifference("InGame3");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("InGame3.mp3"));
    // Longer than any of the 2 s game tracks, so a chain to InGame4 or a retry in each frame would
    // show up in the id or as extra log lines.
    wait(3);
    EXPECT_EQ(playingId(), "none");
    EXPECT_EQ(log.lines().size(), 1u);

    // A silent effect ends once, like any other.
    int ends = 0;
    const auto missing = sm().PlaySound("NoSuchEffect");
    ASSERT_TRUE(missing);
    // The callback is attached after PlaySound has returned, so the end of a silent effect has to
    // arrive in a later frame to be counted.
    missing->onEnd([&] { ++ends; });
    wait(1);
    EXPECT_EQ(ends, 1);
}

// Every game track damaged so that it ends as soon as it starts: the music
// stops once with one line, instead of chaining from track to track (and
// decoding the next) in every frame. A header that claims more than the file
// holds is refused before the decoder would allocate what it claims.
TEST_F(Music, ATrackThatEndsAtOnceStopsTheMusicInsteadOfChainingInALoop) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> write;
        const char* says;
    };
    const Case cases[] = {
        {"a header claiming 2 GB over 100 bytes", pxtest::writeLyingWav, "its header claims"},
        {"a track of 2 ms", [](const std::string& path) { return pxtest::writeToneWav(path, 0.002); }, "holds only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five tracks are overwritten because each chains to the next; one good file among
        // them would let the music carry on.
        for (int n = 1; n <= 5; ++n) ASSERT_TRUE(c.write(assets / ("sounds/InGame" + std::to_string(n) + ".mp3")));
        px::LogCapture log;
        sm().PlayMusicIndifference("InGame1");
        std::vector<std::string> played;
        for (int frame = 0; frame < 90; ++frame) {
            wait(1.0 / 30);
            // Records an id only when it changes. Expecting just "none" means the music had
            // already stopped by the first frame and stayed stopped for the remaining 89.
            if (played.empty() || played.back() != playingId()) played.push_back(playingId());
        }
        EXPECT_EQ(played, std::vector<std::string>{"none"});
        // Must be fatal, as the messages below index the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("InGame1")) << log.lines()[0];
        EXPECT_TRUE(log.contains(c.says)) << log.lines()[0];

        // A sound track played later in the same run is heard as usual.
        sm().PlayMusicIndifference("Boss");
        wait(1);
        EXPECT_EQ(playingId(), "Boss");
        // Both cases share one manager, so the music is stopped before the next case rewrites the
        // files.
        sm().StopMusic();
    }
}

TEST_F(Music, ALoopPointPastTheEndOfItsTrackStopsTheMusicOnce) {
    track("Boss", 1);  // shorter than its loop point
    px::LogCapture log;
    sm().PlayMusicIndifference("Boss");
    wait(1.2);  // the first play ends, the loop point has nothing to play
    EXPECT_EQ(playingId(), "none");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Boss"));
    wait(2);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Music, AFinishedTrackIsForgottenSoTheSameIdStartsAgain) {
    sm().PlayMusic("FinalAnimation");
    wait(2.2);
    EXPECT_EQ(playingId(), "none");
    // PlayMusic ignores an id that is still current, so this starts the track only if its ending
    // cleared nowPlaying.
    sm().PlayMusic("FinalAnimation");
    ASSERT_TRUE(sm().nowPlaying && sm().nowPlaying->channel);
    EXPECT_NEAR(playingPosition(), 0, 1);
    sm().StopMusic();
    // From here on the calls run with no current track, and each has to leave it that way.
    sm().StopMusic();
    sm().PauseMusic();
    sm().UnPauseMusic();
    sm().FadeOutMusic();
    EXPECT_EQ(playingId(), "none");
}

TEST_F(Music, TheJumpSoundIsDrawnFromItsThreeVariants) {
    fs::remove(assets / "sounds/PlayerJump2.mp3");
    px::LogCapture log;
    // The missing second variant is drawn last: 1 and 3 find their files, and the single log line
    // proves that 2 maps to PlayerJump2.
    draws = {1, 3, 2};
    for (int i = 0; i < 3; ++i) sm().PlayRandomJumpSound();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("PlayerJump2.mp3"));
}

TEST(SoundManagerUnset, WithoutAnEngineEverythingIsSilentAndSafe) {
    // Clears whatever state the singleton may hold from elsewhere, as no fixture does it here.
    SoundManager::reset();
    px::LogCapture log;
    SoundManager& sm = SoundManager::getInstance();
    EXPECT_EQ(sm.PlaySound("Click"), nullptr);
    sm.PlayMusic("MainMenu", true);
    // The track is still remembered without an engine; it just has no channel, like a paused one.
    ASSERT_TRUE(sm.nowPlaying);
    EXPECT_FALSE(sm.nowPlaying->channel);
    sm.PauseMusic();
    sm.UnPauseMusic();
    sm.FadeOutMusic();
    sm.StopMusic();
    // One line covers the whole sequence, the effect and the music together, rather than one for
    // each call.
    EXPECT_EQ(log.lines().size(), 1u);
    SoundManager::reset();
}
