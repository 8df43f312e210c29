#pragma once
#include "engine/display/Container.h"
#include "engine/display/Graphics.h"

namespace px {

// A container with its own vector drawing, drawn below its children.
class Sprite : public Container {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rect contentBounds() const override { return graphics_.bounds(); }
    bool contentHit(Point local) const override { return graphics_.hit(local); }
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override { graphics_.draw(ctx, m, alpha); }

private:
    Graphics graphics_;
};

} // namespace px
