/*
 * Replaces a live text field by a picture of the clip that holds it. An update removes the old
 * picture, draws the clip with the field visible, hides the field and adds the new picture as a
 * child. Freeing the picture makes the field visible again, so the text still shows when no new
 * one can be made.
 */
#include "app/BmpText.h"

#include <cmath>

#include "app/Program.h"
#include "engine/art/ArtLibrary.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Snapshot.h"
#include "engine/display/TextField.h"

namespace app {

namespace {
constexpr double kMargin = 10;
} // namespace

BmpText::BmpText(const px::Symbol& symbol) : MovieClip(symbol.timeline()) {
    txt_ = child<px::TextField>("txt");
    addEventListener(px::EventType::RemovedFromStage, [this](px::Event&) { freeSnapshot(); });
    // Back on the stage after a removal, the text shows as a snapshot again.
    addEventListener(px::EventType::AddedToStage, [this](px::Event&) {
        if (!bitmap_) update();
    });
    update();
}

void BmpText::setText(const std::string& text) {
    txt_->setText(text);
    txt_->setVisible(true);
    update();
}

void BmpText::setTextColor(std::uint32_t rgb) { txt_->setTextColor(rgb); }

void BmpText::update() {
    // Comes first because the drawing takes in the whole clip, and an old snapshot would end up
    // inside the new one.
    freeSnapshot();
    const px::Rect bounds = txt_->getBounds(this);
    // With no area to draw, there is no snapshot and the live field stays visible.
    if (bounds.width <= 0 || bounds.height <= 0) return;
    px::Renderer* renderer = Program::renderer();
    if (!renderer) return;  // nothing draws: the live field shows instead
    // Bounds 100 wide give 120 pixels. If they start at x = -3, the drawing shifts by 13, so the
    // text begins at 10, and the bitmap's position of -13 cancels that shift.
    const int w = int(bounds.width * scaleup + 2 * kMargin);
    const int h = int(bounds.height * scaleup + 2 * kMargin);
    const px::Matrix placed =
        px::Matrix::scaling(scaleup, scaleup) * px::Matrix::translation(kMargin - bounds.x, kMargin - bounds.y);
    txt_->setVisible(true);
    px::Image picture = px::drawToImage(*this, *renderer, w, h, placed);
    txt_->setVisible(false);
    bitmap_ = std::make_shared<px::Bitmap>(px::BitmapData::from(std::move(picture)), true);
    bitmap_->setName("bmpTextSnapshot");
    bitmap_->setScale(1 / scaleup);
    bitmap_->setPosition(bounds.x - kMargin, bounds.y - kMargin);
    addChild(bitmap_);
}

void BmpText::freeSnapshot() {
    if (!bitmap_) return;
    if (const auto& data = bitmap_->bitmapData()) data->dispose();
    removeChild(bitmap_);
    bitmap_.reset();
    txt_->setVisible(true);
}

} // namespace app
