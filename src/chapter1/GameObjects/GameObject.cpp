/*
 * Ties a sprite to a physics body: binding stores the object in the body's user data, and each
 * update turns the body's metres and radians into the sprite's pixels and degrees.
 */
#include "chapter1/GameObjects/GameObject.h"

#include <cmath>

#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"

namespace chapter1 {

GameObject::GameObject(px::MovieClipPtr s) : sprite(std::move(s)), levelIn(Level::inst) {}

void GameObject::body(px::Body* b) {
    // The old body, unless already gone, must forget this object, or its contacts would still lead
    // here.
    if (body_ && body_ != b && !body_->isGone()) body_->userData().reset();
    body_ = b;
    if (b) b->userData() = this;
}

void GameObject::Update() {
    if (!sprite || !body_) return;
    const px::Vec2 p = body_->position();
    sprite->setPosition(p.x * Level::PTM, p.y * Level::PTM);
    sprite->setRotation(std::fmod(body_->angle() * 180.0 / M_PI, 360.0));
}

} // namespace chapter1
