#pragma once
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace px {

// A picture: its pixels at (0,0)-(width,height) of its own coordinates.
// Smoothing filters it when it is scaled or turned; without it, the nearest
// pixel shows. Pointer hits fall on its box and go to its parent.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(BitmapDataPtr data, bool smoothing = true) : data_(std::move(data)), smoothing_(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data) { data_ = std::move(data); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }

    Rect contentBounds() const override;
    void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const override;

private:
    BitmapDataPtr data_;
    bool smoothing_ = true;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

} // namespace px
