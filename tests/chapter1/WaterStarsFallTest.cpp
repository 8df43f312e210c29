// Water, stars and fall zones.
#include "Chapter1Fixture.h"

#include <cmath>

#include "chapter1/GameObjects/Precipice.h"
#include "chapter1/GameObjects/Star.h"
#include "chapter1/GameObjects/Water.h"
#include "engine/physics/BuoyancyController.h"

using namespace chapter1;
using ch1test::TestCreature;
using ch1test::TestLevel;

namespace {

class WaterTest : public ch1test::Chapter1Test {
protected:
    // The pool's water spans x 200 to 500, its surface at y 40, 150 px deep.
    std::unique_ptr<TestLevel> pool() {
        auto level = std::make_unique<TestLevel>(1, "pool");
        water = level->CreateWater(level->Child("water1"));
        return level;
    }
    px::Body* crate(Level& level, const std::string& name, double x, double y, double density) {
        return level.CreateSpriteBody(place(level, name, x, y, 0, "Crate"), px::BodyType::Dynamic, {density, 0.4, 0},
                                      false, GeomInfo::Box(-20, -20, 20, 20));
    }
    Water* water = nullptr;
};

class StarTest : public ch1test::Chapter1Test {
protected:
    static std::vector<Star*> starsOf(Level& level) {
        std::vector<Star*> out;
        for (px::Body* b : level.world->bodies())
            if (auto* s = dynamic_cast<Star*>(b->userPointer<GameObject>())) out.push_back(s);
        std::reverse(out.begin(), out.end());
        return out;
    }
};

class FallZoneTest : public ch1test::Chapter1Test {};

} // namespace

TEST_F(WaterTest, BodiesInTheWaterAtTheStartFloatSilentlyAndLaterOnesSplashOnce) {
    auto level = pool();
    px::Body* floating = crate(*level, "box1", 300, 50, 0.35);
    run(*level, 1);
    EXPECT_TRUE(water->bc->contains(floating));
    EXPECT_FALSE(heard("WaterSplash"));

    px::Body* dropped = crate(*level, "box2", 430, -60, 0.35);
    run(*level, 60);
    EXPECT_TRUE(water->bc->contains(dropped));
    EXPECT_EQ(timesHeard("WaterSplash"), 1);
    // Half as dense as the water: it floats half under.
    EXPECT_NEAR(floating->position().y * 30, 40.0, 4.0);
    EXPECT_NEAR(dropped->position().y * 30, 40.0, 4.0);

    // Lifted out, it leaves; back in, it splashes again.
    dropped->setTransform(Level::CTV(430, -100), 0);
    run(*level, 1);
    EXPECT_FALSE(water->bc->contains(dropped));
    run(*level, 30);
    EXPECT_EQ(timesHeard("WaterSplash"), 2);
}

TEST_F(WaterTest, MutedArtCreaturesAndStaticBodiesMakeNoSplash) {
    auto level = pool();
    run(*level, 1);
    crate(*level, "box_mute_1", 300, -60, 0.35);
    TestCreature* diver = creature(*level, 400, -60, GeomInfo::Circle(40), 0.3);
    px::Body* post = staticBox(*level, 250, 100, 260, 120);
    px::Body* node = level->CreateBody({460, -60}, 0, px::BodyType::Dynamic, {1, 0, 0}, true,
                                       GeomInfo::Box(-15, -15, 15, 15));
    run(*level, 40);
    EXPECT_TRUE(water->bc->contains(diver->body()));
    EXPECT_FALSE(water->bc->contains(post));
    EXPECT_TRUE(water->bc->contains(node));  // a dynamic sensor floats like any other body
    EXPECT_EQ(timesHeard("WaterSplash"), 1);  // the rope node's
}

TEST_F(WaterTest, ACreatureDrownsTheFrameItsCentreSinksBelowTheSurface) {
    auto level = pool();
    TestCreature* light = creature(*level, 260, 32, GeomInfo::Circle(40), 0.2);  // laid on the surface
    TestCreature* heavy = creature(*level, 440, -40, GeomInfo::Circle(40), 1.0);
    int frames = 0;
    while (heavy->alive && frames++ < 90) {
        const double y = heavy->body()->position().y * 30;
        run(*level, 1);
        if (!heavy->alive) {
            EXPECT_GT(heavy->body()->position().y * 30, 40.0) << "was at " << y;
        }
    }
    EXPECT_EQ(heavy->drownings, 1);
    run(*level, 60);
    EXPECT_TRUE(light->alive);  // it floats with its centre above the surface
    EXPECT_LT(light->body()->position().y * 30, 40.0);
    EXPECT_EQ(heavy->drownings, 1);
    EXPECT_TRUE(water->bc->contains(heavy->body()));  // the drowned body stays in the water

    // The ball drowns like any creature and loses the level.
    level->player->body()->setTransform(Level::CTV(350, 60), 0);
    run(*level, 2);
    EXPECT_FALSE(level->player->alive);
    EXPECT_TRUE(heard("PlayerDrown"));
    EXPECT_EQ(level->status, Level::LOSE);
    EXPECT_DOUBLE_EQ(level->delay, 1.0);
}

TEST_F(WaterTest, WaterWithNothingBelowItsSurfaceHoldsNoWater) {
    TestLevel level(1, "flat");
    auto art = place(level, "water2", 0, 0, 0, "Bubbles");  // drawn above its origin line only
    px::LogCapture log;
    Water* w = level.CreateWater(art);
    EXPECT_EQ(w->body(), nullptr);
    EXPECT_TRUE(log.contains("holds no water"));
    run(level, 2);
}

TEST_F(StarTest, StarsAreTheArtsGoldStarsWorthAHundredEach) {
    TestLevel level(1, "stars");
    const auto stars = starsOf(level);
    ASSERT_EQ(stars.size(), 4u);
    for (Star* s : stars) {
        EXPECT_EQ(s->score, 100);
        EXPECT_EQ(s->body()->type(), px::BodyType::Static);
    }
}

TEST_F(StarTest, ATakenStarFliesToTheCounterAndOnlyThenScores) {
    TestLevel level(1, "stars");
    Star* star = starsOf(level).front();  // at x 100, on the ball's way
    hold(39);
    int frames = 0;
    while (!star->taken && frames++ < 60) run(level, 1);
    ASSERT_TRUE(star->taken);
    EXPECT_EQ(timesHeard("StarTake"), 1);
    EXPECT_EQ(level.scoreBeforeCheckpoint, 0);
    const px::Point start = spritePos(*star);
    double lastAlpha = 1;
    while (star->sprite->visible() && frames++ < 200) {
        run(level, 1);
        EXPECT_LE(star->sprite->alpha(), lastAlpha);
        lastAlpha = star->sprite->alpha();
    }
    EXPECT_FALSE(star->sprite->visible());
    EXPECT_EQ(level.scoreBeforeCheckpoint, 100);
    EXPECT_EQ(timesHeard("StarTake"), 1);  // touched again on its way, it is not taken twice
    EXPECT_LT(star->sprite->y(), start.y);
    // It ended where the counter shows: 50 px left of the view's right edge, 20 px below its top.
    const Camera& cam = *level.camera;
    EXPECT_NEAR(star->sprite->x(), cam.x() + 640 * (1 - cam.focusX()) - 50, 40);
    EXPECT_NEAR(star->sprite->y(), cam.y() - 220, 40);
    // Its body stays, hidden stars do nothing more.
    EXPECT_TRUE(star->body());
    run(level, 5);
    EXPECT_EQ(level.scoreBeforeCheckpoint, 100);
    letGo(39);
}

TEST_F(StarTest, AStarAlreadyAtTheCounterOrBeforeTheViewIsPlacedStaysFinite) {
    TestLevel level(1, "stars");
    Star* star = starsOf(level).back();
    // Before the camera's first update there is no view to fly to.
    star->taken = true;
    star->Update();
    EXPECT_TRUE(std::isfinite(star->sprite->x()) && std::isfinite(star->sprite->y()));
    EXPECT_EQ(star->doneWay, 0.0);
    run(level, 1);
    // Sitting exactly on the counter: no direction, no NaN, it arrives.
    const Camera& cam = *level.camera;
    star->sprite->setPosition(cam.x() + 640 * (1 - cam.focusX()) - 50, cam.y() - 220);
    star->doneWay = 0;
    star->Update();
    EXPECT_TRUE(std::isfinite(star->sprite->x()) && std::isfinite(star->sprite->y()));
    EXPECT_TRUE(std::isfinite(star->sprite->alpha()));
    EXPECT_FALSE(star->sprite->visible());
    EXPECT_EQ(level.scoreBeforeCheckpoint, 100);
}

TEST_F(FallZoneTest, EveryCreatureTouchingAFallZoneFallsOnce) {
    TestLevel level(1, "flat");
    level.CreatePrecipice({{{500, -200}, {700, -200}, {700, -100}, {500, -100}}});
    TestCreature* box = creature(level, 600, -260, GeomInfo::Box(-17, -17, 17, 17));
    level.player->body()->setTransform(Level::CTV(560, -230), 0);
    run(level, 30);
    EXPECT_EQ(box->falls, 1);
    EXPECT_FALSE(level.player->alive);
    EXPECT_EQ(timesHeard("PlayerFall"), 1);
    EXPECT_EQ(level.player->sprite->currentLabel(), "screw");
    EXPECT_EQ(level.status, Level::LOSE);
    EXPECT_DOUBLE_EQ(level.delay, 0.9);
    EXPECT_EQ(Player::fallTimes, 1);
    // Both keep falling through it (it is a sensor) with their bodies.
    EXPECT_GT(box->body()->position().y * 30, -100.0);
}
