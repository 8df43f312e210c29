#pragma once
#include "engine/display/MovieClip.h"

namespace px {
class Body;
}

namespace chapter1 {

class Level;

// Everything the level updates each frame: an art sprite (none for a fall
// zone), the level it belongs to, and a body whose user data is the object.
// The level owns the object; the object outlives its body.
class GameObject {
public:
    explicit GameObject(px::MovieClipPtr sprite);
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    px::MovieClipPtr sprite;
    Level* levelIn;

    px::Body* body() const { return body_; }
    // Makes this object the body's user data; none drops the body.
    void body(px::Body* b);

    // Brings the sprite to the body.
    virtual void Update();

private:
    px::Body* body_ = nullptr;
};

} // namespace chapter1
