/*
 * Feeds hand-made SDL events to an EventTranslator and checks what reaches a recording client and
 * which outcome comes back for the runtime. The translator keeps state between events, namely
 * whether the application is active and which fingers are down, so the order of the calls matters
 * in these tests. Positions pass through a ViewStretch, which maps window pixels to the view. The
 * fixture gives every test a new translator, so that state begins afresh.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RecordingClient.h"
#include "engine/runtime/EventTranslator.h"
#include "engine/runtime/ViewStretch.h"

using namespace px;

namespace {
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A device id of 0 stands for a real mouse here. SDL marks the mouse events it makes from touches
// with SDL_TOUCH_MOUSEID instead.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Translator : ::testing::Test {
    // Declared before the translator that is built from it, since members are initialised in the
    // order of their declaration.
    ViewStretch stretch{1280, 480, 1280, 480};
    EventTranslator translator{stretch};
    RecordingClient client;
};
} // namespace

TEST_F(Translator, DeliversEachLifecycleChangeOnce) {
    // A focus loss followed by minimising is one deactivation; restoring and
    // the focus coming back are one activation.
    for (auto id : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                    SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                    SDL_WINDOWEVENT_FOCUS_GAINED})
        translator.translate(windowEvent(id), client);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    translator.translate(background, client);
    translator.translate(background, client);
    // The first focus gain adds nothing because the translator starts active. The loss
    // deactivates, minimising repeats it silently, restoring activates and the focus gain is
    // silent; the next minimise and gain make one more pair. The first background event gives the
    // last entry and the second gives none.
    const std::vector<std::string> expected = {"app deactivate", "app activate", "app deactivate", "app activate",
                                               "app deactivate"};
    EXPECT_EQ(client.log, expected);
    EXPECT_FALSE(translator.active());
}

TEST_F(Translator, LeavesTheApplicationActiveWhenToldToIgnoreTheFocus) {
    // A replay in a window: the desktop moving the focus pauses nothing, but
    // the system sending the application away still does.
    EventTranslator replay{stretch, /*ignoreFocus=*/true};
    for (auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED})
        EXPECT_EQ(replay.translate(windowEvent(id), client), EventTranslator::Outcome::Ignored);
    EXPECT_TRUE(client.log.empty());
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Gives one deactivation, which also shows that the ignored focus events had left the
    // translator active.
    replay.translate(background, client);
    EXPECT_EQ(client.log, std::vector<std::string>{"app deactivate"});
}

TEST_F(Translator, AnswersWhatTheRuntimeMustDoItself) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Both ways of closing are answered through the outcome alone; the client hears nothing from
    // the translator.
    EXPECT_EQ(translator.translate(quit, client), EventTranslator::Outcome::CloseRequested);
    EXPECT_EQ(translator.translate(windowEvent(SDL_WINDOWEVENT_CLOSE), client),
              EventTranslator::Outcome::CloseRequested);
    EXPECT_EQ(translator.translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), client),
              EventTranslator::Outcome::Resized);
    // Exiting is the runtime's to deliver, once, however many ways the close came.
    EXPECT_TRUE(client.apps.empty());
}

TEST_F(Translator, KeysCarryRuntimeCodesAndTheRepeatFlag) {
    translator.translate(keyEvent(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT), client);
    translator.translate(keyEvent(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT, true), client);
    translator.translate(keyEvent(SDL_KEYUP, SDLK_RIGHT, SDL_SCANCODE_RIGHT), client);
    // F5 has no runtime code, so it is reported as ignored and adds no entry to the log.
    EXPECT_EQ(translator.translate(keyEvent(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5), client),
              EventTranslator::Outcome::Ignored);
    const std::vector<std::string> expected = {"key 39 down", "key 39 down repeat", "key 39 up"};
    EXPECT_EQ(client.log, expected);
}

TEST_F(Translator, MouseMapsIntoTheViewAndTouchCopiesAreIgnored) {
    // The window is 1280 wide and the view 640, so x is halved while y stays: 640, 120 becomes
    // 320, 120.
    translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 120), client);
    translator.translate(mouseButton(SDL_MOUSEBUTTONUP, 1279, 479), client);
    // SDL can report one touch both as a finger and as a mouse event. Taking both would deliver
    // the same press twice, so the copy is dropped.
    translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), client);
    translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), client);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 300;
    translator.translate(motion, client);
    motion.motion.which = SDL_TOUCH_MOUSEID;
    translator.translate(motion, client);

    // Six events went in and three come out; the two touch copies and the right button are gone.
    // It is an assertion because the entries are indexed below.
    ASSERT_EQ(client.pointers.size(), 3u);
    EXPECT_EQ(client.pointers[0].type, PointerEvent::Type::Down);
    EXPECT_DOUBLE_EQ(client.pointers[0].x, 320);
    EXPECT_DOUBLE_EQ(client.pointers[0].y, 120);
    // 1279 / 2 stays 639.5: positions are not rounded to whole view pixels.
    EXPECT_DOUBLE_EQ(client.pointers[1].x, 639.5);
    EXPECT_DOUBLE_EQ(client.pointers[1].y, 479);
    EXPECT_EQ(client.pointers[2].type, PointerEvent::Type::Move);
    EXPECT_DOUBLE_EQ(client.pointers[2].x, 50);
    for (const PointerEvent& p : client.pointers) {
        EXPECT_FALSE(p.touch);
        // The mouse has id 0 for itself, which is why fingers count from 1.
        EXPECT_EQ(p.id, 0);
    }
}

TEST_F(Translator, FingersKeepSmallIdsFromDownToUp) {
    // SDL's finger ids are arbitrary 64-bit numbers; the stage gets 1, 2, ...
    translator.translate(finger(SDL_FINGERDOWN, 900001, 0.25f, 0.5f), client);
    translator.translate(finger(SDL_FINGERDOWN, 900002, 0.75f, 1.0f), client);
    translator.translate(finger(SDL_FINGERMOTION, 900001, 0.5f, 0.5f), client);
    translator.translate(finger(SDL_FINGERUP, 900001, 0.5f, 0.5f), client);
    translator.translate(finger(SDL_FINGERDOWN, 900003, 0.0f, 0.0f), client);  // takes the freed 1
    translator.translate(finger(SDL_FINGERUP, 123, 0.0f, 0.0f), client);        // never went down

    struct Seen { PointerEvent::Type type; int id; double x, y; };
    const Seen expected[] = {
        {PointerEvent::Type::Down, 1, 160, 240}, {PointerEvent::Type::Down, 2, 480, 480},
        {PointerEvent::Type::Move, 1, 320, 240}, {PointerEvent::Type::Up, 1, 320, 240},
        {PointerEvent::Type::Down, 1, 0, 0},
    };
    // Six events give five entries, because lifting a finger that never went down must not reach
    // the client.
    ASSERT_EQ(client.pointers.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(client.pointers[i].type, expected[i].type);
        EXPECT_EQ(client.pointers[i].id, expected[i].id);
        EXPECT_TRUE(client.pointers[i].touch);
        // Finger positions start out as floats, so they are compared within a small margin.
        EXPECT_NEAR(client.pointers[i].x, expected[i].x, 1e-4);
        EXPECT_NEAR(client.pointers[i].y, expected[i].y, 1e-4);
    }
    // 900002 and 900003 are still down; the unknown finger must not have lowered the count.
    EXPECT_EQ(translator.fingersDown(), 2u);
}
