// The level camera: interpolation between view points, the clamps, the
// level clip's placement, InView, the shake and leaving the stage.
#include <cmath>

#include "Share/Camera.h"
#include "ShellFixture.h"

using Share::Camera;

namespace {

// A level made of plain fields, so that a test can move the ball, the border or the frame between
// two updates.
struct Level final : Share::CameraLevel {
    std::shared_ptr<px::Sprite> ball = std::make_shared<px::Sprite>();
    double border = 0;
    px::Rect frameRect{0, 0, 2000, 600};
    const px::DisplayObject* playerSprite() const override { return ball.get(); }
    double leftBorder() const override { return border; }
    px::Rect frame() const override { return frameRect; }
};

// Focus is the share of the view's width that lies left of the camera point, and line is the level
// height to look at.
struct ViewPoint {
    double x, focus, line;
};

struct CameraFixture : shelltest::ShellFixture {
    std::unique_ptr<Level> level = std::make_unique<Level>();
    std::shared_ptr<px::Sprite> screen = std::make_shared<px::Sprite>();  // the game screen
    std::shared_ptr<px::Sprite> clip = std::make_shared<px::Sprite>();    // the level clip
    std::shared_ptr<Camera> camera;

    // The ball and the camera share the clip as parent, so their positions are in the same
    // coordinates. The root comes last, so the camera reaches the stage with its view points and
    // parents in place.
    void build(const std::vector<ViewPoint>& points) {
        camera = std::make_shared<Camera>(level.get());
        for (const ViewPoint& p : points) camera->SetViewPoint(p.x, p.focus, p.line);
        clip->addChild(level->ball);
        clip->addChild(camera);
        screen->addChild(clip);
        root->addChild(screen);
    }
    void ballAt(double x) { level->ball->setX(x); }
    // Where a level point shows in the game screen.
    px::Point shown(double x, double y) const { return clip->transform().apply({x, y}); }
};

TEST_F(CameraFixture, MeasuresTheViewFromItsArtWhenPlacedAndIsNeverShown) {
    build({{0, 0.5, 240}, {2000, 0.5, 240}});
    EXPECT_EQ(camera->camW(), 640);
    EXPECT_EQ(camera->camH(), 480);
    EXPECT_FALSE(camera->visible());
    EXPECT_FALSE(camera->mouseEnabled());
    // NaN marks that no update has run yet; placing the camera measures the view but interpolates
    // nothing.
    EXPECT_TRUE(std::isnan(camera->focusX()));
    EXPECT_TRUE(std::isnan(camera->levelY()));
}

TEST_F(CameraFixture, InterpolatesClampsAndPlacesTheLevelClip) {
    struct Case {
        const char* what;
        std::vector<ViewPoint> points;
        double border;
        px::Rect frame;
        double ball;
        double focus, line;  // expected interpolation
        double camX, camY;   // expected clamped point
    };
    const px::Rect wide{-10000, -10000, 20000, 20000};
    // The view is 640 wide. With focus 0.5 the camera must stay 320 right of the frame's left edge
    // or of the border, whichever is further: 800 + 320 = 1120. At the right edge the rest of the
    // view must fit, so x is at most 2000 - 640 * 0.74875 = 1520.8. A frame of 400 asks for at
    // least 320 and at most 80, and the right limit wins. The height is only held within the
    // frame.
    const Case cases[] = {
        {"between two points", {{0, 0.5, 240}, {1000, 0.3, 300}}, -10000, wide, 500, 0.4, 270, 500, 270},
        {"near the frame's left edge", {{0, 0.5, 240}, {2000, 0.5, 240}}, 0, {0, 0, 2000, 600}, 100, 0.5, 240,
         320, 240},
        {"at a checkpoint's left border", {{0, 0.5, 240}, {2000, 0.5, 240}}, 800, {0, 0, 2000, 600}, 850, 0.5,
         240, 1120, 240},
        {"near the frame's right edge", {{0, 0.5, 240}, {2000, 0.25, 240}}, 0, {0, 0, 2000, 600}, 1990, 0.25125,
         240, 2000 - 640 * (1 - 0.25125), 240},
        {"a frame narrower than the view", {{0, 0.5, 240}, {400, 0.5, 240}}, 0, {0, 0, 400, 600}, 200, 0.5, 240,
         80, 240},
        {"a height line above the frame", {{0, 0.5, -100}, {2000, 0.5, -100}}, 0, {0, 0, 2000, 600}, 700, 0.5,
         -100, 700, 0},
        {"a height line below the frame", {{0, 0.5, 900}, {2000, 0.5, 900}}, 0, {0, 0, 2000, 600}, 700, 0.5, 900,
         700, 600},
        {"two points at one x", {{0, 0.5, 240}, {500, 0.2, 200}, {500, 0.6, 300}, {1000, 0.6, 300}}, -10000, wide,
         500, 0.6, 300, 500, 300},
        {"left of the first point", {{100, 0.2, 200}, {1000, 0.6, 300}}, -10000, wide, 50, 0.2, 200, 50, 200},
        {"right of the last point on the first update", {{0, 0.5, 240}, {1000, 0.3, 300}}, -10000, wide, 1200,
         0.3, 300, 1200, 300},
        {"no view points at all", {}, -10000, {0, 0, 2000, 600}, 700, 0.5, 300, 700, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before build, which hands the level's address to the new camera and puts its
        // ball in the clip.
        level = std::make_unique<Level>();
        level->border = c.border;
        level->frameRect = c.frame;
        // A new clip, since the old one still holds the previous ball and camera and has been
        // moved.
        clip = std::make_shared<px::Sprite>();
        root->removeChildren();
        screen = std::make_shared<px::Sprite>();
        build(c.points);
        ballAt(c.ball);
        camera->Update();
        EXPECT_NEAR(camera->focusX(), c.focus, 1e-9);
        EXPECT_NEAR(camera->levelY(), c.line, 1e-9);
        EXPECT_NEAR(camera->x(), c.camX, 1e-9);
        EXPECT_NEAR(camera->y(), c.camY, 1e-9);
        EXPECT_NEAR(camera->rp().x, c.camX, 1e-9);
        // Wherever the clamps put the camera, its point must show at the focus share of the width
        // and at half the height: focus 0.4 gives 256 across and 240 down.
        const px::Point p = shown(c.camX, c.camY);
        EXPECT_NEAR(p.x, 640 * c.focus, 1e-9);
        EXPECT_NEAR(p.y, 240, 1e-9);
    }
}

TEST_F(CameraFixture, TheFrameEdgesShowAtTheScreenEdgesWhenClamped) {
    level->frameRect = {0, 0, 400, 600};
    build({{0, 0.5, 240}, {400, 0.5, 240}});
    ballAt(200);
    camera->Update();
    // The camera sits at 80 and the view begins 320 to its left, at -240, so level x 400 lands on
    // the screen's right edge.
    EXPECT_NEAR(shown(400, 0).x, 640, 1e-9);  // the right-edge limit wins
    level->frameRect = {0, 0, 3000, 600};
    ballAt(10);
    camera->Update();
    EXPECT_NEAR(shown(0, 0).x, 0, 1e-9);
}

TEST_F(CameraFixture, BeyondTheLastPointTheLastValuesStay) {
    level->frameRect = {-10000, -10000, 20000, 20000};
    level->border = -10000;
    build({{0, 0.5, 240}, {1000, 0.3, 300}});
    ballAt(900);
    camera->Update();
    const double focus = camera->focusX(), line = camera->levelY();
    // Nine tenths of the way from 0.5 to 0.3.
    EXPECT_NEAR(focus, 0.32, 1e-9);
    ballAt(1500);
    camera->Update();
    // Past the last point the values of the previous update are kept, 0.32 and not the point's own
    // 0.3. Only a first update that is already beyond it takes the last point's values.
    EXPECT_EQ(camera->focusX(), focus);
    EXPECT_EQ(camera->levelY(), line);
    EXPECT_EQ(camera->x(), 1500);
}

TEST_F(CameraFixture, InViewHasTwentyPixelsOfMarginAtEachSide) {
    level->frameRect = {0, 0, 4000, 600};
    build({{0, 0.5, 240}, {4000, 0.5, 240}});
    px::Sprite sprite;
    sprite.setX(1000);
    EXPECT_FALSE(camera->InView(sprite));  // before any update
    ballAt(1000);
    camera->Update();
    // The view spans 680 to 1320. The margin itself is excluded, so 700 is out and 701 is in, and
    // likewise 1299 is in and 1300 is out.
    const double left = 1000 - 320, right = left + 640;
    const std::pair<double, bool> cases[] = {{left + 20, false}, {left + 21, true},   {right - 21, true},
                                             {right - 20, false}, {left - 100, false}, {1000, true}};
    for (const auto& [x, inView] : cases) {
        sprite.setX(x);
        EXPECT_EQ(camera->InView(sprite), inView) << x;
    }
}

TEST_F(CameraFixture, AShakeGoesOutAndSettlesAtHalfTheView) {
    build({});
    EXPECT_EQ(camera->x(), 0);
    camera->Shake(50);
    // Three steps make up the first 0.1 second, in which the camera goes out to half the view plus
    // the shake, 320 + 50.
    for (int i = 0; i < 3; ++i) {
        clock.advance(0.1 / 3);
        tweens->update();
    }
    EXPECT_NEAR(camera->x(), 370, 1e-6);
    // Starts above any position reached, then keeps the smallest one, because the swing below 320
    // is over before the last step.
    double lowest = 1e9;
    for (int i = 0; i < 20; ++i) {
        clock.advance(0.5 / 20);
        tweens->update();
        lowest = std::min(lowest, camera->x());
    }
    EXPECT_LT(lowest, 320);  // the elastic overshoot
    EXPECT_NEAR(camera->x(), 320, 1e-9);
    EXPECT_EQ(clip->x(), 0);  // only the camera moved
}

TEST_F(CameraFixture, LeavingTheStagePutsTheLevelClipBackOnce) {
    level->frameRect = {0, 0, 4000, 600};
    build({{0, 0.5, 240}, {4000, 0.5, 240}});
    ballAt(2000);
    camera->Update();
    clip->setVisible(false);  // hidden under the pause menu
    // Makes sure the update really moved the clip; otherwise the zeros below would prove nothing.
    ASSERT_NE(clip->x(), 0);
    screen->removeChild(clip);
    EXPECT_EQ(clip->x(), 0);
    EXPECT_EQ(clip->y(), 0);
    EXPECT_TRUE(clip->visible());
    // The second removal must leave this position alone, which shows that the reset happens only
    // the first time.
    clip->setPosition(5, 5);
    screen->addChild(clip);
    screen->removeChild(clip);
    EXPECT_EQ(clip->x(), 5);
}

TEST_F(CameraFixture, ACameraThatOutlivesItsLevelDoesNothing) {
    build({{0, 0.5, 240}, {4000, 0.5, 240}});
    // The camera was given a bare pointer and must not read through it once the level is gone. The
    // focus stays NaN and the clip unmoved, so Update did no work.
    level.reset();
    camera->Update();
    EXPECT_TRUE(std::isnan(camera->focusX()));
    EXPECT_EQ(clip->x(), 0);
}

} // namespace
