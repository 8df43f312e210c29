/*
 * Holds one process-wide table of key states and a short list of recent releases. Key events and
 * other callers write through keyCodePress and keyCodeRelease, and the queries just read. Since
 * all of the state is static, an instance serves only to own the stage subscriptions.
 */
#include "Share/Input.h"

#include <algorithm>

#include "engine/display/Stage.h"

namespace Share {

std::array<std::int8_t, Input::KEY_COUNT> Input::keyState{};
std::array<int, Input::BUFFER_SIZE> Input::releases{};
int Input::releaseCount = 0;

std::shared_ptr<Input> Input::create(px::Stage& stage) {
    // The caller must keep the returned pointer, because the subscriptions last only as long as
    // this object.
    std::shared_ptr<Input> input(new Input());
    stage.addEventListener(px::EventType::KeyDown, px::Owner(input), [](px::Event& e) { keyCodePress(e.keyCode); });
    stage.addEventListener(px::EventType::KeyUp, px::Owner(input), [](px::Event& e) { keyCodeRelease(e.keyCode); });
    return input;
}

void Input::keyCodePress(int keyCode) {
    if (inTable(keyCode)) keyState[keyCode] = 1;
}

void Input::keyCodeRelease(int keyCode) {
    if (!inTable(keyCode)) return;
    keyState[keyCode] = -1;
    // Newest first; the oldest falls out once the buffer is full.
    std::copy_backward(releases.begin(), releases.end() - 1, releases.end());
    // With {65, 37, 0, 0, 0} and a release of 39, the shift gives {65, 65, 37, 0, 0} and this
    // write {39, 65, 37, 0, 0}.
    releases[0] = keyCode;
    releaseCount = std::min(releaseCount + 1, BUFFER_SIZE);
}

bool Input::isKeyDown(int keyCode) { return inTable(keyCode) && keyState[keyCode] > 0; }

bool Input::isKeyPressed(int keyCode) { return inTable(keyCode) && keyState[keyCode] == 1; }

bool Input::isKeyReleased(int keyCode) { return inTable(keyCode) && keyState[keyCode] == -1; }

// Clamps the -1 of a released key to 0.
int Input::getKeyHold(int keyCode) { return inTable(keyCode) ? std::max<int>(keyState[keyCode], 0) : 0; }

bool Input::isKeyInBuffer(int keyCode) {
    // Searches only the filled part; otherwise the zeros of unused slots would make code 0 look
    // released.
    return inTable(keyCode) && std::find(releases.begin(), releases.begin() + releaseCount, keyCode) !=
                                   releases.begin() + releaseCount;
}

std::string Input::getKeyString(int keyCode) {
    switch (keyCode) {
    case 8: return "BACKSPACE";
    case 9: return "TAB";
    case 13: return "ENTER";
    case 16: return "SHIFT";
    case 17: return "CONTROL";
    case 27: return "ESCAPE";
    case 32: return "SPACE";
    case 37: return "LEFT";
    case 38: return "UP";
    case 39: return "RIGHT";
    case 40: return "DOWN";
    default: break;
    }
    // The codes of digits and letters equal their ASCII characters, so 65 gives "A".
    if ((keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90)) return std::string(1, char(keyCode));
    return "";
}

void Input::reset() {
    keyState.fill(0);
    releases.fill(0);
    releaseCount = 0;
}

} // namespace Share
