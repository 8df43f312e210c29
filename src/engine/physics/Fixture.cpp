/*
 * Applies changes to one logical fixture across all its Box2D pieces, keeping def_ in step so that
 * getters answer without asking the engine. Setters that take a number check it before anything is
 * stored. A fixture without pieces or on a gone body ignores changes and answers queries with
 * defaults.
 */
#include "engine/physics/Fixture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/World.h"
#include "engine/physics/internal/Box2D.h"
#include "engine/physics/internal/Materials.h"

namespace px {

// A missing fixture is refused silently, a locked world with a log line naming the attempted
// change.
bool Fixture::editable(const char* what) const {
    if (pieces_.empty() || body_->isGone()) return false;
    if (body_->world().isLocked()) {
        logError(std::string("physics: cannot ") + what + " while the world steps; ignored");
        return false;
    }
    return true;
}

void Fixture::setDensity(double density) {
    if (!validDensity(density)) {
        logError("physics: density " + std::to_string(density) + " ignored");
        return;
    }
    if (!editable("change a density")) return;
    def_.density = density;
    for (b2Fixture* p : pieces_) p->SetDensity(static_cast<float>(density));
    // SetDensity leaves the body's mass as it was, so the mass is recomputed once, after the last
    // piece has its new density.
    body_->b2_->ResetMassData();
}

namespace {
// Box2D mixes a contact's friction and restitution when the contact is made;
// a change of the fixture's own reaches only contacts made afterwards.
template <class Reset>
void resetContacts(b2Body* body, const std::vector<b2Fixture*>& pieces, Reset reset) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        const bool ours = std::find(pieces.begin(), pieces.end(), c->GetFixtureA()) != pieces.end() ||
                          std::find(pieces.begin(), pieces.end(), c->GetFixtureB()) != pieces.end();
        if (ours) reset(c);
    }
}
} // namespace

void Fixture::setFriction(double friction) {
    if (!validFriction(friction)) {
        logError("physics: friction " + std::to_string(friction) + " ignored");
        return;
    }
    if (pieces_.empty() || body_->isGone()) return;
    def_.friction = friction;
    for (b2Fixture* p : pieces_) p->SetFriction(static_cast<float>(friction));
    // The reset mixes again from both fixtures, so the pieces must hold the new value first. Box2D
    // takes the root of the product: against 0.2, a change from 0.2 to 0.8 moves the contact from
    // 0.2 to 0.4.
    resetContacts(body_->b2_, pieces_, [](b2Contact* c) { c->ResetFriction(); });
}

void Fixture::setRestitution(double restitution) {
    if (!validRestitution(restitution)) {
        logError("physics: restitution " + std::to_string(restitution) + " ignored");
        return;
    }
    if (pieces_.empty() || body_->isGone()) return;
    def_.restitution = restitution;
    for (b2Fixture* p : pieces_) p->SetRestitution(static_cast<float>(restitution));
    // Box2D mixes restitution by taking the larger value, so lowering 0.5 to 0.1 against a 0.3
    // leaves the contact at 0.3.
    resetContacts(body_->b2_, pieces_, [](b2Contact* c) { c->ResetRestitution(); });
}

void Fixture::setSensor(bool sensor) {
    if (pieces_.empty() || body_->isGone()) return;
    def_.sensor = sensor;
    // Open lists read the sensor flag from the engine as they are walked; copying them first keeps
    // the old value in their entries.
    body_->world().copyOpenContactLists();
    for (b2Fixture* p : pieces_) p->SetSensor(sensor);
}

void Fixture::setFilter(Filter filter) {
    if (!editable("change a collision filter")) return;
    def_.filter = filter;
    b2Filter f;
    f.categoryBits = filter.category;
    f.maskBits = filter.mask;
    f.groupIndex = 0;
    for (b2Fixture* p : pieces_) p->SetFilterData(f);
}

bool Fixture::testPoint(Vec2 worldPoint) const {
    if (pieces_.empty() || body_->isGone() || !box2d::fits(worldPoint)) return false;
    const b2Vec2 p = box2d::toB2(worldPoint);
    return std::any_of(pieces_.begin(), pieces_.end(), [&](b2Fixture* f) { return f->TestPoint(p); });
}

Aabb Fixture::worldAabb() const {
    const Vec2 at = body_->position();
    if (pieces_.empty() || body_->isGone()) return {at, at};
    b2AABB box;
    bool first = true;
    for (const b2Fixture* f : pieces_) {
        const b2Body* b = f->GetBody();
        b2AABB piece;
        // Polygons, circles and single edges have one child shape, hence index 0.
        f->GetShape()->ComputeAABB(&piece, b->GetTransform(), 0);
        // A fresh b2AABB holds no defined values, so the first piece sets the box and later ones
        // widen it: x from 0 to 2 and from 1 to 4 gives 0 to 4.
        if (first) box = piece;
        else box.Combine(piece);
        first = false;
    }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

} // namespace px
