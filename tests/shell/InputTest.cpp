// The keyboard state and the touch controls.
#include "ShellFixture.h"

using app::Program;
using Share::Input;
using Share::Rocker;
using Type = px::PointerEvent::Type;

namespace {

// Checks how key state is kept and read, first with keys sent through the stage, then with fingers
// on the on-screen controls of a started program. Both routes end in the same state per key code,
// which is why both halves put the same questions to Input. Those queries are static, so Keys
// resets Input after each test, or a held key would leak into the next. Touch sets up the host
// before it starts the program and runs a frame before any control's position is read.
struct Keys : ::testing::Test {
    px::StagePtr stage = px::Stage::create();
    std::shared_ptr<Input> input = Input::create(*stage);
    void TearDown() override { Input::reset(); }
    void key(int code, bool down, bool repeat = false) { stage->key({code, down, repeat}); }
};

TEST_F(Keys, AHeldKeyReadsPressedOnEveryFrameUntilReleased) {
    EXPECT_FALSE(Input::isKeyDown(39));
    // Released is a state of its own and not the opposite of down: an untouched key is neither. A
    // release sets it and the next press clears it.
    EXPECT_FALSE(Input::isKeyReleased(39));
    key(39, true);
    for (int frame = 0; frame < 3; ++frame) {
        stage->frame();
        EXPECT_TRUE(Input::isKeyPressed(39));
        EXPECT_TRUE(Input::isKeyDown(39));
        // The hold value does not count frames. It stays 1 through all three and falls to 0 with
        // the release.
        EXPECT_EQ(Input::getKeyHold(39), 1);
    }
    key(39, true, true);  // auto-repeat
    EXPECT_TRUE(Input::isKeyPressed(39));
    key(39, false);
    EXPECT_FALSE(Input::isKeyDown(39));
    EXPECT_FALSE(Input::isKeyPressed(39));
    EXPECT_EQ(Input::getKeyHold(39), 0);
    stage->frame();
    EXPECT_TRUE(Input::isKeyReleased(39));
    key(39, true);
    EXPECT_FALSE(Input::isKeyReleased(39));
}

TEST_F(Keys, CodesOutsideTheTableChangeNothing) {
    // -1 and 222 lie just outside the valid codes 0 to 221. The two int limits would expose index
    // arithmetic done before the range check.
    for (int code : {-1, 222, 1000, 16777238, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        key(code, true);
        EXPECT_FALSE(Input::isKeyDown(code)) << code;
        EXPECT_FALSE(Input::isKeyPressed(code)) << code;
        key(code, false);
        EXPECT_FALSE(Input::isKeyReleased(code)) << code;
        EXPECT_FALSE(Input::isKeyInBuffer(code)) << code;
        EXPECT_EQ(Input::getKeyHold(code), 0) << code;
    }
    // Scans the whole table, because a stray code that was wrapped or clamped into range would
    // show up as some other key held down.
    for (int code = 0; code < Input::KEY_COUNT; ++code) ASSERT_FALSE(Input::isKeyDown(code)) << code;
    key(0, true);
    key(221, true);
    EXPECT_TRUE(Input::isKeyDown(0));
    EXPECT_TRUE(Input::isKeyDown(221));
}

TEST_F(Keys, TheBufferHoldsTheLastFiveReleases) {
    // Six releases go into a buffer of five, so 65, the oldest, drops out while 66 to 70 stay. The
    // calls go to Input directly, without the stage.
    for (int code : {65, 66, 67, 68, 69, 70}) {
        Input::keyCodePress(code);
        Input::keyCodeRelease(code);
    }
    EXPECT_FALSE(Input::isKeyInBuffer(65));
    for (int code : {66, 67, 68, 69, 70}) EXPECT_TRUE(Input::isKeyInBuffer(code)) << code;
    EXPECT_EQ(Input::getKeyString(37), "LEFT");
    EXPECT_EQ(Input::getKeyString(32), "SPACE");
    EXPECT_EQ(Input::getKeyString(82), "R");
    EXPECT_EQ(Input::getKeyString(200), "");
}

TEST_F(Keys, TheSubscriptionEndsWithTheInputObject) {
    // Drops the fixture's pointer while the stage lives on. The key sent next must neither reach a
    // destroyed object nor change the static state.
    input.reset();
    key(80, true);
    EXPECT_FALSE(Input::isKeyDown(80));
}

struct Touch : shelltest::ShellFixture {
    // Touch support and window size are set before the program starts. The controls are hidden
    // after a launch, so they are shown by hand, and the closing tick lets them take their layout
    // for this window.
    void start(bool touchScreen, int w = 640, int h = 480) {
        host.touch = touchScreen;
        host.width = w;
        host.height = h;
        startProgram();
        Program::rocker->setVisible(true);
        tick();
    }
    Rocker& rocker() { return *Program::rocker; }
    static px::Point centre(const px::DisplayObject& o) { return {o.x(), o.y()}; }
    void touchOn(const px::DisplayObject& o, int id) { touch(Type::Down, o.x(), o.y(), id); }
    // A finger may end anywhere, so the position is free. The id is what ties the lift to its
    // touch.
    void lift(double x, double y, int id) { touch(Type::Up, x, y, id); }
};

TEST_F(Touch, DefaultLayoutPutsTheSteeringArrowsBottomLeft) {
    start(false);
    const auto& l = *rocker().left();
    const auto& r = *rocker().right();
    const auto& u = *rocker().up();
    const auto& d = *rocker().down();
    const auto& s = *rocker().layoutSwitch();
    EXPECT_EQ(l.rotation(), 180);
    EXPECT_EQ(r.rotation(), 0);
    EXPECT_EQ(u.rotation(), -90);  // 270, kept in (-180, 180]
    EXPECT_EQ(d.rotation(), 90);
    // Controls are placed by their centre, so half a width from the edge means flush with it.
    EXPECT_NEAR(l.x(), l.width() / 2, 1e-9);
    EXPECT_NEAR(r.x(), l.x() + l.width() + 10, 1e-9);
    EXPECT_NEAR(u.x(), 640 - u.width() / 2, 1e-9);
    EXPECT_NEAR(d.x(), u.x() - 0.75 * u.width(), 1e-9);
    EXPECT_NEAR(l.y(), 480 - l.height() / 2, 1e-9);
    EXPECT_NEAR(r.y(), 480 - r.height() / 2, 1e-9);
    EXPECT_NEAR(d.y(), 480 - d.height() / 2, 1e-9);
    // The up arrow is raised: with its centre 1.2 heights above the bottom, its lower edge is 0.7
    // of a height up. The other three arrows rest on the bottom edge.
    EXPECT_NEAR(u.y(), 480 - 1.2 * u.height(), 1e-9);
    EXPECT_EQ(s.x(), 320);
    EXPECT_EQ(s.y(), 470);
    // Order on the stage: left, right, up, down, switch, below the curtain.
    const int first = stage->getChildIndex(rocker().left());
    EXPECT_EQ(stage->getChildIndex(rocker().right()), first + 1);
    EXPECT_EQ(stage->getChildIndex(rocker().up()), first + 2);
    EXPECT_EQ(stage->getChildIndex(rocker().down()), first + 3);
    EXPECT_EQ(stage->getChildIndex(rocker().layoutSwitch()), first + 4);
    EXPECT_EQ(stage->getChildIndex(Program::curtain()), first + 5);
}

TEST_F(Touch, ControlsKeepTheirSizeInWindowPixelsWhateverTheWindowsShape) {
    const px::Rect art = Program::art().create("root", "arrow")->localBounds();
    struct Size { int w, h; };
    // Against the 640 by 480 stage these windows scale by 1 and 1, by 2 and 1, and by 1.5 and
    // 2.25, so the last two stretch the stage unevenly.
    for (const Size window : {Size{640, 480}, Size{1280, 480}, Size{960, 1080}}) {
        SCOPED_TRACE(std::to_string(window.w) + "x" + std::to_string(window.h));
        start(false, window.w, window.h);
        const double sx = window.w / 640.0, sy = window.h / 480.0;
        // In window pixels each control is 0.9 of its art, undistorted.
        EXPECT_NEAR(rocker().left()->width() * sx, 0.9 * art.width, 1e-6);
        EXPECT_NEAR(rocker().left()->height() * sy, 0.9 * art.height, 1e-6);
        // The up arrow is turned by a quarter, so its width comes from the art's height. The
        // correction for the window has to follow the turned axes, or the arrow would be distorted
        // in an uneven window.
        EXPECT_NEAR(rocker().up()->width() * sx, 0.9 * art.height, 1e-6);
        EXPECT_NEAR(rocker().up()->height() * sy, 0.9 * art.width, 1e-6);
        // The program's state is static, so the next window needs a reset and a new configuration
        // before start() runs again.
        Program::reset();
        // Written with this-> because the local rectangle art hides the fixture's member of that
        // name.
        Program::configure({this->art.get(), &host, tweens.get(), dataDir()});
        stage->removeChildren();
        stage->addChild(root);
    }
}

TEST_F(Touch, AResizedWindowRescalesTheControlsOnTheNextFrame) {
    start(false);
    const double before = rocker().left()->scaleX();
    host.width = 1280;
    tick();
    // Twice the window width over the same 640 stage units needs half the scale to keep the size
    // in pixels. The arrow must also move to stay flush with the edge.
    EXPECT_NEAR(rocker().left()->scaleX(), before / 2, 1e-9);
    EXPECT_NEAR(rocker().left()->x(), rocker().left()->width() / 2, 1e-9);
}

TEST_F(Touch, AFingerOnAnArrowHoldsItsKeyUntilItLiftsWherever) {
    start(true);
    touchOn(*rocker().right(), 1);
    EXPECT_TRUE(Input::isKeyDown(39));
    // The map goes from finger id to key code, which lets a lift far from the arrow still find the
    // key to release.
    EXPECT_EQ(Rocker::touchMap().at(1), 39);
    touch(Type::Move, 320, 100, 1);
    tick();
    EXPECT_TRUE(Input::isKeyDown(39));
    lift(320, 100, 1);
    EXPECT_TRUE(Input::isKeyReleased(39));
    EXPECT_TRUE(Rocker::touchMap().empty());
    // Each arrow's own code; nothing reads down's 40, but it is held.
    const std::pair<std::shared_ptr<px::DisplayObject>, int> arrows[] = {
        {rocker().left(), 37}, {rocker().up(), 38}, {rocker().down(), 40}};
    for (const auto& [arrow, code] : arrows) {
        touchOn(*arrow, 2);
        EXPECT_TRUE(Input::isKeyDown(code)) << code;
        lift(arrow->x(), arrow->y(), 2);
        EXPECT_TRUE(Input::isKeyReleased(code)) << code;
    }
}

TEST_F(Touch, TwoFingersOnOneArrowReleaseItWhenEitherLifts) {
    start(true);
    touchOn(*rocker().left(), 1);
    touchOn(*rocker().left(), 2);
    // The key is released although finger 1 still rests on the arrow, since holders are not
    // counted. Finger 1 keeps its entry in the map, and its own lift releases the key again.
    lift(10, 10, 2);
    EXPECT_TRUE(Input::isKeyReleased(37));
    lift(10, 10, 1);
    EXPECT_TRUE(Input::isKeyReleased(37));
    lift(10, 10, 7);  // a touch never seen on an arrow
    EXPECT_TRUE(Rocker::touchMap().empty());
}

TEST_F(Touch, TheKeyboardsReleaseWinsOverAHeldFinger) {
    start(true);
    touchOn(*rocker().left(), 1);
    // Finger and keyboard share one state for code 37, so a single keyboard release clears it
    // while the finger is still down.
    stage->key({37, true});
    stage->key({37, false});
    EXPECT_FALSE(Input::isKeyDown(37));
}

TEST_F(Touch, TheSwitchMirrorsTheLayoutAndSavesIt) {
    start(true);
    const auto& sw = *rocker().layoutSwitch();
    touch(Type::Down, sw.x(), sw.y(), 3);
    touch(Type::Up, sw.x(), sw.y(), 3);
    EXPECT_TRUE(Program::DataFlag("lop"));
    EXPECT_EQ(readStore()["lop"], true);
    const auto& l = *rocker().left();
    const auto& r = *rocker().right();
    const auto& u = *rocker().up();
    // The pair changes sides but not order: the right arrow takes the right edge and the left
    // arrow stands inside it, so each still points away from the other.
    EXPECT_NEAR(r.x(), 640 - r.width() / 2, 1e-9);
    EXPECT_NEAR(l.x(), r.x() - r.width() - 10, 1e-9);
    EXPECT_NEAR(u.x(), u.width() / 2, 1e-9);
    EXPECT_NEAR(rocker().down()->x(), u.x() + 0.75 * u.width(), 1e-9);
    EXPECT_GT(l.x(), 320);
    EXPECT_FALSE(Input::isKeyDown(37));  // the switch holds no key
    touch(Type::Down, sw.x(), sw.y(), 4);
    touch(Type::Up, sw.x(), sw.y(), 4);
    EXPECT_EQ(readStore()["lop"], false);
    // l refers to the same control as before, so the switch moves the existing arrows and does not
    // build new ones.
    EXPECT_NEAR(l.x(), l.width() / 2, 1e-9);
}

TEST_F(Touch, TheStoredLayoutIsReadWhenTheControlsAreBuilt) {
    writeStore({{"intro", true}, {"lop", true}});
    start(false);
    // 320 is the middle of the stage: the steering arrows now stand right of it and the up arrow
    // left of it.
    EXPECT_GT(rocker().left()->x(), 320);
    EXPECT_LT(rocker().up()->x(), 320);
}

TEST_F(Touch, WithoutTouchSupportOrHiddenTheControlsReactToNothing) {
    start(false);
    touchOn(*rocker().left(), 1);
    // A mouse click is tried as well as a touch, since neither may hold the key on a host without
    // touch support.
    click(*rocker().left());
    const auto& sw = *rocker().layoutSwitch();
    touch(Type::Down, sw.x(), sw.y(), 2);
    touch(Type::Up, sw.x(), sw.y(), 2);
    EXPECT_FALSE(Input::isKeyDown(37));
    EXPECT_FALSE(Program::DataFlag("lop"));

    // The second half needs a host with touch support, which start() sets ahead of the launch, so
    // the first program is dropped and a new one configured.
    Program::reset();
    Program::configure({art.get(), &host, tweens.get(), dataDir()});
    stage->removeChildren();
    stage->addChild(root);
    start(true);
    rocker().setVisible(false);
    touchOn(*rocker().left(), 1);
    EXPECT_FALSE(Input::isKeyDown(37));
    // The controls are children of the stage itself, so hiding the rocker has to reach each of
    // them.
    for (const auto& c : {rocker().left(), rocker().right(), rocker().up(), rocker().down(), rocker().layoutSwitch()})
        EXPECT_FALSE(c->visible());
}

} // namespace
