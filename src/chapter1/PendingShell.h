#pragma once
// TEMPORARY: what chapter 1 needs of the application shell while the shell is
// being built. Removed when the shell lands; nothing here ships.
#include <functional>
#include <memory>
#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/core/Geometry.h"
#include "engine/display/MovieClip.h"

namespace chapter1::pending {

px::ArtLibrary* art();
void setArt(px::ArtLibrary* library);

void rasterize(px::DisplayObject& sprite);

bool isKeyDown(int code);
bool isKeyPressed(int code);
void press(int code);
void release(int code);
void releaseAll();

class Camera : public px::MovieClip {
public:
    struct Subject {
        std::function<double()> playerX;
        std::function<double()> leftBorder;
        std::function<px::Rect()> frame;
    };
    explicit Camera(Subject subject) : subject_(std::move(subject)) { setVisible(false); }
    void SetViewPoint(double x, double focus, double line, double scale = 1);
    void Update();
    bool InView(const px::DisplayObject& sprite) const;
    double focusX = 0.0 / 0.0;
    double levelY = 0.0 / 0.0;
    double camW = 640, camH = 480;

private:
    Subject subject_;
    std::vector<double> xes_, focusXs_, levelYs_;
};

} // namespace chapter1::pending
