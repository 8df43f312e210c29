#include "engine/runtime/KeyCodes.h"

namespace px {

namespace {
int fromSymbol(SDL_Keycode s) {
    if (s >= SDLK_a && s <= SDLK_z) return key::A + int(s - SDLK_a);
    if (s >= SDLK_0 && s <= SDLK_9) return key::Digit0 + int(s - SDLK_0);
    switch (s) {
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_SPACE: return key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_AC_BACK: return key::Back;
    default: return key::None;
    }
}

int fromPosition(SDL_Scancode p) {
    if (p >= SDL_SCANCODE_A && p <= SDL_SCANCODE_Z) return key::A + int(p - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, then 0.
    if (p >= SDL_SCANCODE_1 && p <= SDL_SCANCODE_9) return key::Digit0 + 1 + int(p - SDL_SCANCODE_1);
    if (p == SDL_SCANCODE_0) return key::Digit0;
    return key::None;
}
} // namespace

int runtimeKeyCode(SDL_Keycode symbol, SDL_Scancode position) {
    const int code = fromSymbol(symbol);
    if (code != key::None) return code;
    // Only a symbol outside the ASCII range means "another script"; a Latin
    // layout's punctuation on a letter position (AZERTY's ';' on M) stays unreported.
    if (symbol >= 0x80 && (symbol & SDLK_SCANCODE_MASK) == 0) return fromPosition(position);
    return key::None;
}

} // namespace px
