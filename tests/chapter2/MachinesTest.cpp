// Chapter 2's machines on its test map: the saw's run, what it kills and
// cuts, its loop and the ball's fright; the hold button's thresholds and the
// switch's latch; the door's rise, hold, blink and sound offsets; the
// platform on its button and the shuttle, both one-way; with a sound
// engine on a manual clock, so that a channel tells where it started.
#include "Chapter2Game.h"

#include <filesystem>
#include <functional>
#include <set>

#include "Share/PauseMenu.h"
#include "app/RootClasses.h"
#include "chapter2/GameObjects/Blade.h"
#include "chapter2/GameObjects/Button.h"
#include "chapter2/GameObjects/Door.h"
#include "chapter2/GameObjects/Platform.h"
#include "chapter2/GameObjects/Player.h"
#include "engine/physics/PrismaticJoint.h"
#include "engine/physics/World.h"
#include "engine/sound/SoundEngine.h"
#include "support/WavFile.h"

using chapter1::GeomInfo;
using chapter1::LiveObject;
using chapter2::Blade;
using chapter2::Button;
using chapter2::Level;

namespace {

// Each test builds its own level as a local, so the level and its raw Blade, Button, Door and
// Platform pointers are gone before TearDown takes the sound engine away. The static helpers place
// art and drive single machines. A test then steps the level in frames and reads positions, states
// and channels.
class Chapter2Machines : public ch2test::Chapter2Test {
protected:
    // Declared before the engine, so if both were left to the destructor the engine would go first
    // and the directory holding its files after it.
    pxtest::TempDir soundDir;
    std::unique_ptr<px::SoundEngine> engine;

    void SetUp() override {
        Chapter2Test::SetUp();
        app::registerRootClasses(chapterArt.classes());  // the boxes' frame scripts
        // A static count, so it would carry over from one test to the next if it were not zeroed
        // here.
        chapter2::Player::buzzTimes = 0;
        std::filesystem::create_directories(soundDir.path() + "/sounds");
        // Some tests compare a channel's position with an offset well into the sound, so these
        // tones are longer than the 1.0 used by the game fixture further down, where the one
        // position checked is near 0.
        for (const char* id : {"SawLoop", "SawDestroy", "ButtonPress", "ButtonBlink", "DoorSound", "PlatSlide", "BoxBoom",
                               "NinjaKill", "PlayerAngel"})
            pxtest::writeToneWav(soundDir.path() + "/sounds/" + id + ".mp3", 3.0);
        // The engine keeps time by the fixture's clock through a pointer, and the manager below is
        // given the engine as a raw pointer. That fixes the order: the clock exists first, then
        // the engine, then the manager's configuration.
        engine = std::make_unique<px::SoundEngine>(px::SoundEngine::Options{&clock});
        app::SoundManager::reset();
        app::SoundManager::configure(engine.get(), &tweens, soundDir.path());
        // The hook is set after the reset and configure, on the instance the test will use. It
        // captures this fixture, which is one more reason why the manager is reset before the
        // fixture ends.
        app::SoundManager::getInstance().effectHeard = [this](const std::string& id) { sounds.push_back(id); };
    }
    // The reverse of SetUp: the manager lets go first because it was handed a raw engine pointer,
    // then the engine goes, and the base ends last.
    void TearDown() override {
        app::SoundManager::reset();
        engine.reset();
        Chapter2Test::TearDown();
    }

    // The bounds x1 and x2 are level pixels and the phase is the direction the saw starts in.
    // STANDING keeps it where it is placed, which suits tests about what it touches. Tests with
    // two saws give each its own name.
    static Blade* saw(Level& level, double x, double y, double x1, double x2, int phase, const std::string& name = "saw") {
        return level.CreateBlade(place(level, name, x, y, 0, "Saw"), x1, x2, phase);
    }
    // Pushes the button in (its spring turned round) or lets it spring out.
    static void push(Button& b, bool in) { b.joint->setMotorSpeed((in ? 3.0 : -3.0) * b.orient); }
    // Puts the button `depth` px in, as if pushed there, and lets it read it.
    static void pushTo(Button& b, double depth) {
        px::Body* body = b.body();
        // Pressing in runs against orient: from a rest of 300, a depth of 6.5 puts the body at
        // 293.5 for orient 1 and at 306.5 for orient -1. Only the button's own Update follows, not
        // a level frame, so the spring has no time to move it before the depth is read.
        body->setTransform(Level::CTV(restX_ - depth * b.orient, body->position().y * Level::PTM), 0);
        b.Update();
    }
    // Clears the velocity as well as setting the place. Otherwise the ball would carry its old
    // speed on from the new spot and drift out of the distance the test counts on.
    static void moveBall(Level& level, double x, double y) {
        level.player->body()->setTransform(Level::CTV(x, y), 0);
        level.player->body()->setLinearVelocity({0, 0});
    }
    // The condition is tested before each update, so nothing runs if it already holds, and the
    // level stops on the first frame where it does. After at most `most` updates the assertion
    // fails. It returns only from this helper, so the calling test still goes on.
    static void runUntil(Level& level, const std::function<bool()>& done, int most = 60) {
        for (int i = 0; i < most && !done(); ++i) level.Update();
        ASSERT_TRUE(done());
    }
    static double playFrom(const std::shared_ptr<px::Channel>& channel) { return channel ? channel->position() : -1; }

    // Where the button's body rests, in pixels. The test must store it after creating the button
    // and before the first pushTo. Being static, it keeps the value of the last test that set it.
    static inline double restX_ = 0;

    struct DoorRig {
        Button* button;
        chapter2::Door* door;
        px::MovieClipPtr light;
    };
    // The light is placed first under the button's name plus Light, so that it is there when the
    // button is built, and the door test checks that the two were joined. The button comes before
    // the door because the door takes it as an argument. This also fixes the update order: the
    // door sees a change of the button one frame later.
    static DoorRig doorRig(Level& level, double fullDelay) {
        auto light = place(level, "button1Light", 200, -260, 0, "ButtonLight");
        Button* button = level.CreateButton(place(level, "button1", 200, -200, 0, "Button"), 1);
        auto* door = level.CreateDoor(place(level, "door1", 400, -40, 0, "Door"), button, fullDelay);
        return {button, door, light};
    }
    struct PlatformRig {
        Button* button;
        chapter2::Platform* platform;
        // Null unless the rig was asked for two platforms.
        chapter2::Platform* second;
        px::MovieClipPtr light;
    };
    // A hold button with a light driving a Hide70 extending right from its art
    // at x 300 and, when asked, a Hide80 extending left from x 700.
    static PlatformRig platformRig(Level& level, double fullDelay, bool two = false, double secondDelay = 0) {
        auto light = place(level, "button1Light", 100, -360, 0, "ButtonLight");
        Button* button = level.CreateButton(place(level, "button1", 100, -300, 0, "Button"), 1);
        auto* platform = level.CreatePlatform(place(level, "plat1", 300, -200, 0, "Hide70"), 1, 0, button,
                                              fullDelay);
        chapter2::Platform* second = nullptr;
        if (two) {
            second = level.CreatePlatform(place(level, "plat2", 700, -200, 0, "Hide80"), -1, 0, button,
                                          secondDelay);
            // Both platforms hang on the same button and so on the same light. Only the first may
            // drive it, or the two delays would contend for one lamp.
            second->doLight = false;
        }
        return {button, platform, second, light};
    }
};

} // namespace

// --- The saw ---

TEST_F(Chapter2Machines, ASawTurnsItsBacklogBeforeEachBoundAndComesToRestAboutThere) {
    ch2test::TestLevel level(2, "c5test");
    Blade* blade = saw(level, 600, -250, 300, 900, Blade::RIGHT);
    double farthestRight = 0, farthestLeft = 1e9, turnedRightAt = 0;
    int legs = 0;
    // One leg ends at each change of runPhase: the first near 900, the second near 300, the third
    // near 900 again. The limit of 900 frames, 30 seconds of play, ends the loop if the saw never
    // turns.
    for (int i = 0; i < 900 && legs < 3; ++i) {
        const int before = blade->runPhase;
        run(level, 1);
        const double x = blade->sprite->x();
        // Measured in the leg after the turn, because the saw coasts on towards the bound once its
        // phase has changed. The same holds for farthestLeft in the next leg.
        if (legs == 1) farthestRight = std::max(farthestRight, x);
        if (legs == 2) farthestLeft = std::min(farthestLeft, x);
        if (before != blade->runPhase) {
            if (blade->runPhase == Blade::LEFT) EXPECT_GT(x, 900 - Blade::BACKLOG);
            if (blade->runPhase == Blade::RIGHT) turnedRightAt = x;
            ++legs;
        }
        if (i == 5) EXPECT_GT(blade->body()->linearVelocity().x, 0) << "driven in its run direction";
        // Angular and linear velocity are compared as bare numbers: at 3 m/s along the slider the
        // blade is expected to turn at about 3 radians a second, in the same sense.
        EXPECT_NEAR(blade->body()->angularVelocity(), blade->body()->linearVelocity().x, 0.2) << "spins as it runs";
    }
    EXPECT_EQ(legs, 3);
    EXPECT_NEAR(farthestRight, 900, 25);  // it turned before full speed, so short of the bound
    EXPECT_NEAR(farthestLeft, 300, 15);
    // Together with the next line this pins the turn to a 10 px band just inside the backlog line,
    // so a saw that turned at the bound itself, or well before it, fails.
    EXPECT_LT(turnedRightAt, 300 + Blade::BACKLOG);
    EXPECT_GT(turnedRightAt, 300 + Blade::BACKLOG - 10);
    EXPECT_NEAR(blade->sprite->y(), -250, 1) << "the slider holds it at its height";
}

TEST_F(Chapter2Machines, ASawCrushesRollingBoxesBuzzesTheBallCutsBeamsAndPassesEverythingElse) {
    // Two pairs: creatures end KILLED or UNHARMED, plain bodies end CUT or KEPT.
    enum Outcome { KILLED, UNHARMED, CUT, KEPT };
    // make builds the victim in a fresh level and returns a second function that reads what became
    // of it. The split is needed because the saw is added and the frames are run between the two.
    struct Case {
        const char* what;
        std::function<std::function<Outcome()>(Level&)> make;
        Outcome expected;
    };
    const auto alive = [](const LiveObject* o) { return o->alive ? UNHARMED : KILLED; };
    // One body made of two polygons that meet at its middle, 100 px wide in all. A saw over the
    // seam touches both pieces at once, which shows whether a cut is counted by piece or by body.
    const auto beam = [](Level& level, const std::string& name, double x) {
        auto art = place(level, name, x, -60, 0, "Beam");
        px::Body* b = level.CreateSpriteBody(art, px::BodyType::Static, {1, 0.4, 0}, false,
                                             GeomInfo::Polygons({{{-50, -5}, {0, -5}, {0, 5}, {-50, 5}},
                                                                 {{0, -5}, {50, -5}, {50, 5}, {0, 5}}}));
        return std::make_pair(art, b);
    };
    const Case cases[] = {
        {"a rolling box", [&](Level& l) {
             auto* box = l.CreateRollBox(place(l, "box2", 600, -18, 0, "RollBox"), 0, 0, 0);
             return std::function<Outcome()>([=] { return alive(box); });
         }, KILLED},
        {"a ninja box", [&](Level& l) {
             auto* box = l.CreateNinjaBox(place(l, "ninja", 600, -18, 0, "NinjaBox"), 0, 0, 0);
             return std::function<Outcome()>([=] { return alive(box); });
         }, KILLED},
        {"the ball", [&](Level& l) {
             // No victim is built here, since the level already has its ball. It is only moved
             // under the saw.
             moveBall(l, 600, -20);
             return std::function<Outcome()>([&l] {
                 // Three frames of contact still count as one buzz.
                 EXPECT_EQ(chapter2::Player::buzzTimes, 1);
                 return l.player->alive ? UNHARMED : KILLED;
             });
         }, KILLED},
        {"an enemy of another kind, the boss", [&](Level& l) {
             ch1test::TestCreature* boss = creature(l, 600, -30);
             // Being an enemy is not enough to be crushed. The creature counts the crushes it
             // receives, so the case would also catch one that left it alive.
             boss->enemy = boss->boss = true;
             return std::function<Outcome()>([=] { return boss->crushes == 0 && boss->alive ? UNHARMED : KILLED; });
         }, UNHARMED},
        {"a crate", [&](Level& l) {
             px::Body* crate = l.CreateSpriteBody(place(l, "crate", 600, -38, 0, "Crate"), px::BodyType::Dynamic,
                                                  {0.2, 0.7, 0}, false, GeomInfo::Box(-37, -37, 37, 37));
             return std::function<Outcome()>([=] { return crate->isGone() ? CUT : KEPT; });
         }, KEPT},
        {"art named without it", [&](Level& l) {
             // The same shape and place as a real beam, so only the name can make the difference.
             // The capture b = b is there because a structured binding cannot be captured by its
             // plain name before C++20.
             auto [art, b] = beam(l, "plank", 600);
             return std::function<Outcome()>([b = b] { return b->isGone() ? CUT : KEPT; });
         }, KEPT},
        {"two beams of two pieces each, one named with it inside", [&](Level& l) {
             // Centred at 580 and 620, the beams span 530 to 630 and 570 to 670, so the saw at 600
             // overlaps both at their seams.
             auto [art1, b1] = beam(l, "beam1", 580);
             auto [art2, b2] = beam(l, "woodbeam2", 620);
             return std::function<Outcome()>([this, a1 = art1, a2 = art2, b1 = b1, b2 = b2] {
                 // Four pieces are touched but two bodies are cut, so the sound is heard twice and
                 // not four times.
                 EXPECT_EQ(timesHeard("SawDestroy"), 2) << "once per body, whatever touches";
                 EXPECT_EQ(a1->currentLabel(), "destroy");
                 EXPECT_EQ(a2->currentLabel(), "destroy");
                 EXPECT_FALSE(b1->userData().has_value()) << "its art let go of it first";
                 return b1->isGone() && b2->isGone() ? CUT : KEPT;
             });
         }, CUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sounds and the static buzz count outlive a level, so each case starts them afresh.
        // The level itself is new every time.
        sounds.clear();
        chapter2::Player::buzzTimes = 0;
        ch2test::TestLevel level(2, "c5test");
        const auto outcome = c.make(level);
        // Added after the victim and right on top of it. It stands still, so the three frames test
        // contact alone and not the saw's run.
        saw(level, 600, -60, 0, 2000, Blade::STANDING);
        run(level, 3);
        EXPECT_EQ(outcome(), c.expected);
        if (c.expected != CUT) EXPECT_EQ(timesHeard("SawDestroy"), 0);
    }
}

TEST_F(Chapter2Machines, TheLoopIsLouderNearerFlatNearTheSawAndPannedToItsSide) {
    struct Case { double sawX, playerX, volume, pan; };
    // With d the horizontal distance, the volume is 1.5 × (1 - d/640) kept within 0 and 1, and the
    // pan is (sawX - playerX)/640 kept within -1 and 1. A saw at 500 with the ball at 180 gives d
    // = 320, so volume 0.75 and pan 0.5, to the right.
    const Case cases[] = {
        {500, 500, 1, 0},               // 1.5 clamped
        {500, 500 - 640 / 3.0, 1, 1 / 3.0},  // where 1.5 × (1 - d/640) reaches 1
        {500, 180, 0.75, 0.5},
        {500, 820, 0.75, -0.5},
        {500, 20, 0.375, 0.75},
        {500, -140, 0, 1},
        {500, -400, 0, 1},              // out of range: never negative, never beyond the side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        const Blade::Transform t = Blade::LoopTransform(c.sawX, c.playerX);
        EXPECT_NEAR(t.volume, c.volume, 1e-9);
        EXPECT_NEAR(t.pan, c.pan, 1e-9);
    }
}

TEST_F(Chapter2Machines, EachSawNearTheBallHumsAtItsOwnVolumeFromTheStartAndFallsSilentStandingOrOutOfRange) {
    ch2test::TestLevel level(2, "c5test");
    moveBall(level, 0, -20);
    // The bounds lie far off so that neither saw turns during the test. With the ball at 0, this
    // one at 300 hums at about 0.80, panned 0.47 to the right. The other at -200 is at full
    // volume, panned about 0.31 to the left.
    Blade* right = saw(level, 300, -300, -2000, 3000, Blade::RIGHT, "saw1");
    Blade* left = saw(level, -200, -300, -2000, 3000, Blade::LEFT, "saw2");
    run(level, 1);
    ASSERT_TRUE(right->channel && left->channel);
    EXPECT_NE(right->channel, left->channel);
    for (Blade* b : {right, left}) {
        const Blade::Transform t = Blade::LoopTransform(b->sprite->x(), level.player->sprite->x());
        EXPECT_NEAR(b->channel->volume(), t.volume, 0.02) << "its first frame already at its volume";
        EXPECT_NEAR(b->channel->pan(), t.pan, 0.02);
    }
    EXPECT_GT(right->channel->pan(), 0);
    EXPECT_LT(left->channel->pan(), 0);
    EXPECT_EQ(timesHeard("SawLoop"), 2);

    // The blade drops its own channel pointer when it falls silent, so the test keeps a share of
    // the channel to ask it afterwards whether it still plays.
    const std::shared_ptr<px::Channel> first = right->channel;
    right->runPhase = Blade::STANDING;
    run(level, 1);
    EXPECT_FALSE(right->channel);
    EXPECT_FALSE(first->playing()) << "standing, it falls silent at once";
    ASSERT_TRUE(left->channel);

    moveBall(level, 700, -20);  // 900 px from the other
    run(level, 2);  // the saws, built after the ball, read where it was a frame before
    EXPECT_FALSE(left->channel);

    // Back in range at about 50 px, the saw gets a channel again, which the last step needs: it
    // must be humming for the lost level to silence it.
    left->runPhase = Blade::RIGHT;
    moveBall(level, -150, -20);
    run(level, 2);
    ASSERT_TRUE(left->channel);
    level.status = Level::LOSE;
    run(level, 1);
    EXPECT_FALSE(left->channel) << "only while the level is in play";
}

TEST_F(Chapter2Machines, TheSawFrightensTheBallNearbyAndLetsItGoBeyondItsBoundsButNotOnTheBossLevel) {
    for (const int id : {2, 15}) {
        SCOPED_TRACE(id);
        ch2test::TestLevel level(id, "c5test");
        saw(level, 200, -300, 100, 500, Blade::STANDING);
        moveBall(level, 0, -20);
        run(level, 1);
        // One comparison covers both levels: the frightened label must show on level 2 and must
        // not show on level 15.
        EXPECT_EQ(level.player->sprite->currentLabel() == "afraid", id != 15);
        // On this level the ball was not frightened, so there is no return to calm to check.
        if (id == 15) continue;
        // 650 is 150 px beyond the saw's right bound of 500. The second frame is needed because
        // the saw still reads the ball's earlier place in the first.
        moveBall(level, 650, -20);
        run(level, 2);
        EXPECT_EQ(level.player->sprite->currentLabel(), "base");
        EXPECT_FALSE(level.player->sprite->isPlaying());
    }
}

TEST_F(Chapter2Machines, AGameObjectsSawSoundStopsWithTheSaw) {
    // Declared outside the block so that the channel can still be asked after the level, and the
    // blade with it, has been destroyed. The blade pointer must not be used past that point.
    std::shared_ptr<px::Channel> loop;
    {
        ch2test::TestLevel level(2, "c5test");
        Blade* blade = saw(level, 200, -300, -1000, 1000, Blade::RIGHT);
        run(level, 1);
        loop = blade->channel;
        ASSERT_TRUE(loop && loop->playing());
    }
    EXPECT_FALSE(loop->playing()) << "gone with its level";
}

// --- Buttons ---

TEST_F(Chapter2Machines, AHoldButtonTurnsOnPastSixPixelsWithOnePressAndOffOnlyBelowThree) {
    struct Step { double depth; bool on, changed; int presses; };
    // The same depth reads differently by history: 5 px is off on the way in, still on after 6.5,
    // and off again after 2.5. The changed flag holds for a single reading, as the repeated 6.5
    // shows, and presses is a running total that grows only on turning on.
    const Step steps[] = {
        {5, false, false, 0}, {6.5, true, true, 1}, {6.5, true, false, 1}, {5, true, false, 1},
        {3.5, true, false, 1}, {2.5, false, true, 1}, {5, false, false, 1}, {7, true, true, 2},
    };
    for (const int orient : {1, -1}) {
        SCOPED_TRACE(orient);
        sounds.clear();
        ch2test::TestLevel level(2, "c5test");
        Button* button = level.CreateButton(place(level, "button1", 300, -200, 0, "Button"), orient);
        // The rest is taken anew for each orientation, before anything has moved the button.
        restX_ = button->body()->position().x * Level::PTM;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.depth);
            pushTo(*button, s.depth);
            EXPECT_NEAR(button->PressDepth() * Level::PTM, s.depth, 0.01);
            EXPECT_EQ(button->state, s.on);
            EXPECT_EQ(button->stateChanged, s.changed);
            EXPECT_EQ(timesHeard("ButtonPress"), s.presses);
        }
    }
}

TEST_F(Chapter2Machines, ASwitchLatchesOnForGoodSilentlyOncePressedHome) {
    ch2test::TestLevel level(2, "c5test");
    Button* button = level.CreateSwitcher(place(level, "switch1", 300, -200, 0, "Switcher"), -1);
    restX_ = button->body()->position().x * Level::PTM;
    pushTo(*button, 10);
    EXPECT_FALSE(button->state) << "not yet home (10.5 px)";
    pushTo(*button, 11);
    EXPECT_TRUE(button->state);
    EXPECT_TRUE(button->stateChanged);
    EXPECT_TRUE(button->Latched());
    // With its joint gone and its body static there is no spring left to push the switch out,
    // which is what makes the latch last through the 30 frames below.
    EXPECT_FALSE(button->joint);
    EXPECT_EQ(button->body()->type(), px::BodyType::Static);
    EXPECT_EQ(timesHeard("ButtonPress"), 0);
    run(level, 30);
    EXPECT_TRUE(button->state);
    EXPECT_FALSE(button->stateChanged) << "no further change";
}

TEST_F(Chapter2Machines, ButtonsSpringOutAndTheBallPressesThemWithoutStandingOnThem) {
    ch2test::TestLevel level(2, "c5test");
    // A hold button facing left at the ball's height, clear of the ground
    // (on it, its friction would hold it in): rolled into, it goes in to its inner stop.
    Button* button = level.CreateButton(place(level, "button1", 300, -19, 0, "ButtonLeft"), -1);
    const double rest = button->sprite->x();
    run(level, 10);
    EXPECT_NEAR(button->sprite->x(), rest, 0.5) << "held out by its spring";
    moveBall(level, 200, -20);
    level.player->body()->setLinearVelocity({4, 0});
    // Remembers whether the button was on in any frame, so that the check does not depend on the
    // state in the last one.
    bool on = false;
    for (int i = 0; i < 30; ++i) {
        // Pushed anew in every frame, because the button's spring works against the ball the whole
        // time.
        level.player->body()->applyForceToCentre({40, 0});
        run(level, 1);
        on = on || button->state;
    }
    EXPECT_TRUE(on);
    EXPECT_NEAR(button->PressDepth() * Level::PTM, 8.5, 1) << "in to its inner stop";
    // Facing left, the button goes in towards greater x, so its sprite moves from rest to rest +
    // 8.5. That is past the 6 px at which a hold button turns on.
    EXPECT_NEAR(button->sprite->x(), rest + 8.5, 1);
    // Held in long enough for a resting body to fall asleep, then let go.
    for (int i = 0; i < 40; ++i) {
        level.player->body()->applyForceToCentre({40, 0});
        run(level, 1);
    }
    moveBall(level, 100, -20);
    run(level, 20);
    EXPECT_NEAR(button->sprite->x(), rest, 0.5) << "out again";
    EXPECT_FALSE(button->state);

    // On top of a button the ball is in the air: its scan leaves buttons out.
    Button* pad = level.CreateButton(place(level, "button2", 600, -100, 0, "Button"), 1);
    // An x despite its name: the pad's centre of mass, over which the ball is set down so that it
    // does not roll off.
    const double top = pad->body()->worldCentre().x * Level::PTM;
    moveBall(level, top, -138);
    int airborne = 0;
    for (int i = 0; i < 20; ++i) {
        run(level, 1);
        airborne += level.player->condition == LiveObject::AIR;
    }
    EXPECT_NEAR(level.player->sprite->y(), -138, 3) << "still on the button";
    // Every one of the 20 frames must count as air. A single frame of standing on the pad would
    // fail this.
    EXPECT_EQ(airborne, 20);
}

// --- Doors ---


TEST_F(Chapter2Machines, ADoorRisesWhileItsButtonIsOnIsHeldItsDelayBlinkingThenSinksShut) {
    ch2test::TestLevel level(2, "c5test");
    auto [button, door, light] = doorRig(level, 2);
    ASSERT_TRUE(door && button->light == light);
    run(level, 5);
    EXPECT_EQ(light->currentFrame(), Button::LIGHT_OFF);
    EXPECT_NEAR(door->sprite->y(), -40, 0.5) << "standing on its sill";

    push(*button, true);
    runUntil(level, [&] { return button->state; });
    // Without this frame the door would not have reacted yet and there would be no opening sound
    // to look at.
    run(level, 1);  // the door, built after its button, sees the change a frame later
    EXPECT_NEAR(playFrom(door->channel), 0, 40) << "the opening sound from its start";
    int frames = 0;
    while (door->Opening() < 0.99 && frames < 120) run(level, 1), ++frames;
    // The way from -40 to -100 is 60 px, which is 2 m. Divided by the lift speed it gives seconds,
    // and 30 frames make a second.
    EXPECT_NEAR(frames, 2 / chapter2::Door::LIFT_SPEED * 30, 6) << "2 m at its motor's speed";
    run(level, 10);
    EXPECT_NEAR(door->sprite->y(), -100, 1) << "up against its upper stop";
    EXPECT_EQ(light->currentFrame(), Button::LIGHT_ON);

    push(*button, false);
    runUntil(level, [&, door = door] { return door->delay > 0; });
    std::set<int> lightFrames;
    // Starts at 1 because runUntil has already run the frame in which the delay appeared. The 2 s
    // delay then comes to 60 frames.
    int held = 1;
    const int blinksBefore = timesHeard("ButtonBlink");
    while (door->delay > 0 && held < 200) {
        run(level, 1);
        lightFrames.insert(light->currentFrame());
        ++held;
        EXPECT_NEAR(door->sprite->y(), -100, 1) << "held where it is";
    }
    EXPECT_NEAR(held, 60, 3) << "the whole delay of a fully open door";
    // Comparing whole sets also proves that the light showed no frame but these two, LIGHT_OFF
    // included, while the door was held.
    EXPECT_EQ(lightFrames, (std::set<int>{Button::LIGHT_ON, Button::LIGHT_DARK}));
    EXPECT_GE(timesHeard("ButtonBlink") - blinksBefore, 3);
    run(level, 1);
    EXPECT_NEAR(playFrom(door->channel), 0, 40) << "closing from the start of the slide";
    run(level, 60);
    EXPECT_NEAR(door->sprite->y(), -40, 1) << "shut";
    EXPECT_EQ(light->currentFrame(), Button::LIGHT_OFF);
}

TEST_F(Chapter2Machines, ADoorLetGoHalfOpenIsHeldInProportionAndItsSoundsStartWhereItStands) {
    // motorSpeed is put on the door's joint in place of its own, and openingFrom is where in the
    // sound a door of that speed starts when it opens from shut.
    struct Case { const char* what; double motorSpeed, openingFrom; };
    const Case cases[] = {
        {"a door at its own speed", chapter2::Door::LIFT_SPEED, 0},
        {"a door lifted at 4 m/s", 4, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ch2test::TestLevel level(2, "c5test");
        auto [button, door, light] = doorRig(level, 4);
        door->joint->setMotorSpeed(c.motorSpeed);
        // Opening plays the part of the sound that is left for the way that is left. At half open
        // a door of the second kind starts midway between 1300 and SOUND_LENGTH. Closing runs the
        // other way, from SOUND_LENGTH × (1 - f), so a door three quarters open starts a quarter
        // of the way in.
        const auto opensFrom = [&](double f) { return c.openingFrom + (chapter2::Door::SOUND_LENGTH - c.openingFrom) * f; };
        push(*button, true);
        runUntil(level, [&, door = door] { return door->Opening() >= 0.5; }, 90);
        push(*button, false);
        runUntil(level, [&, door = door] { return door->delay > 0; });
        // Read from the door and not assumed to be 0.5, since it moves on a little before the
        // release takes effect. All that follows is reckoned from this value.
        const double f = door->Opening();
        int held = 1;
        while (door->delay > 0 && held < 200) run(level, 1), ++held;
        // The full delay of 4 s is 120 frames, and a door let go at 0.5 is held for 60 of them.
        EXPECT_NEAR(held, 4 * f * 30, 2) << "held for its share of the full delay";
        run(level, 1);
        EXPECT_NEAR(playFrom(door->channel), chapter2::Door::SOUND_LENGTH * (1 - door->Opening()), 1)
            << "closing from its place";
        EXPECT_NEAR(door->Opening(), f, 0.01) << "it was held where it stood";

        run(level, 4);  // sinking, then pressed again
        push(*button, true);
        // The motor going on again is the sign that the door has taken up the new press, and its
        // sound is read in that same frame.
        runUntil(level, [&, door = door] { return door->joint->motorEnabled(); });
        EXPECT_NEAR(playFrom(door->channel), opensFrom(door->Opening()), 1) << "opening again from its place";

        // Pressed again while it is held.
        runUntil(level, [&, door = door] { return door->Opening() >= 0.7; }, 90);
        push(*button, false);
        runUntil(level, [&, door = door] { return door->delay > 0; });
        // Five frames fall well inside the hold: at 0.7 open it lasts 4 × 0.7 × 30 = 84 frames.
        // The press therefore meets a held door and not a sinking one.
        run(level, 5);
        push(*button, true);
        runUntil(level, [&, door = door] { return door->joint->motorEnabled(); });
        // It was let go at 0.7 or more and has not sunk since. The 0.01 below that leaves room for
        // the physics.
        EXPECT_GT(door->Opening(), 0.69);
        EXPECT_NEAR(playFrom(door->channel), opensFrom(door->Opening()), 1) << "opening again from where it is held";
    }
}

// --- Platforms ---


TEST_F(Chapter2Machines, APlatformRunsOutOnItsButtonIsHeldWhenLetGoThenSlidesBackWithItsSound) {
    ch2test::TestLevel level(2, "c5test");
    auto [button, platform, second, light] = platformRig(level, 1);
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->width, 70);
    // The run is 10 px shorter than the platform's 70, so it ends at 360. The Hide80 ones in the
    // next tests follow suit with a run of 70.
    EXPECT_EQ(platform->rightLimit, 60);
    EXPECT_EQ(platform->leftLimit, 0);
    EXPECT_EQ(platform->soundStart, 200);
    push(*button, true);
    runUntil(level, [&] { return platform->channel != nullptr; });
    EXPECT_NEAR(playFrom(platform->channel), 200, 40) << "the slide from its start";
    run(level, 70);
    EXPECT_NEAR(platform->sprite->x(), 360, 1) << "out against its limit";
    EXPECT_NEAR(platform->sprite->y(), -200, 0.5);
    EXPECT_EQ(light->currentFrame(), Button::LIGHT_ON);

    push(*button, false);
    runUntil(level, [&] { return platform->delay > 0; });
    EXPECT_FALSE(platform->channel) << "its return sound waits for the delay";
    int held = 1;
    while (platform->delay > 0 && held < 100) {
        run(level, 1), ++held;
        EXPECT_NEAR(platform->sprite->x(), 360, 1);
    }
    EXPECT_NEAR(held, 30, 2);
    run(level, 1);
    EXPECT_NEAR(playFrom(platform->channel), 200, 40) << "the whole slide back";
    run(level, 70);
    EXPECT_NEAR(platform->sprite->x(), 300, 1) << "back at its art's place";
    EXPECT_EQ(light->currentFrame(), Button::LIGHT_OFF);
}

TEST_F(Chapter2Machines, TwoPlatformsOnOneButtonMoveTogetherAndOnlyOneDrivesTheLight) {
    ch2test::TestLevel level(2, "c5test");
    auto [button, first, second, light] = platformRig(level, 1, true, 3);
    EXPECT_EQ(second->leftLimit, 70);
    push(*button, true);
    run(level, 70);
    EXPECT_NEAR(first->sprite->x(), 360, 1);
    EXPECT_NEAR(second->sprite->x(), 630, 1) << "the other runs out leftwards";
    push(*button, false);
    // Forty frames lie between the two delays: the first platform's 1 s is over after 30, the
    // second's 3 s lasts for 90.
    run(level, 40);
    EXPECT_GT(second->delay, 0) << "still held";
    EXPECT_EQ(light->currentFrame(), Button::LIGHT_OFF) << "the first's delay is over: the light with it";
}

TEST_F(Chapter2Machines, AShuttleLeavesItsArtsEndAtOncePausesAtTheOtherAndComesBackSilently) {
    ch2test::TestLevel level(2, "c5test");
    // No button is passed, and that makes this a shuttle: it runs by itself, and the delay of 1 s
    // becomes its pause at each end.
    auto* shuttle = level.CreatePlatform(place(level, "plat1", 300, -200, 0, "Hide80"), 1, 0, nullptr, 1);
    EXPECT_EQ(shuttle->soundStart, 350);
    run(level, 2);
    EXPECT_GT(shuttle->sprite->x(), 300.5) << "no pause at the start";
    // The delay is zero while the shuttle moves, so its first positive value marks the arrival at
    // the far end, 300 + 70 = 370.
    runUntil(level, [&] { return shuttle->delay > 0; }, 90);
    EXPECT_NEAR(shuttle->sprite->x(), 370, 1.5);
    int paused = 0;
    while (shuttle->delay > 0 && paused < 100) run(level, 1), ++paused;
    EXPECT_NEAR(paused, 30, 2);
    run(level, 15);
    EXPECT_LT(shuttle->sprite->x(), 365) << "on its way back";
    runUntil(level, [&] { return shuttle->delay > 0; }, 90);
    EXPECT_NEAR(shuttle->sprite->x(), 300, 1.5);
    EXPECT_EQ(timesHeard("PlatSlide"), 0);
    EXPECT_FALSE(shuttle->channel);
}

TEST_F(Chapter2Machines, TheBallJumpsUpThroughAPlatformAndStandsOnIt) {
    ch2test::TestLevel level(2, "c5test");
    // Never pressed, it keeps the platform at its art's place. Without a button the platform would
    // be a shuttle and slide off over the ball.
    Button* idle = level.CreateButton(place(level, "button1", 600, -300, 0, "Button"), 1);
    level.CreatePlatform(place(level, "plat1", 160, -90, 0, "Hide80"), 1, 0, idle, 1);
    moveBall(level, 200, -20);
    run(level, 3);
    // Up is negative y. The ball must pass through the platform from below and then be stopped by
    // it on the way down.
    level.player->body()->setLinearVelocity({0, -12});
    run(level, 45);
    // The ball's centre ends 20 px above the platform's y of -90.
    EXPECT_NEAR(level.player->sprite->y(), -110, 2) << "standing on its top";
    EXPECT_EQ(level.player->condition, LiveObject::LAND);
}

// --- Under the game screen ---

namespace {
// Here the game builds and drops the levels, not the test, so the saw is put in through the static
// TestGame::build hook, and frames are run through the game screen. That brings pausing, resetting
// and leaving a level within reach.
class Chapter2GameMachines : public ch2test::Chapter2GameTest {
protected:
    pxtest::TempDir soundDir;
    std::unique_ptr<px::SoundEngine> engine;
    // Set by the build hook, and it points into the level built last. Once that level is dropped
    // the pointer must not be followed, so the tests keep the saw's channel instead.
    Blade* blade = nullptr;

    void SetUp() override {
        Chapter2GameTest::SetUp();
        std::filesystem::create_directories(soundDir.path() + "/sounds");
        for (const char* id : {"SawLoop", "Pause", "UnPause"})
            pxtest::writeToneWav(soundDir.path() + "/sounds/" + id + ".mp3", 1.0);
        engine = std::make_unique<px::SoundEngine>(px::SoundEngine::Options{&clock});
        app::SoundManager::reset();
        app::SoundManager::configure(engine.get(), &tweens, soundDir.path());
        app::SoundManager::getInstance().music = false;
        // The hook is static and captures this fixture, so TearDown clears it before anything
        // else. The far bounds keep the saw running one way, near the ball.
        ch2test::TestGame::build = [this](ch2test::TestLevel& level) {
            blade = level.CreateBlade(place(level, "saw1", "Saw", 300, -300), -2000, 3000, Blade::RIGHT);
        };
    }
    void TearDown() override {
        ch2test::TestGame::build = {};
        // The base ends before the sound engine, unlike in Chapter2Machines. The game and its
        // level outlive the test body here, so the manager and engine are kept until the base has
        // finished.
        Chapter2GameTest::TearDown();
        app::SoundManager::reset();
        engine.reset();
    }
};
} // namespace

TEST_F(Chapter2GameMachines, PausingSilencesTheSawsResumingLetsThemHumAgainAndARebuildStopsThem) {
    {
        px::LogCapture quiet;  // no music here
        start(2);
    }
    frames(2);
    ASSERT_TRUE(blade && blade->channel);
    // Kept so that the stopped channel can be asked about later, and compared with the one that
    // replaces it.
    const std::shared_ptr<px::Channel> before = blade->channel;
    game().Pause();
    EXPECT_FALSE(blade->channel);
    EXPECT_FALSE(before->playing()) << "silent under the pause menu";
    frames(3);
    EXPECT_FALSE(blade->channel) << "no update, no loop";
    // The same call that paused the game resumes it.
    game().Pause();
    frames(1);
    ASSERT_TRUE(blade->channel) << "its own rule starts it again";
    EXPECT_NE(blade->channel, before);
    EXPECT_NEAR(blade->channel->position(), 0, 1) << "from the beginning";

    const std::shared_ptr<px::Channel> old = blade->channel;
    game().Reset();
    EXPECT_FALSE(old->playing()) << "gone with the level it hummed in";
}

// Leaving through the pause menu, winning and a loss's rebuild each drop the
// old level: none of them leaves its saw humming.
TEST_F(Chapter2GameMachines, EveryWayOutOfALevelStopsItsSawSound) {
    struct Way {
        const char* name;
        std::function<void(chapter1::Game&)> leave;
    };
    const Way ways[] = {
        {"the pause menu's main menu",
         [](chapter1::Game& g) {
             // The game is paused first so that the menu is up, then its handler is called
             // directly with a click made for the purpose.
             g.Pause();
             px::Event click(px::EventType::Click);
             g.pauseMenu->mainMenuClick(click);
         }},
        {"a win", [](chapter1::Game& g) { g.WinLevel(); }},
        {"a loss", [](chapter1::Game& g) {
             g.level->status = chapter1::Level::LOSE;
             // A lost level waits out its delay before it is rebuilt. The six frames run below,
             // 0.2 s, are enough to get past 0.1 s.
             g.level->delay = 0.1;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        {
            px::LogCapture quiet;  // no music here
            start(2);
        }
        frames(2);
        ASSERT_TRUE(blade && blade->channel);
        // Taken before leaving, because afterwards the blade may belong to a dropped level or to
        // its rebuilt successor.
        const std::shared_ptr<px::Channel> hum = blade->channel;
        {
            px::LogCapture quiet;
            way.leave(game());
            frames(6);
        }
        EXPECT_FALSE(hum->playing());
    }
}

TEST_F(Chapter2Machines, ADoorOnAHoldButtonWithoutADelaySinksAtOnceWhenLetGo) {
    ch2test::TestLevel level(2, "c5test");
    auto [button, door, light] = doorRig(level, 0);
    push(*button, true);
    runUntil(level, [&, door = door] { return door->Opening() > 0.99; }, 90);
    push(*button, false);
    // With no delay there is no hold to wait through. The motor going off is the moment the door
    // starts to sink, and the closing sound starts from its place then.
    runUntil(level, [&, door = door] { return !door->joint->motorEnabled(); });
    EXPECT_NEAR(playFrom(door->channel), chapter2::Door::SOUND_LENGTH * (1 - door->Opening()), 1) << "its closing sound";
    run(level, 60);
    EXPECT_NEAR(door->sprite->y(), -40, 1) << "shut, not left up on its motor";
}
