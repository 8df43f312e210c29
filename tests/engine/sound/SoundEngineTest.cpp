/*
 * Plays sounds through the engine and checks channel positions, end listeners, loading and limits.
 * Most tests move a ManualClock by hand and then call pump, which brings the voices up to the
 * clock and runs the listeners of plays that ended. The last test uses the audio driver's real
 * time instead, but still gets its end from pump.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/sound/SoundEngine.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

using namespace px;

namespace {

// Samples are interleaved stereo, two per frame, so one second takes 2 * kRate values.
std::shared_ptr<const Sound> silence(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * SoundEngine::kRate);
    return std::make_shared<const Sound>("silence", std::vector<std::int16_t>(2 * frames, 0), SoundEngine::kRate);
}

// The engine with its voices paced by a hand-moved clock.
struct ClockedEngine : ::testing::Test {
    // The engine keeps a pointer to the clock, so the clock is declared first: it is built before
    // the engine and destroyed after it.
    ManualClock clock;
    SoundEngine engine{SoundEngine::Options{&clock}};
    pxtest::TempDir dir;

    // The clock moves before the pump; the other way round, the pump would see no time passed and
    // the new position would show one call late.
    void wait(double seconds) {
        clock.advance(seconds);
        engine.pump();
    }
};

} // namespace

TEST_F(ClockedEngine, OpensHeadlessWithoutComplaint) {
    EXPECT_NE(engine.deviceState(), MixerDevice::State::Closed);
}

TEST_F(ClockedEngine, AnOffsetPlayWithRepeatsEndsOnceAfterTheLastRepeat) {
    int ends = 0;
    // Two repeats mean three passes, each from 250 ms to the end at 1000 ms: 3 x 750 ms = 2.25 s.
    // After 1 s the second pass is 250 ms in, at position 500. Once ended, the position rests at
    // the end of the sound, not at the offset.
    auto channel = engine.play(silence(1.0), 250, 2);
    ASSERT_TRUE(channel);
    channel->onEnd([&] { ++ends; });
    wait(0.5);
    EXPECT_NEAR(channel->position(), 750, 1);
    wait(0.5);  // 1 s: into the first repeat, which starts again at 250 ms
    EXPECT_NEAR(channel->position(), 500, 1);
    wait(1.2);  // 2.2 s of the 2.25 s the play lasts
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(channel->playing());
    wait(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_NEAR(channel->position(), 1000, 1);
    wait(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClockedEngine, AStoppedPlayReportsNoEndAndItsHandleStaysItsOwn) {
    int ends = 0;
    auto first = engine.play(silence(1.0));
    first->onEnd([&] { ++ends; });
    wait(0.4);
    first->stop();
    EXPECT_NEAR(first->position(), 400, 1);
    auto second = engine.play(silence(1.0));  // may well take the same slot
    // Commands through the stopped handle must not touch the second play, even if both used the
    // same slot. The final wait outlasts the second play too, yet the count stays 0, since the
    // listener belongs to the first.
    first->setVolume(0);
    first->stop();
    EXPECT_TRUE(second->playing());
    EXPECT_DOUBLE_EQ(second->volume(), 1);
    wait(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(ClockedEngine, AListenerMayDropItsOwnChannelAndStartAnother) {
    std::shared_ptr<Channel> held = engine.play(silence(0.1));
    int chained = 0;
    held->onEnd([&] {
        // The assignment releases the channel whose listener is still running, and the next line
        // uses a capture of that listener. The engine therefore has to hold on to both until the
        // call returns. The new play starts at the present clock time, so the same pump does not
        // end it as well.
        held = engine.play(silence(0.1));  // the ended channel loses its last owner here
        ++chained;
    });
    wait(0.2);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(held->playing());
}

TEST_F(ClockedEngine, AMissingOrUndecodableFileIsReportedOnceAndPlaysSilentlyToOneEnd) {
    const std::string garbage = dir / "garbage.mp3", empty = dir / "empty.mp3";
    std::ofstream(garbage) << "this is not a sound at all, just some text that goes on for a while";
    std::ofstream{empty};
    for (const std::string& path : {dir / "missing.mp3", garbage, empty}) {
        LogCapture log;
        const auto sound = engine.loadEffect(path);
        engine.loadEffect(path);  // remembered: no second line
        ASSERT_EQ(log.lines().size(), 1u) << path;
        EXPECT_TRUE(log.contains(path));
        EXPECT_FALSE(sound->loaded());

        int ends = 0;
        // Endless repeats of a sound without frames must still end, and just once, or the listener
        // would be called again on each pump.
        auto channel = engine.play(sound, 0, SoundEngine::kForever);
        ASSERT_TRUE(channel);
        EXPECT_TRUE(channel->silent());
        channel->onEnd([&] { ++ends; });
        for (int frame = 0; frame < 10; ++frame) wait(1.0 / 30);
        EXPECT_EQ(ends, 1) << path;
    }
}

TEST_F(ClockedEngine, DecodesFilesToTheMixerFormatAndKeepsOnlyOneTrack) {
    const std::string path = dir / "tone.mp3", other = dir / "other.mp3";
    // WAV data under an .mp3 name: decoding has to go by the content. The 8000 Hz tone is
    // converted to the mixer's rate, and its length in milliseconds must survive that.
    ASSERT_TRUE(pxtest::writeToneWav(path, 0.5, 8000));
    ASSERT_TRUE(pxtest::writeToneWav(other, 0.25, 22050));
    const auto effect = engine.loadEffect(path);
    EXPECT_EQ(engine.loadEffect(path), effect);
    EXPECT_NEAR(effect->durationMs(), 500, 1);
    EXPECT_EQ(effect->rate(), SoundEngine::kRate);

    auto music = engine.loadMusic(path);
    // Effects and music are remembered separately, so the same path gives two objects with equal
    // content.
    EXPECT_NE(music, effect);
    EXPECT_EQ(music->frames(), effect->frames());
    EXPECT_EQ(engine.loadMusic(path), music);  // a track looping back is not decoded again
    std::weak_ptr<const Sound> first = music;
    // The test gives up its own reference first, so the weak pointer then tells whether the engine
    // still holds the old track.
    music.reset();
    EXPECT_NEAR(engine.loadMusic(other)->durationMs(), 250, 1);
    EXPECT_TRUE(first.expired());  // the previous track is gone from memory

    // One of the game's own MP3s, decoded through SDL_mixer's MP3 decoder.
    const auto click = engine.loadEffect(std::string(PELLIX_SOURCE_DIR) + "/assets/sounds/Click.mp3");
    EXPECT_TRUE(click->loaded());
}

TEST_F(ClockedEngine, GlobalVolumeStaysWithinZeroAndOne) {
    engine.setGlobalVolume(0);
    EXPECT_DOUBLE_EQ(engine.globalVolume(), 0);
    engine.setGlobalVolume(3);
    EXPECT_DOUBLE_EQ(engine.globalVolume(), 1);
    engine.setGlobalVolume(-1);
    EXPECT_DOUBLE_EQ(engine.globalVolume(), 0);
}

// The fixture's engine already has the device. The second one still answers with usable objects,
// an unloaded sound and a silent channel, so callers need no null check for this case.
TEST_F(ClockedEngine, ASecondEngineStaysSilentAndSaysSo) {
    LogCapture log;
    ManualClock otherClock;
    SoundEngine second{SoundEngine::Options{&otherClock}};
    EXPECT_EQ(second.deviceState(), MixerDevice::State::Closed);
    EXPECT_TRUE(log.contains("already open"));
    const auto sound = second.loadEffect(std::string(PELLIX_SOURCE_DIR) + "/assets/sounds/Click.mp3");
    EXPECT_FALSE(sound->loaded());
    EXPECT_TRUE(second.play(sound)->silent());
}

TEST(SoundEngineLimits, EffectsBeyondTheLimitAnswerNoneButMusicPlays) {
    ManualClock clock;
    SoundEngine engine{SoundEngine::Options{&clock, 2}};
    const auto s = silence(1.0);
    EXPECT_TRUE(engine.play(s));
    EXPECT_TRUE(engine.play(s));
    // Both effect places are taken, so the answer is an empty pointer. The music below uses the
    // same sound and is accepted. After 1.1 s the one-second plays are over and their places are
    // free again.
    EXPECT_FALSE(engine.play(s));
    EXPECT_TRUE(engine.playMusic(s));
    clock.advance(1.1);
    engine.pump();
    EXPECT_TRUE(engine.play(s));
}

TEST(SoundEngineLifetime, ChannelsOutlivingTheEngineDoNothing) {
    std::shared_ptr<Channel> channel;
    {
        ManualClock clock;
        SoundEngine engine{SoundEngine::Options{&clock}};
        channel = engine.play(silence(1.0), 100);
    }
    EXPECT_FALSE(channel->playing());
    channel->setVolume(0.5);
    channel->stop();
    // Without a pump the position is still the 100 ms start offset, and the channel must answer
    // from what it holds itself, as engine and clock are both gone.
    EXPECT_DOUBLE_EQ(channel->position(), 100);
}

// Through the audio driver itself (the dummy one in tests), which mixes in
// real time on its own thread: the wait is bounded generously and nothing is
// timed, so a slow machine only makes the test take longer.
TEST(SoundEngineDevice, TheDriverPlaysTheRepeatsAndTheEndArrivesOnceOnThePump) {
    SoundEngine engine;
    ASSERT_NE(engine.deviceState(), MixerDevice::State::Closed);
    int ends = 0;
    auto channel = engine.play(silence(0.1), 50, 2);  // 150 ms of sound
    channel->onEnd([&] { ++ends; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ends == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(channel->position(), 50 - 1e-9);
        engine.pump();
    }
    ASSERT_EQ(ends, 1);
    // Leaves the driver time to mix on past the end, so that a second report, if there were one,
    // would reach the next pump.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine.pump();
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(channel->position(), 100, 1);
}
