// The enemy boxes: patrols and turns, looking around, the charging box's
// sight and charge, stomps and side hits, points and sounds of every death,
// the sight probe, deaths inside walks, the achievement hooks, and a long
// random play among them.
#include "GameFixture.h"

#include <cmath>
#include <random>

#include "app/RootClasses.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "chapter1/GameObjects/Water.h"
#include "engine/display/Stage.h"
#include "engine/physics/BuoyancyController.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/World.h"

using namespace chapter1;
using ch1test::TestGame;
using ch1test::TestLevel;

namespace {

// y grows downward, so higher things have smaller values. A box's half side is 17.75 px, so its
// outline starts a quarter pixel clear of y 0.
constexpr double kRest = -18.0;  // a box's centre resting on the flat ground, px

class Enemies : public ch1test::Chapter1Test {
protected:
    // Clips advance only through this stage, so a level whose art has to play must have its clip
    // added here, as flat() does. A level built directly in a test is driven with run() instead.
    std::shared_ptr<px::Stage> stage = px::Stage::create();

    // Several tests call this again between their cases. They then expect a sound to be heard
    // exactly once per case, so each new case has to start with an empty list of sounds.
    void SetUp() override {
        Chapter1Test::SetUp();
        app::registerRootClasses(art.classes());  // the box clip's frame scripts
    }
    std::unique_ptr<TestLevel> flat() {
        auto level = std::make_unique<TestLevel>(1, "flat");
        stage->addChild(level->clip);
        return level;
    }
    // Frames of play as the game screen runs them: the clips advance, then the level.
    void play(Level& level, int frames) {
        // The order matters for the frame counts below. A clip started by an update is still on
        // its first pose when a test reads it, and advances only on the next round.
        for (int i = 0; i < frames; ++i) {
            stage->frame();
            level.Update();
        }
    }
    // x1 and x2 are the patrol bounds in px. The result is null when the factory refuses the box
    // because of the checkpoint, so tests that can meet that case check it before use.
    static RollBox* rollBox(Level& level, double x, double x1, double x2, int phase = Enemy::RIGHT,
                            const std::string& name = "rollBox", double y = kRest) {
        return level.CreateRollBox(place(level, name, x, y, 0, "RollBox"), x1, x2, phase);
    }
    static TaranBox* taranBox(Level& level, double x, double x1, double x2, int phase = Enemy::RIGHT,
                              const std::string& name = "taranBox", double y = kRest) {
        return level.CreateTaranBox(place(level, name, x, y, 0, "TaranBox"), x1, x2, phase);
    }
    // Holds the ball in the air at (x, y) px as the next step ends, still.
    static void holdBall(Level& level, double x, double y) {
        // The step adds gravity to the speed first and then moves by that speed, so a body at rest
        // drops g·dt² in one step, not half of it. Starting that much higher makes the ball end
        // the step exactly at y.
        const double fall = Level::GRAVITY * Level::TIMESTEP * Level::TIMESTEP;  // m in one step from rest
        level.player->body()->setTransform({x / Level::PTM, y / Level::PTM - fall}, 0);
        // Without this the fall speed would build up over repeated calls, and the one-step
        // correction above would no longer be enough.
        level.player->body()->setLinearVelocity({0, 0});
    }
    static double xOf(const GameObject& o) { return o.sprite->x(); }
    static px::MovieClipPtr helmetOf(const GameObject& o) { return o.sprite->getChild<px::MovieClip>("helmet"); }
};

} // namespace

// --- Building ---

TEST_F(Enemies, TheFactoriesBuildBoxesOnTheirArtAndCullThoseBehindTheCheckpoint) {
    auto level = flat();
    RollBox* roll = rollBox(*level, 300, 200, 400);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->health, 10);
    EXPECT_EQ(roll->runPhase, Enemy::RIGHT);
    EXPECT_TRUE(roll->IsEnemy());
    // The art of both kinds carries a helmet clip. The rolling box hides it and the charging box
    // shows it.
    EXPECT_FALSE(helmetOf(*roll)->visible());
    ASSERT_TRUE(roll->body());
    EXPECT_EQ(roll->body()->type(), px::BodyType::Dynamic);
    EXPECT_EQ(roll->body()->userPointer<GameObject>(), roll);
    EXPECT_DOUBLE_EQ(roll->body()->firstFixture()->friction(), 0.5);
    // The 35.5 px square with its corners cut (1243.16 px²), density 1.
    EXPECT_NEAR(roll->body()->mass() * 900, 1243.16, 0.5);

    TaranBox* taran = taranBox(*level, 600, 500, 700);
    ASSERT_TRUE(taran);
    EXPECT_EQ(taran->health, 20);
    EXPECT_TRUE(helmetOf(*taran)->visible());
    EXPECT_FALSE(taran->taran());
    ASSERT_TRUE(taran->view);
    EXPECT_EQ(taran->view->type(), px::BodyType::Kinematic);
    // The sight probe is a body of its own that starts without any fixture; the segment is added
    // when the box looks at the ball. With the body at the origin and unturned, fixture
    // coordinates are world coordinates.
    EXPECT_TRUE(taran->view->fixtures().empty());
    EXPECT_EQ(taran->view->position(), (px::Vec2{0, 0}));
    // These keep the bounds as given. x1 and x2 are the working copies, which a charge or a level
    // rule may move and which are later restored from here.
    EXPECT_EQ(taran->x1_base, 500);
    EXPECT_EQ(taran->x2_base, 700);

    // The factories' default start phase runs right.
    auto s = place(*level, "plain", 900, kRest, 0, "RollBox");
    EXPECT_EQ(level->CreateRollBox(s, 800, 1000)->runPhase, Enemy::RIGHT);

    // Art without a helmet makes a bare box, with one line on stderr.
    px::LogCapture log;
    RollBox* bare = rollBox(*level, 1200, 1100, 1300, Enemy::RIGHT, "bare");
    // Proper art must log nothing, so the helmet line found below can only come from the odd box.
    EXPECT_EQ(log.lines().size(), 0u);
    auto ballArt = place(*level, "odd", 1500, -20);
    RollBox* odd = level->CreateRollBox(ballArt, 1400, 1600);
    ASSERT_TRUE(odd);
    EXPECT_TRUE(log.contains("helmet"));
    // A box without a helmet must also get through its death, and its neighbour is not touched by
    // it.
    odd->Kill();
    EXPECT_TRUE(bare->alive);
}

// The limit includes the checkpoint itself. With the checkpoint at x 500, a box at 500 is refused
// and one at 501 is built.
TEST_F(Enemies, BoxesAtOrLeftOfTheCheckpointReachedAreNotBuilt) {
    Level::checkPoint = 1;
    TestLevel level(1, "flat", [](TestLevel& l) { l.CreateCheckPoint({500, -20}); });
    EXPECT_EQ(rollBox(level, 500, 0, 900, Enemy::RIGHT, "atIt"), nullptr);
    EXPECT_EQ(taranBox(level, 200, 0, 900, Enemy::RIGHT, "leftOfIt"), nullptr);
    // Refusing a box also means its sprite is not left on the level's clip, where it would stand
    // as a lifeless picture.
    EXPECT_FALSE(level.clip->getChildByName("atIt"));
    EXPECT_FALSE(level.clip->getChildByName("leftOfIt"));
    EXPECT_TRUE(rollBox(level, 501, 0, 900));
    EXPECT_TRUE(taranBox(level, 700, 0, 900));
}

// --- Patrols ---

TEST_F(Enemies, ARollingBoxPatrolsBetweenItsBoundsAndItsDriveTurnsAFrameAfterIt) {
    auto level = flat();
    RollBox* box = rollBox(*level, 300, 250, 400);
    int turns = 0;
    // The extremes start far outside the range, so the first frame replaces both of them.
    double lowest = 1e9, highest = -1e9;
    for (int frame = 0; frame < 1200; ++frame) {
        const int before = box->runPhase;
        play(*level, 1);
        lowest = std::min(lowest, xOf(*box));
        highest = std::max(highest, xOf(*box));
        if (box->runPhase == before) continue;
        ++turns;
        SCOPED_TRACE(turns);
        // It turned where its bound lies behind it...
        if (box->runPhase == Enemy::LEFT) EXPECT_GT(xOf(*box), 400);
        else EXPECT_LT(xOf(*box), 250);
        // ...but the inputs of this update still drive the old way,
        EXPECT_EQ(box->Right, before == Enemy::RIGHT);
        EXPECT_EQ(box->Left, before == Enemy::LEFT);
        // and the next update drives with them once more before it sets the new ones.
        play(*level, 1);
        EXPECT_EQ(box->Right, box->runPhase == Enemy::RIGHT);
        EXPECT_EQ(box->Left, box->runPhase == Enemy::LEFT);
    }
    EXPECT_GE(turns, 4);
    // The box passes its bound before it turns, the old drive lasts a little longer and its
    // momentum carries it on. The 40 px leave room for that overshoot, but not for a box that runs
    // away.
    EXPECT_GT(lowest, 250 - 40);
    EXPECT_LT(highest, 400 + 40);
}

TEST_F(Enemies, ABoxTurnsAtAWallAndAtSteepGroundAheadButNotAtThePlayer) {
    {
        auto level = flat();
        staticBox(*level, 420, -200, 460, 0);
        // The bounds are far off on both sides, so only the wall can turn the box. The same holds
        // for the slopes and the ball below.
        RollBox* box = rollBox(*level, 360, -1000, 1000);
        bool stacked = false;
        for (int i = 0; i < 300 && box->runPhase == Enemy::RIGHT; ++i) {
            play(*level, 1);
            // This is overwritten on every frame and the loop stops at the turn, so the value left
            // over belongs to the very frame on which the box turned.
            stacked = box->stackRight;
        }
        EXPECT_EQ(box->runPhase, Enemy::LEFT);
        EXPECT_TRUE(stacked);
        EXPECT_LT(xOf(*box), 420);
    }
    struct Case { double degrees; int phase; bool turns; };
    // A slope rising to the right: above 45 degrees it turns a box heading up it.
    const Case cases[] = {{60, Enemy::RIGHT, true}, {60, Enemy::LEFT, false}, {30, Enemy::RIGHT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        SCOPED_TRACE(c.phase);
        auto level = flat();
        const double r = c.degrees * M_PI / 180;
        // The slope's top face is the body's local y 0, so it passes through (600, -200). The
        // negative angle lifts its right end.
        level->CreateBody({600, -200}, -c.degrees, px::BodyType::Static, {0, 0.4, 0}, false,
                          GeomInfo::Box(-300, 0, 300, 40));
        // The box starts 18.5 px from the face along its normal, turned like the slope. At 30
        // degrees that puts its centre 9.25 px left of and about 16 px above (600, -200).
        RollBox* box = level->CreateRollBox(
            place(*level, "onSlope", 600 - 18.5 * std::sin(r), -200 - 18.5 * std::cos(r), -c.degrees, "RollBox"),
            -1000, 2000, c.phase);
        play(*level, 4);
        EXPECT_EQ(box->runPhase != c.phase, c.turns);
    }
    {
        // Pressed against the ball, which it hurts, it keeps its heading.
        auto level = flat();
        // 37.5 px is just under the box's half side of 17.75 plus the 19.85 px at which the ball
        // touches, so the two are in contact from the start.
        RollBox* box = rollBox(*level, -37.5, -1000, 1000);
        play(*level, 15);
        // The lost health proves that they really touched. Without it the two checks below could
        // pass for a box that never met the ball.
        EXPECT_LT(level->player->health, 30);
        EXPECT_FALSE(box->stackRight);
        EXPECT_EQ(box->runPhase, Enemy::RIGHT);
    }
}

TEST_F(Enemies, AStandingBoxLooksAroundAtOnceAndAgainFiveSecondsAfterTheLastStart) {
    auto level = flat();
    // The bounds mean nothing to a standing box: with both at 0 and the box at 300 it would
    // otherwise set off to the left.
    RollBox* box = rollBox(*level, 300, 0, 0, Enemy::STANDING);
    play(*level, 1);
    EXPECT_EQ(box->sprite->currentLabel(), "look_around");
    EXPECT_DOUBLE_EQ(box->lookAroundPause, RollBox::LOOK_AROUND_PAUSE);
    play(*level, 90);
    EXPECT_EQ(box->sprite->currentLabel(), "look_around");  // it loops
    EXPECT_TRUE(box->sprite->isPlaying());

    // The looking around loops, so a second start could not be told from the first. Another clip
    // has to take its place to make the restart visible.
    box->sprite->gotoAndPlay("pine");  // something else plays; it ends on the base pose
    int restartedAt = 0;
    // Frames 1 to 91 are already played, so the count goes on at 92. If the clip never restarts,
    // restartedAt stays 0 and fails the lower limit below.
    for (int frame = 92; frame <= 200 && !restartedAt; ++frame) {
        play(*level, 1);
        if (box->sprite->currentLabel() == "look_around") restartedAt = frame;
    }
    // At 30 frames a second the five seconds are 150 frames: started on frame 1, due on frame 151.
    // One more frame is allowed for rounding in the countdown.
    EXPECT_GE(restartedAt, 151);  // 5 s after the start on frame 1
    EXPECT_LE(restartedAt, 152);
    EXPECT_NEAR(xOf(*box), 300, 2);  // never patrols
    EXPECT_FALSE(box->Left || box->Right);

    box->runPhase = Enemy::RIGHT;  // moving again, it stops looking around
    play(*level, 1);
    EXPECT_EQ(box->sprite->currentLabel(), "base");
}

// --- The charging box ---

TEST_F(Enemies, AChargingBoxChargesOnTheSecondFrameItSeesTheBallInRangeAndFacingIt) {
    struct Case {
        const char* what;
        double ballRight;  // px right of the box
        double ballAbove;  // px above it
        int phase;
        bool charges;
    };
    // The rows close in on the limits from both sides: 600 px away is seen and 640 is not, 30 px
    // of height either way is accepted and 41 is not. The facing rows repeat a place that does
    // charge and change only the phase.
    const Case cases[] = {
        {"600 px left, 30 px higher, facing it", -600, 30, Enemy::LEFT, true},
        {"600 px right, 30 px lower, facing it", 600, -30, Enemy::RIGHT, true},
        {"41 px higher", -600, 41, Enemy::LEFT, false},
        {"facing away", -600, 30, Enemy::RIGHT, false},
        {"standing", -600, 30, Enemy::STANDING, false},
        {"out of range", -640, 0, Enemy::LEFT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        auto level = flat();
        TaranBox* box = taranBox(*level, 700, 0, 1400, Enemy::STANDING);
        box->control = false;  // it faces its way but stays where it is
        play(*level, 20);      // settled, the ball rolling about far away
        box->runPhase = c.phase;
        // Taken after the box has settled, so the offsets in the table count from where it really
        // rests and not from where it was placed.
        const double bx = xOf(*box), by = box->sprite->y();
        int chargedAt = 0;
        // The loop stops at the first charge. A box that charges must do so on frame 2, neither
        // earlier nor later, and one that must not has 60 frames in which to go wrong.
        for (int frame = 1; frame <= 60 && !chargedAt; ++frame) {
            holdBall(*level, bx + c.ballRight, by - c.ballAbove);
            play(*level, 1);
            if (box->taran()) chargedAt = frame;
        }
        EXPECT_EQ(chargedAt, c.charges ? 2 : 0);
        if (!c.charges) continue;
        EXPECT_TRUE(box->IsCharging());
        EXPECT_EQ(box->sprite->currentLabel(), "angry");
        EXPECT_EQ(timesHeard("BoxGrrr"), 1);
        EXPECT_DOUBLE_EQ(box->LAND_MAX_VEL, 11.3);
        // During a charge the patrol bounds move in by 50 px at each end: 0 becomes 50 and 1400
        // becomes 1350. The fast box thus meets its turn test earlier.
        EXPECT_DOUBLE_EQ(box->x1, 50);
        EXPECT_DOUBLE_EQ(box->x2, 1350);
        // Let go, it rushes at the ball.
        box->control = true;
        // The patrol speed limit is 1.5, so passing 3.0 can only come from the charge. The ball
        // stays at its fixed place: even at 11.3 m/s the box covers about 340 px in these 30
        // frames and does not reach it.
        double fastest = 0;
        for (int i = 0; i < 30; ++i) {
            holdBall(*level, bx + c.ballRight, by - c.ballAbove);
            play(*level, 1);
            fastest = std::max(fastest, std::abs(box->body()->linearVelocity().x));
        }
        EXPECT_GT(fastest, 3.0);
        EXPECT_EQ(timesHeard("BoxGrrr"), 1);  // seeing it again changes nothing
    }
}

TEST_F(Enemies, AChargeEndsAtATurnAndNeverComesAgainOnceTheHelmetIsOff) {
    auto level = flat();
    TaranBox* box = taranBox(*level, 700, 0, 1400, Enemy::LEFT);
    box->control = false;
    // Keeps the ball 300 px to the left of the box and slightly higher, well inside its sight, and
    // returns on how many of the frames the box was charging.
    const auto watch = [&](int frames) {
        int charged = 0;
        for (int i = 0; i < frames; ++i) {
            holdBall(*level, xOf(*box) - 300, box->sprite->y() - 10);
            play(*level, 1);
            charged += box->taran();
        }
        return charged;
    };
    EXPECT_GT(watch(5), 0);
    box->ChangeDirection();
    EXPECT_FALSE(box->taran());
    EXPECT_EQ(box->sprite->currentLabel(), "base");
    // The ball is still on the left while the box now heads right, so facing alone prevents the
    // charge here.
    EXPECT_EQ(watch(30), 0);  // it faces away now
    EXPECT_DOUBLE_EQ(box->x1, box->x1_base);
    EXPECT_DOUBLE_EQ(box->LAND_MAX_VEL, 1.5);

    // Turned back with its helmet still on, it charges again. This shows that a turn only ends a
    // charge, and that the lasting ban below comes from losing the helmet.
    box->runPhase = Enemy::LEFT;
    EXPECT_GT(watch(5), 0);
    box->WasKicked();  // a stomp knocks the helmet off and ends the charge
    EXPECT_FALSE(box->taran());
    EXPECT_EQ(box->health, 10);
    EXPECT_TRUE(heard("BoxHelmet"));
    EXPECT_EQ(helmetOf(*box)->currentLabel(), "destroy");
    EXPECT_TRUE(helmetOf(*box)->isPlaying());
    EXPECT_EQ(box->sprite->currentLabel(), "pine");
    // Knocking off the helmet pays 200 at once, half of the 400 that the whole box is worth.
    EXPECT_EQ(level->scoreBeforeCheckpoint, 200);
    sounds.clear();
    // The ball is held just where it set off a charge twice before, and for far longer, so the
    // missing helmet is what makes the difference.
    EXPECT_EQ(watch(60), 0);
    EXPECT_FALSE(heard("BoxGrrr"));
}

TEST_F(Enemies, ALevelRuleMovesTheNextTurnTestsBoundAndTheBoxPutsItBack) {
    auto level = flat();
    TaranBox* box = taranBox(*level, 700, 0, 1400, Enemy::LEFT);
    box->control = false;
    play(*level, 10);
    // The box stands near 700 and heads left, so a left bound of 750 already lies behind it and
    // the next turn test sends it right. That same update restores x1 to the 0 it was built with,
    // so a level rule has to set the bound again each time it wants it.
    box->x1 = 750;  // as a level rule does after the objects' updates
    play(*level, 1);
    EXPECT_EQ(box->runPhase, Enemy::RIGHT);
    EXPECT_DOUBLE_EQ(box->x1, 0);
}

// --- Stomps and side hits ---

TEST_F(Enemies, ABallExactlyTwentyPixelsAboveABoxsCentreStompsItAndOnePixelLowerIsHit) {
    // How far right of the box's centre the ball touches its upper right corner.
    const auto touchingRight = [](double above) {
        // The box's upper right outline relative to its centre: the end of the top edge, the cut
        // corner and the right side.
        const std::vector<px::Point> outline = {{12.25, -17.75}, {16.95, -16.95}, {17.75, -11.95}, {17.75, 11.95}};
        const auto distance = [&](double x) {
            double best = 1e9;
            for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
                const px::Point a = outline[i], b = outline[i + 1];
                // The ball's centre is projected onto the segment as a fraction of its length. The
                // clamp keeps the nearest point on the segment, and past either end it picks that
                // end.
                const double t = std::clamp(((x - a.x) * (b.x - a.x) + (-above - a.y) * (b.y - a.y)) /
                                                ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)),
                                            0.0, 1.0);
                best = std::min(best, std::hypot(x - a.x - t * (b.x - a.x), -above - a.y - t * (b.y - a.y)));
            }
            return best;
        };
        double lo = 17.75, hi = 40;
        // Bisection: lo always touches the outline and hi never does, and the middle replaces
        // whichever side it agrees with. Sixty halvings use up the precision of a double. For a
        // ball 20 px above the centre the result is about 36.6 px.
        for (int i = 0; i < 60; ++i) (distance((lo + hi) / 2) < 19.85 ? lo : hi) = (lo + hi) / 2;
        return lo;
    };
    struct Case { double above; bool stomp; };
    const Case cases[] = {{20, true}, {19, false}, {21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        SetUp();
        auto level = flat();
        // The box hangs in the air like the ball, so both fall alike during the step and their
        // difference in height, which decides between stomp and hit, stays as set.
        RollBox* box = rollBox(*level, 300, 0, 1000, Enemy::STANDING, "box", -300);
        Player& ball = *level->player;
        ball.body()->setTransform(Level::CTV(300 + touchingRight(c.above), -300 - c.above), 0);
        play(*level, 1);
        if (c.stomp) {
            EXPECT_FALSE(box->alive);
            EXPECT_FALSE(box->body());
            EXPECT_EQ(timesHeard("BoxBoom"), 1);
            EXPECT_EQ(level->scoreBeforeCheckpoint, RollBox::SCORE);
            EXPECT_EQ(ball.health, 30);
            EXPECT_NEAR(ball.body()->linearVelocity().y, -8, 0.6);
        } else {
            EXPECT_TRUE(box->alive);
            EXPECT_EQ(ball.health, 20);
            // The direction is the side on which the ball stands, 1 for the right. The ball is
            // thrown that way and the box the other way.
            EXPECT_EQ(ball.kickDirection, 1);
            // Knocked back away from the ball, which is on its right.
            EXPECT_NEAR(box->body()->linearVelocity().x, -Enemy::KNOCK_BACK_VEL, 0.6);
            EXPECT_GT(box->kickAgainPause, 0.4);
            EXPECT_EQ(box->runPhase, Enemy::STANDING);
            EXPECT_EQ(level->scoreBeforeCheckpoint, 0);
        }
    }
}

TEST_F(Enemies, OneFallStompsTwoBoxesAndTheContactScanSurvivesTheirDeaths) {
    auto level = flat();
    // The centres are 36.2 px apart, which leaves 0.7 px between the two boxes. A ball midway and
    // 36.75 px higher is about 19.83 px from both cut corners, just under the touching distance of
    // 19.85, so one step finds both contacts.
    RollBox* left = rollBox(*level, 281.9, 0, 1000, Enemy::STANDING, "left", -300);
    TaranBox* right = taranBox(*level, 318.1, 0, 1000, Enemy::STANDING, "right", -300);
    right->health = 10;  // its helmet already off
    level->player->body()->setTransform(Level::CTV(300, -336.75), 0);
    play(*level, 1);
    EXPECT_FALSE(left->alive);
    EXPECT_FALSE(right->alive);
    EXPECT_EQ(timesHeard("BoxBoom"), 2);
    // 200 for each box. The helmet was taken away by setting the health and not by a stomp, so its
    // 200 points were never paid.
    EXPECT_EQ(level->scoreBeforeCheckpoint, 400);
    // The deaths removed two bodies in the middle of the contact scan; a few more frames show that
    // nothing still refers to them.
    play(*level, 5);
}

// --- Deaths ---

TEST_F(Enemies, EveryDeathEarnsItsPointsOncePlaysItsSoundAndTakesTheSightProbe) {
    enum Kind { Roll, Taran };
    // The causes are called in order through the base class, so each box runs its own overrides.
    // The points are the total after the last one: a helmeted box brings 400 whether it dies in
    // one blow or loses the helmet first, as 200 + 200.
    struct Case {
        const char* what;
        Kind kind;
        std::vector<void (LiveObject::*)()> causes;
        int points;
        const char* sound;
        const char* label;
        // A stomped or crushed box loses its body at once. A drowned or fallen one keeps it, since
        // its sprite goes on moving with it.
        bool bodyStays;
    };
    const Case cases[] = {
        {"rolling box stomped", Roll, {&LiveObject::WasKicked}, 200, "BoxBoom", "die", false},
        {"rolling box crushed", Roll, {&LiveObject::Crush}, 200, "BoxBoom", "die", false},
        {"rolling box drowned", Roll, {&LiveObject::Drawn}, 200, "BoxDrown", "water", true},
        {"rolling box fallen", Roll, {&LiveObject::Fall}, 200, "BoxFall", "base", true},
        {"charging box crushed with its helmet on", Taran, {&LiveObject::Crush}, 400, "BoxBoom", "die", false},
        {"charging box drowned with its helmet on", Taran, {&LiveObject::Drawn}, 400, "BoxDrown", "water", true},
        {"charging box fallen with its helmet on", Taran, {&LiveObject::Fall}, 400, "BoxFall", "base", true},
        {"charging box stomped twice", Taran, {&LiveObject::WasKicked, &LiveObject::WasKicked}, 400, "BoxBoom",
         "die", false},
        {"charging box stomped, then crushed", Taran, {&LiveObject::WasKicked, &LiveObject::Crush}, 400, "BoxBoom",
         "die", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto level = flat();
        RollBox* box = c.kind == Roll ? rollBox(*level, 300, 0, 1000) : taranBox(*level, 300, 0, 1000);
        auto* taran = dynamic_cast<TaranBox*>(box);
        // Kept here because death clears the box's own pointer, and the test still has to ask
        // whether the body itself was given up.
        px::Body* probe = taran ? taran->view : nullptr;
        for (auto cause : c.causes) (box->*cause)();
        EXPECT_FALSE(box->alive);
        EXPECT_EQ(level->scoreBeforeCheckpoint, c.points);
        EXPECT_EQ(timesHeard(c.sound), 1);
        EXPECT_EQ(box->sprite->currentLabel(), c.label);
        EXPECT_EQ(box->body() != nullptr, c.bodyStays);
        if (taran) {
            EXPECT_FALSE(taran->view);
            EXPECT_TRUE(probe->isGone());
            if (!c.bodyStays) {
                EXPECT_FALSE(helmetOf(*taran)->visible());
            }
        }
        // Whatever comes after finds it dead.
        const std::size_t heardSoFar = sounds.size();
        // A dead box must ignore every further cause, or a crate landing on it in a later frame
        // would pay its points and play its sound twice.
        box->Kill();
        box->Crush();
        box->Drawn();
        box->Fall();
        box->Die();
        EXPECT_EQ(sounds.size(), heardSoFar);
        EXPECT_EQ(level->scoreBeforeCheckpoint, c.points);
        play(*level, 3);
    }
}

TEST_F(Enemies, BoxesAreCrushedDrownedAndFallenByTheWorld) {
    {
        auto level = flat();
        RollBox* roll = rollBox(*level, 300, 0, 1000, Enemy::STANDING);
        TaranBox* taran = taranBox(*level, 600, 0, 1000, Enemy::STANDING);
        // Each crate's underside starts at y -40 and the boxes' tops are near -35.75, so the
        // crates drop about 4 px before they land.
        for (double x : {300, 600})
            level->CreateBody({x, -90}, 0, px::BodyType::Dynamic, {50, 0.4, 0}, false, GeomInfo::Box(-50, -50, 50, 50));
        play(*level, 30);
        EXPECT_FALSE(roll->alive);
        EXPECT_FALSE(taran->alive);
        EXPECT_EQ(timesHeard("BoxBoom"), 2);
        EXPECT_EQ(level->scoreBeforeCheckpoint, 200 + 400);
        EXPECT_FALSE(helmetOf(*taran)->visible());
    }
    {
        SetUp();
        TestLevel level(1, "pool");  // water x 200 to 500, surface at y 40
        level.CreateWater(level.Child("water1"));
        RollBox* box = rollBox(level, 350, 0, 1000, Enemy::STANDING, "diver", 20);
        run(level, 60);
        EXPECT_FALSE(box->alive);
        EXPECT_EQ(timesHeard("BoxDrown"), 1);
        EXPECT_FALSE(heard("WaterSplash"));  // creatures splash silently
        ASSERT_TRUE(box->body());
        EXPECT_EQ(box->sprite->currentLabel(), "water");
        EXPECT_TRUE(box->bubbles);
    }
    {
        SetUp();
        auto level = flat();
        // The zone spans y -200 to -100 and the box starts 60 px above it, so it has to fall in by
        // itself.
        level->CreatePrecipice({{{500, -200}, {700, -200}, {700, -100}, {500, -100}}});
        RollBox* box = rollBox(*level, 600, 0, 1000, Enemy::STANDING, "faller", -260);
        play(*level, 30);
        EXPECT_FALSE(box->alive);
        EXPECT_EQ(timesHeard("BoxFall"), 1);
        EXPECT_EQ(level->scoreBeforeCheckpoint, 200);
        EXPECT_GT(box->sprite->y(), -100);  // it keeps falling through the zone
    }
}

// The sight probe lies across water without being taken in or splashing.
TEST_F(Enemies, TheSightProbeIsNeverTakenIntoWater) {
    auto level = flat();
    TaranBox* box = taranBox(*level, 100, 0, 1000);
    // The water reaches above the ground between the box and the ball. Built
    // after the box, it looks at its contacts before the box renews its segment.
    Water* water = level->CreateWater(place(*level, "water1", 150, -40, 0, "Pool"));
    // The box must not rush off, or the segment would no longer lie across the water.
    box->control = false;
    // One step lets everything settle in, and the sounds are cleared after it so that only the
    // frames with the segment are judged.
    run(*level, 1);
    sounds.clear();
    for (int i = 0; i < 6; ++i) {
        holdBall(*level, 500, box->sprite->y() - 10);
        play(*level, 1);
    }
    // Both guards are needed: without a charge and a live segment, the checks on the water would
    // pass without having tested anything.
    ASSERT_TRUE(box->taran());  // the segment crossed the water for several frames
    ASSERT_TRUE(box->viewFixture);
    EXPECT_FALSE(water->bc->contains(box->view));
    EXPECT_FALSE(heard("WaterSplash"));
}

// A box killed by another object while the level walks its bodies is skipped
// there, and its probe goes with it.
TEST_F(Enemies, ABoxKilledDuringTheLevelsWalkIsSkipped) {
    // It has no sprite but does need a body, because the level finds the objects to update by
    // walking its bodies.
    struct Killer : GameObject {
        LiveObject* victim;
        int updates = 0;
        Killer(Level& level, LiveObject* v) : GameObject(nullptr), victim(v) {
            body(level.CreateBody({0, -300}, 0, px::BodyType::Static, {0, 0, 0}, true, GeomInfo::Circle(10)));
        }
        void Update() override {
            // The kill waits for the second update so that the box has been through one normal
            // walk first.
            if (++updates == 2) victim->Kill();
        }
    };
    struct Counted : TaranBox {
        using TaranBox::TaranBox;
        int updatesAfterDeath = 0;
        // The count comes before the base update, so even an update that returns early for a dead
        // box would be noticed.
        void Update() override {
            if (!alive) ++updatesAfterDeath;
            TaranBox::Update();
        }
    };
    auto level = flat();
    auto* box = level->Adopt(std::make_unique<Counted>(place(*level, "victim", 300, kRest, 0, "TaranBox"), 0, 1000,
                                                      Enemy::LEFT));
    level->Adopt(std::make_unique<Killer>(*level, box));  // newer: walked before the box
    // Counted with the killer, the box and the probe all in place. The killer stays, so exactly
    // two bodies must be missing afterwards.
    const std::size_t bodies = level->world->bodyCount();
    play(*level, 5);
    EXPECT_FALSE(box->alive);
    EXPECT_EQ(box->updatesAfterDeath, 0);
    EXPECT_EQ(level->world->bodyCount(), bodies - 2);  // the box and its probe
}

// --- The achievement hooks, through the game screen ---

namespace {

class EnemyHooks : public ch1test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        app::registerRootClasses(maps.classes());
    }
    // Builds a box in a running game. The name matters, since the achievements go by it; the wide
    // bounds and the standing phase keep the box where it was put.
    static RollBox* build(Level& level, bool charging, const std::string& name, double x, double y = kRest) {
        auto s = level.CreateArt(charging ? "TaranBox" : "RollBox");
        s->setName(name);
        s->setPosition(x, y);
        level.clip->addChild(s);
        if (charging) return level.CreateTaranBox(s, -1000, 3000, Enemy::STANDING);
        return level.CreateRollBox(s, -1000, 3000, Enemy::STANDING);
    }
    int achievementsHeard() const { return timesHeard("Achievement"); }
};

} // namespace

TEST_F(EnemyHooks, EachNamedBoxWinsItsAchievementOnceUnderItsConditionAndNotOtherwise) {
    enum Death { Kill, Crush, Drown, Fall };
    struct Case {
        const char* name;
        bool charging;
        double x;
        Death death;
        int wins;  // 0: none
    };
    // Rows differ in as little as possible: ach2 wins at 1966 but not at 1965, ach3 wants a
    // charging box and a crush, ach4 a fall and ach7 a crush. A box with an ordinary name wins
    // nothing.
    const Case cases[] = {
        {"ach2", false, 2000, Kill, 2},   {"ach2", false, 1966, Drown, 2}, {"ach2", false, 1965, Kill, 0},
        {"ach2", false, 2085, Fall, 0},   {"box", false, 2000, Kill, 0},   {"ach3", true, 500, Crush, 3},
        {"ach3", true, 500, Kill, 0},     {"ach3", false, 500, Crush, 0},  {"ach4", false, 500, Fall, 4},
        {"ach4", false, 500, Crush, 0},   {"ach7", false, 500, Crush, 7},  {"ach7", false, 500, Fall, 0},
    };
    Game& g = start(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(c.x)) + " by " + std::to_string(c.death));
        // One game serves all the cases, so what an earlier case won has to be wiped or the next
        // box would find it already won.
        for (auto& flag : record()["achievements"]) flag = 0;
        sounds.clear();
        // Two alike: the second one's event finds the achievement already won.
        for (int i = 0; i < 2; ++i) {
            RollBox* box = build(*g.level, c.charging, c.name, c.x);
            switch (c.death) {
            case Kill: box->Kill(); break;
            case Crush: box->Crush(); break;
            case Drown: box->Drawn(); break;
            case Fall: box->Fall(); break;
            }
        }
        // All sixteen are checked, so an achievement granted by mistake fails the case as well as
        // a missing one.
        for (int n = 1; n <= 16; ++n) EXPECT_EQ(won(n), n == c.wins) << n;
        EXPECT_EQ(achievementsHeard(), c.wins ? 1 : 0);
    }
}

TEST_F(EnemyHooks, DyingFromAChargingBoxsSideHitWinsGoredToDeath) {
    Game& g = start(1);
    // The cast is valid because build() makes a charging box when its second argument is true.
    auto* box = static_cast<TaranBox*>(build(*g.level, true, "taranBox", 360));
    box->runPhase = Enemy::LEFT;
    box->control = false;
    // A hit costs 10, so this leaves exactly enough health for one side hit to be fatal.
    g.level->player->health = 10;
    moveBall(*g.level, 100, -20);
    // The ball is in sight 260 px to the left, and the charge comes on the second frame of seeing
    // it; the third is a reserve.
    frames(3);
    ASSERT_TRUE(box->taran());
    // This puts the ball's edge right at the box's left side. It is only about 2 px higher than
    // the box's centre, far from the 20 px of a stomp, so the contact counts as a side hit.
    moveBall(*g.level, 360 - 37.9, -20);
    frames(1);
    EXPECT_FALSE(g.level->player->alive);
    EXPECT_TRUE(won(10));
}

// Two of each box among water, a gap, a crate and the ball, played with random
// keys for 3000 frames: deaths, losses and rebuilds come and go, nothing breaks.
TEST_F(EnemyHooks, TwoOfEachBoxSurviveThreeThousandFramesOfRandomPlay) {
    // The map and the build function have to be set before start(), which makes the level from
    // them.
    TestGame::map = "enemies";
    TestGame::build = [](TestLevel& l) {
        l.CreateWater(l.Child("water1"));
        l.CreatePrecipice({{{1200, 250}, {1350, 250}, {1350, 390}, {1200, 390}}});
        l.CreateSpriteBody(l.Child("box1"), px::BodyType::Dynamic, {0.2, 0.7, 0}, false,
                           GeomInfo::Box(-37.5, -37.5, 37.5, 37.5));
        l.CreateRollBox(l.Child("rollBox1"), -350, -100, Enemy::RIGHT);
        l.CreateRollBox(l.Child("rollBox2"), 550, 1100, Enemy::LEFT);
        l.CreateTaranBox(l.Child("taranBox1"), 550, 1150, Enemy::LEFT);
        l.CreateTaranBox(l.Child("taranBox2"), 1100, 1900, Enemy::STANDING);
    };
    Game& g = start(2);
    int enemies = 0;
    for (px::Body* b : g.level->world->bodies())
        if (auto* o = dynamic_cast<LiveObject*>(b->userPointer<GameObject>()); o && o->IsEnemy()) ++enemies;
    // Makes sure that all four boxes were really built, or the long run would test less than it
    // claims.
    EXPECT_EQ(enemies, 4);

    // The fixed seed makes a failure repeatable with the same standard library. The distribution
    // used below may give other numbers with another library, so the key presses can differ there.
    std::minstd_rand random(20240607);
    const int keys[] = {37, 39, 38};
    bool held[3] = {};
    int rebuilds = 0;
    auto clip = g.level->clip;
    for (int frame = 0; frame < 3000; ++frame) {
        // Every sixth frame each key has one chance in three to change between held and released:
        // 500 rounds, or about 167 changes per key over the run.
        if (frame % 6 == 0)
            for (int k = 0; k < 3; ++k)
                if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
                    held[k] = !held[k];
                    held[k] ? press(keys[k]) : release(keys[k]);
                }
        frames(1);
        // The game and level are fetched anew each time, because a rebuild replaces the level and
        // anything kept from the old one would be stale.
        ASSERT_TRUE(game() && game()->level) << "frame " << frame;
        if (game()->level->clip != clip) {
            ++rebuilds;
            clip = game()->level->clip;
        }
    }
    // The run must include at least one lost level, or rebuilding among live enemies would have
    // gone untested.
    EXPECT_GT(rebuilds, 0);
}
