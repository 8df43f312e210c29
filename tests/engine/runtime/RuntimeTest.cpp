/*
 * Drives a headless Runtime with a RecordingClient and compares what reached the client, and in
 * what order. Input goes into SDL's process-wide event queue, so a test creates the runtime first,
 * pushes events, and then calls step for one frame or run for the whole loop. Time, sleeping and
 * the opening of web addresses are replaced through RuntimeServices, which keeps the pacing
 * results exact and starts no browser.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>

#include "RecordingClient.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

using namespace px;

namespace {

// With frames at 0 no frame limit applies, so a test must step by hand or end the loop with quit
// or a close event. A zero size gives the 640x480 default.
RuntimeOptions headless(long frames = 0, int w = 0, int h = 0) {
    RuntimeOptions o;
    o.headless = true;
    o.frames = frames;
    o.windowWidth = w;
    o.windowHeight = h;
    return o;
}

// A known scene: white ground, a red 10x10 square at the view's origin and a
// blue one at its far corner.
void drawKnownScene(Renderer& r) {
    // The white ground has to come first, as the squares are painted over it. The two corner
    // squares show that the whole view reaches the image, right up to its last pixel.
    r.fillPolygon({{0, 0}, {640, 0}, {640, 480}, {0, 480}}, {}, {255, 255, 255, 255});
    r.fillPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, {255, 0, 0, 255});
    r.fillPolygon({{630, 470}, {640, 470}, {640, 480}, {630, 480}}, {}, {0, 0, 255, 255});
}

// The process id keeps test programs running side by side off each other's file. Removal sits in
// the destructor so that it also happens when a failed ASSERT leaves the test early; removing a
// file that was never written is no error.
struct TempPng {
    std::string path = "/tmp/pellix-runtime-" + std::to_string(::getpid()) + ".png";
    ~TempPng() { std::filesystem::remove(path); }
};

// SDL copies the event into its queue, so a local one is enough. Zeroing it first leaves the
// repeat field at 0, which makes this a fresh press. The event subsystem must already be running.
void pushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

} // namespace

TEST(Runtime, HeadlessRunWritesTheLastFrameAsPng) {
    struct Case { int w, h; int redRight, redBottom; };
    // Stretched without keeping the aspect ratio: the 10x10 square covers
    // 20x10 window pixels at 1280x480 and 6x12 at 400x600 (rounded).
    const Case cases[] = {{0, 0, 10, 10}, {1280, 480, 20, 10}, {400, 600, 6, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Made anew for each case, so the file is gone before the next size runs and an old image
        // cannot satisfy a later check.
        TempPng png;
        RuntimeOptions o = headless(3, c.w, c.h);
        o.pngPath = png.path;
        auto runtime = Runtime::create(o);
        ASSERT_TRUE(runtime);
        RecordingClient client;
        int frames = 0;
        client.onFrame = [&] { ++frames; };
        client.onRender = drawKnownScene;
        ASSERT_EQ(runtime->run(client), 0);
        EXPECT_EQ(frames, 3);

        Image img;
        ASSERT_TRUE(loadPng(png.path, img));
        const int w = c.w ? c.w : 640, h = c.h ? c.h : 480;
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        EXPECT_EQ(img.at(0, 0), (Color{255, 0, 0, 255}));
        // The last red pixel is checked at redRight - 1 but the first white one at redRight + 1,
        // because the edge pixel may be partly covered. At 400x600 the square is 6.25 by 12.5
        // pixels: column 5 is red, column 7 is white, and column 6 is left unchecked.
        EXPECT_EQ(img.at(c.redRight - 1, c.redBottom - 1), (Color{255, 0, 0, 255}));
        EXPECT_EQ(img.at(c.redRight + 1, 2), (Color{255, 255, 255, 255}));
        EXPECT_EQ(img.at(2, c.redBottom + 1), (Color{255, 255, 255, 255}));
        EXPECT_EQ(img.at(w - 1, h - 1), (Color{0, 0, 255, 255}));
        EXPECT_EQ(img.at(w / 2, h / 2), (Color{255, 255, 255, 255}));
        EXPECT_EQ(runtime->screenWidth(), w);
        EXPECT_EQ(runtime->screenHeight(), h);
    }
}

TEST(Runtime, EachFrameRunsPumpsThenEventsThenFrameThenRender) {
    auto runtime = Runtime::create(headless(2));
    ASSERT_TRUE(runtime);
    RecordingClient client;
    // The pump writes into the client's own log, which puts pumps and client calls into one
    // sequence.
    runtime->addPump([&] { client.log.push_back("pump"); });
    pushKey(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
    ASSERT_TRUE(runtime->step(client));
    pushKey(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE);
    // The step that reaches the limit still runs its frame in full and delivers the exit before it
    // returns false. The step after it adds nothing to the log, not even a pump.
    EXPECT_FALSE(runtime->step(client));  // the frame limit
    EXPECT_FALSE(runtime->step(client));  // and nothing after it
    const std::vector<std::string> expected = {"pump", "key 32 down", "frame", "render",
                                               "pump", "key 32 up",   "frame", "render", "app exiting"};
    EXPECT_EQ(client.log, expected);
    EXPECT_EQ(runtime->framesRun(), 2);
}

TEST(Runtime, PumpsCanBeAddedAndRemovedWhilePumping) {
    auto runtime = Runtime::create(headless());
    ASSERT_TRUE(runtime);
    RecordingClient client;
    std::vector<std::string> ran;
    // Declared before the lambda, which captures it by reference and reads it only when the first
    // step runs, after addPump has filled it in.
    Runtime::PumpId self = 0;
    self = runtime->addPump([&] {
        ran.push_back("once");
        // The lambda goes on using its captures after removing itself, so the runtime must keep
        // the callable alive until it returns. The pump added here waits for the next step, which
        // is why "later" appears twice in three steps.
        runtime->removePump(self);
        runtime->addPump([&] { ran.push_back("later"); });
    });
    runtime->step(client);
    runtime->step(client);
    runtime->step(client);
    const std::vector<std::string> expected = {"once", "later", "later"};
    EXPECT_EQ(ran, expected);
}

TEST(Runtime, CloseDeliversExitingOnceAndEndsTheLoop) {
    auto runtime = Runtime::create(headless());
    ASSERT_TRUE(runtime);
    RecordingClient client;
    // This step accounts for the "frame" and "render" in the expected list; the run below adds
    // nothing but the exit.
    ASSERT_TRUE(runtime->step(client));
    // The window's close button arrives as a close and a quit: one Exiting,
    // and no frame is run after it.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(runtime->window());
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(runtime->run(client), 0);
    const std::vector<std::string> expected = {"frame", "render", "app exiting"};
    EXPECT_EQ(client.log, expected);
    EXPECT_TRUE(runtime->ended());
}

TEST(Runtime, QuitEndsTheLoopAfterTheCurrentFrame) {
    auto runtime = Runtime::create(headless());
    ASSERT_TRUE(runtime);
    RecordingClient client;
    // Quitting from inside a frame does not cut it short: its render still happens before the exit
    // is delivered.
    client.onFrame = [&] { runtime->quit(); };
    EXPECT_EQ(runtime->run(client), 0);
    const std::vector<std::string> expected = {"frame", "render", "app exiting"};
    EXPECT_EQ(client.log, expected);
}

TEST(Runtime, MapsMouseEventsThroughTheStretch) {
    auto runtime = Runtime::create(headless(1, 1280, 480));
    ASSERT_TRUE(runtime);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // The window is twice as wide as the 640-unit view and equally high, so x is halved to 500 and
    // y stays at 300.
    e.button.x = 1000;
    e.button.y = 300;
    SDL_PushEvent(&e);
    RecordingClient client;
    runtime->run(client);
    ASSERT_EQ(client.pointers.size(), 1u);
    EXPECT_DOUBLE_EQ(client.pointers[0].x, 500);
    EXPECT_DOUBLE_EQ(client.pointers[0].y, 300);
}

TEST(Runtime, PacesFramesOnTheInjectedClock) {
    ManualClock clock;
    std::vector<double> sleeps;
    RuntimeServices services;
    services.clock = &clock;
    // Moving the clock by the requested time makes each wait end after a single sleep. Frames
    // themselves cost no time here, so every sleep equals the whole interval. The rate set inside
    // frame 1 already governs the wait that follows it: two waits at 24 fps, then two at 30.
    services.sleep = [&](double s) { sleeps.push_back(s); clock.advance(s); };
    RuntimeOptions o = headless(5);
    o.pacedHeadless = true;
    auto runtime = Runtime::create(o, services);
    ASSERT_TRUE(runtime);
    RecordingClient client;
    int frame = 0;
    // The intro movie's way: 24 fps from inside a frame, 30 again later.
    client.onFrame = [&] {
        ++frame;
        if (frame == 1) runtime->setFrameRate(24);
        if (frame == 3) runtime->setFrameRate(30);
    };
    EXPECT_EQ(runtime->run(client), 0);
    EXPECT_EQ(frame, 5);
    // No sleep after the last frame; the game saw five frames whatever the time.
    const std::vector<double> expected = {1 / 24.0, 1 / 24.0, 1 / 30.0, 1 / 30.0};
    ASSERT_EQ(sleeps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(sleeps[i], expected[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(runtime->frameRate(), 30);
}

TEST(Runtime, UnpacedHeadlessRunsNeverSleep) {
    int sleeps = 0;
    RuntimeServices services;
    services.sleep = [&](double) { ++sleeps; };
    auto runtime = Runtime::create(headless(10), services);
    ASSERT_TRUE(runtime);
    RecordingClient client;
    runtime->run(client);
    EXPECT_EQ(sleeps, 0);
}

TEST(Runtime, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    RuntimeServices services;
    services.urlOpener = [&](const std::string& url) { opened.push_back(url); return true; };
    auto runtime = Runtime::create(headless(), services);
    ASSERT_TRUE(runtime);
    LogCapture log;
    EXPECT_TRUE(runtime->openUrl("https://example.org/more-games"));
    for (const char* bad : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "/usr/bin/xterm"})
        EXPECT_FALSE(runtime->openUrl(bad)) << bad;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/more-games"});
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(log.contains("file:///etc/passwd"));
}

TEST(Runtime, HeadlessRunsOpenNoBrowser) {
    auto runtime = Runtime::create(headless());
    ASSERT_TRUE(runtime);
    LogCapture log;
    EXPECT_FALSE(runtime->openUrl("https://example.org"));
    EXPECT_TRUE(log.contains("not opening"));
}

TEST(Runtime, CanBeMadeAgainAndAgainAndReportsAnUnwritablePng) {
    for (int i = 0; i < 3; ++i) {
        RuntimeOptions o = headless(1);
        o.pngPath = "/nonexistent-folder/frame.png";
        auto runtime = Runtime::create(o);
        ASSERT_TRUE(runtime) << i;
        RecordingClient client;
        LogCapture log;
        EXPECT_EQ(runtime->run(client), 1);
        EXPECT_TRUE(log.contains("frame.png"));
    }
    // Nothing left in a previous runtime's queue reaches the next one, even
    // while another part of the program keeps SDL's events running.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        auto first = Runtime::create(headless());
        ASSERT_TRUE(first);
        pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    }
    auto runtime = Runtime::create(headless(1));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    ASSERT_TRUE(runtime);
    RecordingClient client;
    runtime->run(client);
    EXPECT_TRUE(client.keys.empty());
}
