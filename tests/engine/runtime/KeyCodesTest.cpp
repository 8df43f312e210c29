/*
 * Checks runtimeKeyCode against a table of SDL symbol and position pairs and the integer each pair
 * should give. The symbol decides when the runtime knows it, the physical position steps in for
 * some symbols it does not know, and 0 means the key is not reported.
 */
#include <gtest/gtest.h>

#include "engine/runtime/KeyCodes.h"

using namespace px;

TEST(KeyCodes, MapsSdlKeysToRuntimeCodes) {
    struct Case { SDL_Keycode symbol; SDL_Scancode position; int code; };
    // The fallback to position has limits. A semicolon typed at the M position gives 0, not 77,
    // while é at the 2 position gives 50, the code of the digit on that key.
    const Case cases[] = {
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},     {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},   {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_a, SDL_SCANCODE_A, 65},           {SDLK_d, SDL_SCANCODE_D, 68},
        {SDLK_p, SDL_SCANCODE_P, 80},           {SDLK_r, SDL_SCANCODE_R, 82},
        {SDLK_w, SDL_SCANCODE_W, 87},           {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_0, SDL_SCANCODE_0, 48},           {SDLK_1, SDL_SCANCODE_1, 49},
        {SDLK_9, SDL_SCANCODE_9, 57},           {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27}, {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16}, {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},   {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, 16777238},
        // Layouts: AZERTY's A key types 'q' and reports Q; a Cyrillic layout's
        // symbols fall back to the key's position, so WASD still steers.
        {SDLK_q, SDL_SCANCODE_A, 81},           {0x0444 /* ф */, SDL_SCANCODE_A, 65},
        {0x0446 /* ц */, SDL_SCANCODE_W, 87},
        // Keys the runtime does not report.
        {SDLK_F1, SDL_SCANCODE_F1, 0},          {SDLK_LALT, SDL_SCANCODE_LALT, 0},
        {SDLK_SEMICOLON, SDL_SCANCODE_M, 0},    {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
        {0x00E9 /* é */, SDL_SCANCODE_2, 50},   {0x00E9, SDL_SCANCODE_LEFTBRACKET, 0},
    };
    // Both inputs go into the failure text because a symbol alone does not identify a row: 0x00E9
    // appears twice, with 50 and 0 expected.
    for (const Case& c : cases)
        EXPECT_EQ(runtimeKeyCode(c.symbol, c.position), c.code) << "symbol " << c.symbol << " position " << c.position;
}
