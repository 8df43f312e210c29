/*
 * Converts values between the engine's doubles and Box2D's floats, and gets from a Box2D object
 * back to its wrapper through the user data.
 */
#pragma once
// Only the adapter's own sources include this: Box2D's types stop here.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

#include "engine/physics/Body.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Vec2.h"

namespace px::box2d {

// Narrowing loses precision and range, so check input with fits first: 1e39 is finite as a double
// but too large for a float.
inline b2Vec2 toB2(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Finite also once narrowed to Box2D's float.
inline bool fits(double v) { return std::isfinite(static_cast<float>(v)); }
inline bool fits(Vec2 v) { return fits(v.x) && fits(v.y); }

inline b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    // Reached only by a value outside the enum.
    return b2_staticBody;
}

inline Fixture* fixtureOf(b2Fixture* f) { return reinterpret_cast<Fixture*>(f->GetUserData().pointer); }
inline Body* bodyOf(b2Body* b) { return reinterpret_cast<Body*>(b->GetUserData().pointer); }
inline Joint* jointOf(b2Joint* j) { return reinterpret_cast<Joint*>(j->GetUserData().pointer); }
// The readers above cast back unchecked, so pass exactly the type they read: a Joint*, not a
// pointer to a derived joint.
template <class T> std::uintptr_t handle(T* p) { return reinterpret_cast<std::uintptr_t>(p); }

} // namespace px::box2d
