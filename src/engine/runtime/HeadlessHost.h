#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Host.h"

namespace px {

// A host without a window, for tests, tools and benchmarks: its facts are
// fields to set, and what the program asks of it (addresses to open, a quit)
// is recorded rather than done.
class HeadlessHost final : public Host {
public:
    enum class Drawing {
        None,      // no renderer: what draws skips its rasterising
        Offscreen, // a software renderer of the 640 by 480 view, in memory
    };
    explicit HeadlessHost(Drawing drawing = Drawing::None);
    ~HeadlessHost() override;

    double frameRate() const override { return fps; }
    void setFrameRate(double f) override { fps = f; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    bool touchSupported() const override { return touch; }
    // Records every address; answers as a real host would.
    bool openUrl(const std::string& url) override;
    void quit() override { ++quits; }
    Renderer* renderer() override { return renderer_.get(); }

    double fps = 30;
    int width = 640;
    int height = 480;
    bool touch = false;
    int quits = 0;
    std::vector<std::string> opened;

private:
    std::unique_ptr<Renderer> renderer_;
};

} // namespace px
