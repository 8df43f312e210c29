#pragma once
#include <memory>

#include "engine/core/Geometry.h"

namespace px {
class DisplayObject;
}

namespace Share {

// What the camera reads of the level that built it. The chapters' level
// bases have no common base class; each offers these.
class CameraLevel {
public:
    CameraLevel() = default;
    CameraLevel(const CameraLevel&) = delete;
    CameraLevel& operator=(const CameraLevel&) = delete;
    virtual ~CameraLevel() = default;

    // The ball's sprite (in the level clip's coordinates); none when the
    // level has no player.
    virtual const px::DisplayObject* playerSprite() const = 0;
    // The left limit of the view, in level pixels (the frame's left edge,
    // or the checkpoint the attempt resumed at).
    virtual double leftBorder() const = 0;
    // The level's frame in level pixels.
    virtual px::Rect frame() const = 0;

    // Expires when the level is destroyed, so a camera that outlives its
    // level does nothing.
    std::weak_ptr<const void> levelToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace Share
