/*
 * Holds the shared art pointer, the key table and the camera that scrolls a level. Key events
 * write the table and the two queries read it; the camera blends its view points by the player's
 * x, clamps the result and moves its parent.
 */
#include "chapter1/PendingShell.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chapter1::pending {

namespace {
px::ArtLibrary* g_art = nullptr;
std::array<int, 222> g_keys{};
} // namespace

px::ArtLibrary* art() { return g_art; }
void setArt(px::ArtLibrary* library) { g_art = library; }
void rasterize(px::DisplayObject&) {}

// Codes outside 0 to 221 read as up. Released keys hold -1 and cleared ones 0, so neither passes.
bool isKeyDown(int code) { return code >= 0 && code < 222 && g_keys[std::size_t(code)] > 0; }
bool isKeyPressed(int code) { return code >= 0 && code < 222 && g_keys[std::size_t(code)] == 1; }
void press(int code) {
    if (code >= 0 && code < 222) g_keys[std::size_t(code)] = 1;
}
void release(int code) {
    if (code >= 0 && code < 222) g_keys[std::size_t(code)] = -1;
}
void releaseAll() { g_keys.fill(0); }

// Points must be added from left to right, since Update takes the first one beyond the player.
void Camera::SetViewPoint(double x, double focus, double line, double) {
    xes_.push_back(x);
    focusXs_.push_back(focus);
    levelYs_.push_back(line);
}

void Camera::Update() {
    double x = subject_.playerX();
    for (std::size_t i = 1; i < xes_.size(); ++i) {
        if (xes_[i] > x) {
            // Between points (260, 0.2, 235) and (1040, 0.3, 162), a player at 650 gives t 0.5,
            // focusX 0.25 and levelY 198.5. Past the last point nothing matches and the previous
            // values stay.
            const double t = (x - xes_[i - 1]) / (xes_[i] - xes_[i - 1]);
            focusX = focusXs_[i - 1] + t * (focusXs_[i] - focusXs_[i - 1]);
            levelY = levelYs_[i - 1] + t * (levelYs_[i] - levelYs_[i - 1]);
            break;
        }
    }
    if (std::isnan(focusX) && !xes_.empty()) {
        focusX = focusXs_.front();
        levelY = levelYs_.front();
    }
    double y = levelY;
    const px::Rect f = subject_.frame();
    x = std::max(x, subject_.leftBorder() + camW * focusX);
    y = std::max(y, f.y);
    // The right edge is applied last, so it wins if both limits cannot hold.
    x = std::min(x, f.x + f.width - camW * (1 - focusX));
    y = std::min(y, f.y + f.height);
    setPosition(x, y);
    if (px::Container* level = parent()) {
        const px::Point p = level->transform().apply({x, y});
        level->setPosition(level->x() + camW * focusX - p.x, level->y() + camH / 2 - p.y);
    }
}

bool Camera::InView(const px::DisplayObject& sprite) const {
    const double left = x() - camW * focusX;
    return left + 20 < sprite.x() && sprite.x() < left + camW - 20;
}

} // namespace chapter1::pending
