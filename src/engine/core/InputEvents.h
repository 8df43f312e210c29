#pragma once

namespace px {

// Input as the runtime hands it to the stage, already in the runtime's own
// key codes and in view coordinates (640 by 480, y down).
struct KeyEvent {
    int keyCode = 0;      // runtime key code: arrows 37-40, letters 65-90, space 32, ...
    bool down = true;     // false for a release
    bool repeat = false;  // an auto-repeat of a held key
};

struct PointerEvent {
    enum class Type { Down, Up, Move };
    Type type = Type::Move;
    double x = 0.0;      // view coordinates
    double y = 0.0;
    int id = 0;          // touch-point id; 0 for the mouse
    bool touch = false;  // a finger rather than the mouse
};

enum class AppEvent { Activate, Deactivate, Exiting };

} // namespace px
