#pragma once
#include <SDL_keycode.h>
#include <SDL_scancode.h>

namespace px {

// The runtime's key codes, the ones the stage's key events carry.
namespace key {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Digit0 = 48;  // to 57
inline constexpr int A = 65;       // to 90, letters as upper-case codes
inline constexpr int Back = 16777238;  // the device's back key
} // namespace key

// The runtime key code of an SDL key, or key::None for a key the runtime
// does not report. The layout's key symbol decides first; a letter or digit
// key whose symbol is not Latin (a Cyrillic or Greek layout) falls back to its
// position on the keyboard, so the steering keys work on every layout.
int runtimeKeyCode(SDL_Keycode symbol, SDL_Scancode position);

} // namespace px
