#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace px {
class Stage;
}

namespace Share {

// The keyboard state the game reads its controls from, filled by the
// stage's key events and by the touch controls with the same codes.
//
// Each code 0 to 221 has one state: 0 never pressed since launch, 1 held
// down, -1 released (until the next press). Nothing ages the states, so a
// key reads as pressed on every frame while it is down: the players' steering
// relies on that. Codes outside the table (the device's back key is
// 16777238) change nothing and read as never pressed.
class Input : public std::enable_shared_from_this<Input> {
public:
    static constexpr int KEY_COUNT = 222;
    // How many releases isKeyInBuffer remembers.
    static constexpr int BUFFER_SIZE = 5;

    // Subscribes, weakly, to the stage's key-down and key-up events.
    static std::shared_ptr<Input> create(px::Stage& stage);

    static void keyCodePress(int keyCode);
    static void keyCodeRelease(int keyCode);

    static bool isKeyDown(int keyCode);
    static bool isKeyPressed(int keyCode);
    // True from a release until the next press.
    static bool isKeyReleased(int keyCode);
    // The state, at least 0: 1 while held, else 0.
    static int getKeyHold(int keyCode);
    // Whether the code is among the last BUFFER_SIZE releases.
    static bool isKeyInBuffer(int keyCode);
    // A key's display name ("LEFT", "A", "SPACE"); "" for a code without one.
    static std::string getKeyString(int keyCode);

    // Every state back to 0 and the buffer emptied, as at launch (tests).
    static void reset();

private:
    Input() = default;
    static bool inTable(int keyCode) { return keyCode >= 0 && keyCode < KEY_COUNT; }

    static std::array<std::int8_t, KEY_COUNT> keyState;
    static std::array<int, BUFFER_SIZE> releases;
    static int releaseCount;
};

} // namespace Share
