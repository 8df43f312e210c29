#pragma once
#include <string>

namespace px {

class Renderer;

// What the running program offers the display runtime and the game beyond
// the scene itself: the frame rate, the screen, the browser, quitting.
// The window runtime implements it; tests use a fake.
class Host {
public:
    virtual ~Host() = default;

    virtual double frameRate() const = 0;
    // Takes effect from the next frame; the frame loop keeps its deadlines.
    virtual void setFrameRate(double fps) = 0;

    // The size, in pixels, of the surface the 640 by 480 view is stretched
    // to: the window on the desktop, the whole screen on a device.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual bool touchSupported() const = 0;

    // Opens an absolute http or https address in the system browser; any
    // other text is refused with one line on stderr. Answers whether it went.
    virtual bool openUrl(const std::string& url) = 0;
    // Ends the frame loop after the current frame.
    virtual void quit() = 0;

    // The renderer the scene is drawn with; none while nothing is drawn.
    virtual Renderer* renderer() = 0;
};

// The check every openUrl applies: an absolute http:// or https:// address
// with a host and no control characters or spaces.
bool isWebAddress(const std::string& url);

} // namespace px
