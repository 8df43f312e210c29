/*
 * Tests the mixer alone, without device or clock: time passes only as mix is asked for frames. A
 * play is started with a sound, an offset in milliseconds, a repeat count, volume, pan and a music
 * flag, and is then addressed by the id that start returns. Plays that run out are collected with
 * takeEnded, which hands over each end once.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/sound/VoiceMixer.h"

using namespace px;

namespace {

// A 1 kHz "rate" makes one frame one millisecond.
constexpr int kRate = 1000;

// Frame i holds i on the left and -i on the right, so a mixed block shows
// exactly which frames of the sound were played, in which order.
std::shared_ptr<const Sound> ramp(int frames) {
    std::vector<std::int16_t> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(static_cast<std::int16_t>(i));
        s.push_back(static_cast<std::int16_t>(-i));
    }
    return std::make_shared<const Sound>("ramp", std::move(s), kRate);
}

// Equal samples on both sides, so any difference in the output comes from volume, pan or master
// gain.
std::shared_ptr<const Sound> constant(int frames, std::int16_t value) {
    return std::make_shared<const Sound>("constant", std::vector<std::int16_t>(2 * frames, value), kRate);
}

std::vector<int> leftOf(const std::vector<std::int16_t>& block) {
    std::vector<int> out;
    for (std::size_t i = 0; i < block.size(); i += 2) out.push_back(block[i]);
    return out;
}

// The block starts as silence and holds two samples per frame.
std::vector<std::int16_t> mixBlock(VoiceMixer& m, int frames) {
    std::vector<std::int16_t> block(2 * frames, 0);
    m.mix(block.data(), frames);
    return block;
}

} // namespace

TEST(VoiceMixer, EveryRepeatRestartsAtTheOffsetAndTheEndIsReportedOnce) {
    VoiceMixer m(kRate, 8);
    const auto id = m.start(ramp(6), 3, 2, 1, 0, false);  // frames 3..5, three times
    ASSERT_TRUE(id);
    // Blocks that do not line up with the repeats.
    std::vector<int> heard;
    // Three blocks of 4 make 12 frames for 9 frames of sound, so the restarts fall inside blocks
    // and the last three frames stay 0. The end position is 6, the length of the sound, not the
    // offset 3.
    for (int block : {4, 4, 4}) {
        const auto left = leftOf(mixBlock(m, block));
        heard.insert(heard.end(), left.begin(), left.end());
    }
    EXPECT_EQ(heard, (std::vector<int>{3, 4, 5, 3, 4, 5, 3, 4, 5, 0, 0, 0}));
    const auto ended = m.takeEnded();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].id, *id);
    EXPECT_DOUBLE_EQ(ended[0].positionMs, 6);
    EXPECT_FALSE(m.playing(*id));
    mixBlock(m, 16);
    EXPECT_TRUE(m.takeEnded().empty());
}

TEST(VoiceMixer, PositionCountsFromTheStartOfTheSoundAndComesBackToTheOffset) {
    VoiceMixer m(kRate, 8);
    const auto id = *m.start(ramp(10), 4, 1, 1, 0, false);
    EXPECT_DOUBLE_EQ(*m.positionMs(id), 4);
    mixBlock(m, 5);
    EXPECT_DOUBLE_EQ(*m.positionMs(id), 9);
    mixBlock(m, 2);  // 1 to the end, then 1 into the repeat
    EXPECT_DOUBLE_EQ(*m.positionMs(id), 5);
}

// An id is a slot plus a generation, and the generation changes when the slot is used again. Had
// the old id still worked, setVolume would have muted the second play and the ramp 0, 1, 2 would
// not be heard.
TEST(VoiceMixer, StaleIdsNeverReachTheNextPlayOfTheirSlot) {
    VoiceMixer m(kRate, 8);
    const auto first = *m.start(ramp(2), 0, 0, 1, 0, false);
    mixBlock(m, 4);
    ASSERT_EQ(m.takeEnded().size(), 1u);
    const auto second = *m.start(ramp(100), 0, 0, 1, 0, false);
    ASSERT_EQ(second.slot, first.slot);  // the slot is reused...
    EXPECT_NE(second.generation, first.generation);
    m.setVolume(first, 0);  // ...but the old handle is dead
    EXPECT_FALSE(m.stop(first));
    EXPECT_FALSE(m.positionMs(first));
    EXPECT_TRUE(m.playing(second));
    EXPECT_EQ(leftOf(mixBlock(m, 3)), (std::vector<int>{0, 1, 2}));
    const auto at = m.stop(second);
    ASSERT_TRUE(at);
    EXPECT_DOUBLE_EQ(*at, 3);
    mixBlock(m, 3);
    EXPECT_TRUE(m.takeEnded().empty());  // a stopped play reports no end
}

TEST(VoiceMixer, PlaysWithNothingToSoundTakeNoSlotAndEndOnce) {
    VoiceMixer m(kRate, 8);
    const auto empty = std::make_shared<const Sound>("missing", std::vector<std::int16_t>{}, kRate);
    struct Case { std::shared_ptr<const Sound> sound; double startMs; };
    // Four ways to have nothing to play: no frames, no sound, an offset exactly at the end, and an
    // offset far too large to become a frame number. The end reports the offset as it was asked
    // for, even 1e300.
    const Case cases[] = {{empty, 0}, {nullptr, 0}, {ramp(10), 10}, {ramp(10), 1e300}};
    for (const Case& c : cases) {
        // Endless repeats of nothing must neither hang the mixer nor come back.
        const auto id = m.start(c.sound, c.startMs, INT_MAX, 1, 0, false);
        ASSERT_TRUE(id);
        EXPECT_TRUE(id->silent());
        EXPECT_FALSE(m.playing(*id));
        mixBlock(m, 64);
        const auto ended = m.takeEnded();
        ASSERT_EQ(ended.size(), 1u) << c.startMs;
        EXPECT_EQ(ended[0].id, *id);
        EXPECT_DOUBLE_EQ(ended[0].positionMs, c.startMs);
        mixBlock(m, 64);
        EXPECT_TRUE(m.takeEnded().empty());
    }
    EXPECT_EQ(m.slotCount(), 0u);
}

TEST(VoiceMixer, VolumePanAndMasterScaleEachSide) {
    struct Case { double volume, pan, master; int left, right; };
    // Pan lowers the opposite side and leaves its own at full. With pan -0.25 and master 0.5, the
    // left is 1000 x 0.5 = 500 and the right 500 x 0.75 = 375. Volume is held between 0 and 4, so
    // 9 gives 4000 and -1 gives 0; pan is held between -1 and 1; a NaN volume is silent.
    const Case cases[] = {
        {1, 0, 1, 1000, 1000},  {0.5, 0, 1, 500, 500},   {1, -1, 1, 1000, 0},   {1, 1, 1, 0, 1000},
        {1, 0.5, 1, 500, 1000}, {1, -0.25, 0.5, 500, 375}, {2, 0, 1, 2000, 2000}, {9, 0, 1, 4000, 4000},
        {-1, 0, 1, 0, 0},       {NAN, NAN, 1, 0, 0},      {1, 7, 1, 0, 1000},
    };
    for (const Case& c : cases) {
        VoiceMixer m(kRate, 8);
        m.setMasterVolume(c.master);
        m.start(constant(4, 1000), 0, 0, c.volume, c.pan, false);
        // A single frame is enough because a new play begins at its full gain, with no fade in.
        const auto block = mixBlock(m, 1);
        EXPECT_EQ(block[0], c.left) << c.volume << " " << c.pan << " " << c.master;
        EXPECT_EQ(block[1], c.right) << c.volume << " " << c.pan << " " << c.master;
    }
}

TEST(VoiceMixer, ChangesOfVolumeRampOverOneBlockAndLoudMixesSaturate) {
    VoiceMixer m(kRate, 8);
    const auto id = *m.start(constant(100, 1000), 0, 0, 1, 0, false);
    mixBlock(m, 4);
    m.setVolume(id, 0);
    // The gain falls from 1 to 0 in four equal steps and reaches its target on the block's last
    // frame, so the next block starts at 0.
    EXPECT_EQ(leftOf(mixBlock(m, 4)), (std::vector<int>{750, 500, 250, 0}));
    EXPECT_EQ(leftOf(mixBlock(m, 2)), (std::vector<int>{0, 0}));

    VoiceMixer loud(kRate, 8);
    loud.start(constant(4, 30000), 0, 0, 1, 0, false);
    loud.start(constant(4, 30000), 0, 0, 1, 0, false);
    // 30000 + 30000 = 60000 does not fit 16 bits. It must stop at 32767, as wrapping round would
    // give -5536.
    EXPECT_EQ(mixBlock(loud, 1)[0], 32767);
}

TEST(VoiceMixer, EffectsAreRefusedOnlyWhenTheLimitIsReachedAndMusicAlwaysPlays) {
    VoiceMixer m(kRate, 2);
    EXPECT_TRUE(m.start(ramp(10), 0, 0, 1, 0, false));
    EXPECT_TRUE(m.start(ramp(2), 0, 0, 1, 0, false));
    EXPECT_FALSE(m.start(ramp(10), 0, 0, 1, 0, false));
    EXPECT_TRUE(m.start(ramp(10), 0, 0, 1, 0, true));  // music is not an effect
    // Three frames outlast the two-frame ramp, which frees one effect place. The music still
    // playing does not count towards the limit of 2.
    mixBlock(m, 3);                                      // the short effect ends
    EXPECT_TRUE(m.start(ramp(10), 0, 0, 1, 0, false));

    VoiceMixer big(kRate, 100);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(big.start(ramp(10), 0, 0, 1, 0, false));
    EXPECT_EQ(big.slotCount(), 40u);  // the pool grows as plays need it
}

TEST(VoiceMixer, AdvancingWithoutOutputLandsWhereMixingWould) {
    VoiceMixer heard(kRate, 8), silent(kRate, 8);
    // Three repeats from frame 2 make four passes of 5 frames, 20 in all. After 3, 9 and 13 frames
    // the positions are 5, 6 and 5, so the steps cross a restart in the middle. The last 20 frames
    // run well past the end.
    const auto a = *heard.start(ramp(7), 2, 3, 1, 0, false);
    const auto b = *silent.start(ramp(7), 2, 3, 1, 0, false);
    for (int step : {3, 6, 4}) {
        mixBlock(heard, step);
        silent.mix(nullptr, step);
        EXPECT_EQ(heard.positionMs(a), silent.positionMs(b));
    }
    mixBlock(heard, 20);
    silent.mix(nullptr, 20);
    EXPECT_EQ(heard.takeEnded().size(), 1u);
    EXPECT_EQ(silent.takeEnded().size(), 1u);

    // A long wait over an endless short loop lands on the right frame at once.
    VoiceMixer m(kRate, 8);
    // 2,000,000,003 - 6 = 1,999,999,997, which is 333,333,332 x 6 + 5, so the position is 4 + 5 =
    // 9. INT_MAX allows far more repeats than that, so the play goes on.
    const auto id = *m.start(ramp(10), 4, INT_MAX, 1, 0, false);
    m.mix(nullptr, 2'000'000'003);  // 6 to the end, then 333333332 repeats of 6, then 5
    EXPECT_DOUBLE_EQ(*m.positionMs(id), 9);
    EXPECT_TRUE(m.playing(id));
}
