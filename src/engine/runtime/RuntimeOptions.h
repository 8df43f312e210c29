#pragma once
#include <string>

namespace px {

// How the runtime runs: in a window or headless, for how long, and what it
// leaves behind. Filled from the command line (CommandLine) or by tests.
struct RuntimeOptions {
    static constexpr int kWindowWidth = 960;
    static constexpr int kWindowHeight = 720;

    // SDL's dummy video driver and the software renderer: no display needed.
    bool headless = false;
    // Keep real-time pacing in a headless run (it runs flat out otherwise).
    bool pacedHeadless = false;
    bool fullscreen = false;
    // The window's size; 0 picks 960x720 in a window and 640x480 headless,
    // so a headless frame read back is the view at its own size.
    int windowWidth = 0;
    int windowHeight = 0;
    // Frames to run before the loop ends by itself; 0 runs until closed.
    long frames = 0;
    // Where to write the last frame as PNG; empty writes nothing.
    std::string pngPath;
    std::string title = "Pellix 4";
    // Focus and minimise changes leave the application active: a scripted
    // replay in a window must not pause when the desktop moves the focus.
    bool ignoreFocus = false;

    int effectiveWidth() const { return windowWidth > 0 ? windowWidth : (headless ? 640 : kWindowWidth); }
    int effectiveHeight() const { return windowHeight > 0 ? windowHeight : (headless ? 480 : kWindowHeight); }
    bool paced() const { return !headless || pacedHeadless; }
};

} // namespace px
