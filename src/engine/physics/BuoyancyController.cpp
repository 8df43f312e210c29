#include "engine/physics/BuoyancyController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Submerged.h"
#include "engine/physics/World.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

using box2d::fits;
using box2d::fromB2;
using box2d::toB2;

namespace {

bool validParam(double v) { return fits(v) && v >= 0.0; }

BuoyancyParams checked(const BuoyancyParams& in) {
    BuoyancyParams p = in;
    if (!fits(p.normal) || p.normal.length() < 1e-9) {
        logError("physics: buoyancy surface normal replaced by (0, -1)");
        p.normal = {0.0, -1.0};
    }
    p.normal = p.normal / p.normal.length();
    if (!fits(p.offset)) {
        logError("physics: buoyancy surface offset replaced by 0");
        p.offset = 0.0;
    }
    if (!validParam(p.density)) {
        logError("physics: fluid density replaced by 0");
        p.density = 0.0;
    }
    if (!validParam(p.linearDrag)) {
        logError("physics: fluid linear drag replaced by 0");
        p.linearDrag = 0.0;
    }
    if (!validParam(p.angularDrag)) {
        logError("physics: fluid angular drag replaced by 0");
        p.angularDrag = 0.0;
    }
    if (!fits(p.velocity)) {
        logError("physics: fluid velocity replaced by 0");
        p.velocity = {};
    }
    return p;
}

// The submerged area of every fixture of the body, and its centroid.
SubmergedArea submergedBody(b2Body* body, Vec2 normal, double offset) {
    const b2Transform& xf = body->GetTransform();
    double area = 0.0;
    Vec2 moment;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        SubmergedArea part;
        if (f->GetType() == b2Shape::e_polygon) {
            const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
            std::vector<Vec2> pts;
            for (int i = 0; i < poly->m_count; ++i) pts.push_back(fromB2(b2Mul(xf, poly->m_vertices[i])));
            part = submergedPolygon(pts, normal, offset);
        } else if (f->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            part = submergedCircle(fromB2(b2Mul(xf, circle->m_p)), circle->m_radius, normal, offset);
        }
        area += part.area;
        moment += part.centroid * part.area;
    }
    if (area <= 0.0) return {};
    return {area, moment / area};
}

// The parameters with one of them changed, to be checked as a whole.
template <class T>
BuoyancyParams with(BuoyancyParams params, T BuoyancyParams::*field, T value) {
    params.*field = value;
    return params;
}

} // namespace

BuoyancyController::BuoyancyController(World& world, const BuoyancyParams& params)
    : world_(&world), params_(checked(params)) {}

void BuoyancyController::setSurface(Vec2 normal, double offset) {
    BuoyancyParams p = params_;
    p.normal = normal;
    p.offset = offset;
    params_ = checked(p);
}

void BuoyancyController::setDensity(double density) {
    params_ = checked(with(params_, &BuoyancyParams::density, density));
}

void BuoyancyController::setLinearDrag(double drag) {
    params_ = checked(with(params_, &BuoyancyParams::linearDrag, drag));
}

void BuoyancyController::setAngularDrag(double drag) {
    params_ = checked(with(params_, &BuoyancyParams::angularDrag, drag));
}

void BuoyancyController::setFluidVelocity(Vec2 velocity) {
    params_ = checked(with(params_, &BuoyancyParams::velocity, velocity));
    for (Body* b : bodies_) b->setAwake(true);
}

void BuoyancyController::addBody(Body* body) {
    if (!body || body->isGone() || contains(body)) return;
    if (&body->world() != world_) {
        logError("physics: a body of another world cannot float here; ignored");
        return;
    }
    bodies_.push_back(body);
    body->setAwake(true);
}

// Both wake the body: one asleep afloat must sink when it leaves, and one
// asleep on a flooded floor must rise when it joins.
void BuoyancyController::removeBody(Body* body) {
    if (std::erase(bodies_, body) > 0) body->setAwake(true);
}

bool BuoyancyController::contains(const Body* body) const {
    return std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end();
}

void BuoyancyController::apply(Vec2 gravity) const {
    for (Body* body : bodies_) {
        b2Body* b = body->b2_;
        // A sleeping body floats at rest; forces on it would only wake it.
        if (body->isGone() || !b || b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
        const SubmergedArea wet = submergedBody(b, params_.normal, params_.offset);
        if (wet.area <= 0.0) continue;
        const b2Vec2 at = toB2(wet.centroid);
        // Buoyancy: the weight of the displaced fluid, upwards through the
        // centroid of the displaced area.
        b->ApplyForce(toB2(gravity * (-params_.density * wet.area)), at, false);
        // Drag pulls the wetted part towards the fluid's own motion.
        const Vec2 slip = fromB2(b->GetLinearVelocityFromWorldPoint(at)) - params_.velocity;
        b->ApplyForce(toB2(slip * (-params_.linearDrag * wet.area)), at, false);
        // Angular drag slows the spin at the same rate per area as the drag
        // slows the motion: torque over inertia equals force over mass.
        const double mass = body->mass();
        if (mass > 0.0)
            b->ApplyTorque(static_cast<float>(-params_.angularDrag * wet.area * body->inertia() / mass *
                                              b->GetAngularVelocity()),
                           false);
    }
}

} // namespace px
