/*
 * Checks the shipped sound files themselves by loading them into a sound engine from the source
 * tree's assets folder. The tests cover that every listed id decodes without a log line, that play
 * offsets lie inside their sounds, and that looped effects have an exact length. A new sound is
 * covered only once its id is added to a list here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sound/SoundEngine.h"

namespace {

std::string soundFile(const std::string& id) { return std::string(PELLIX_SOURCE_DIR) + "/assets/sounds/" + id + ".mp3"; }

const std::vector<std::string> kMusic = {"MainMenu", "InGame1", "InGame2", "InGame3", "InGame4",
                                         "InGame5",  "Boss",    "Boss2",   "FinalAnimation"};

const std::vector<std::string> kEffects = {
    "Click",       "MouseOver",   "Reset",        "Pause",        "UnPause",      "Achievement",
    "CheckPoint",  "LevelCompleted", "NeedReset", "PlayerAngel",  "PlayerDamage", "PlayerDrown",
    "PlayerFall",  "PlayerJump1", "PlayerJump2",  "PlayerJump3",  "StarTake",     "WaterSplash",
    "BoxBoom",     "BoxDrown",    "BoxFall",      "BoxGrrr",      "BoxHelmet",    "BossDamage",
    "BossGrrr",    "BossJump",    "BossJumpBoom", "BossTired",    "BossNoDamage", "NinjaKick",
    "NinjaKill",   "ButtonBlink", "ButtonPress",  "DoorSound",    "PlatSlide",    "SawDestroy",
    "SawLoop",     "Chain",       "ChainBroke",   "ConveerLoop",  "LaserLoop",    "LiftLoop",
    "Press",       "RobotBoom",
};

struct Assets : ::testing::Test {
    px::ManualClock clock;
    // Declared after the clock, whose address it is given, so that it is also destroyed before it.
    px::SoundEngine engine{px::SoundEngine::Options{&clock}};
};

} // namespace

TEST_F(Assets, EverySoundTheGamePlaysIsThereAndDecodes) {
    px::LogCapture log;
    for (const auto& id : kMusic) {
        const auto sound = engine.loadMusic(soundFile(id));
        EXPECT_TRUE(sound->loaded()) << id;
        EXPECT_GT(sound->durationMs(), 15000) << id;
    }
    for (const auto& id : kEffects) EXPECT_TRUE(engine.loadEffect(soundFile(id))->loaded()) << id;
    // One capture spans both lists, so a line logged by any load fails the test even if that sound
    // reports loaded.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Assets, LoopPointsAndPlayOffsetsFallInsideTheirSounds) {
    struct Case { const char* id; double beyondMs, marginMs; };
    // The boss tracks loop from these points; doors and platforms play from
    // offsets up to these.
    const Case cases[] = {{"Boss", 32433, 5000}, {"Boss2", 19188, 5000}, {"DoorSound", 2247, 100}, {"PlatSlide", 2499, 100}};
    // The sound must outlast the offset plus its margin: Boss needs more than 32433 + 5000 = 37433
    // ms.
    for (const Case& c : cases)
        EXPECT_GT(engine.loadMusic(soundFile(c.id))->durationMs(), c.beyondMs + c.marginMs) << c.id;
}

TEST_F(Assets, LoopedEffectsAreWholeSecondsWithoutEncoderPadding) {
    // kRate frames are exactly one second. Padding added by an encoder would raise the count and
    // be heard as a gap at every repeat.
    for (const char* id : {"SawLoop", "ConveerLoop", "LaserLoop", "LiftLoop"})
        EXPECT_EQ(engine.loadEffect(soundFile(id))->frames(), static_cast<std::size_t>(px::SoundEngine::kRate)) << id;
}
