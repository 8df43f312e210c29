/*
 * Serves a body's contact list in two modes: live, where a walk follows Box2D's edge chain and
 * converts an edge when it is reached, and copied, where the entries sit in a vector. A null
 * world_ marks the copied mode. A live list is registered with its world so that it can be copied
 * before the engine's edges change, and a walk already under way then goes on by index.
 */
#include "engine/physics/Contact.h"

#include <algorithm>

#include "engine/physics/World.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

using box2d::bodyOf;
using box2d::fixtureOf;
using box2d::fromB2;

namespace {
// One pair as `self` sees it, the normal turned towards self.
Contact readContact(const Body& self, const b2ContactEdge& edge, const b2Body* selfB2) {
    b2Contact* c = edge.contact;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    const bool selfIsA = fa->GetBody() == selfB2;
    Contact entry;
    entry.self = const_cast<Body*>(&self);
    entry.fixture = fixtureOf(selfIsA ? fa : fb);
    entry.otherFixture = fixtureOf(selfIsA ? fb : fa);
    entry.other = bodyOf(edge.other);
    entry.touching = c->IsTouching();
    entry.enabled = c->IsEnabled();
    entry.sensor = fa->IsSensor() || fb->IsSensor();
    const b2Manifold* m = c->GetManifold();
    entry.pointCount = m->pointCount;
    if (m->pointCount > 0) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to fixture B. With self as A on the left and B on
        // the right it is (1, 0), and negating it gives (-1, 0), from the other body towards self.
        entry.normal = selfIsA ? -fromB2(wm.normal) : fromB2(wm.normal);
        for (int i = 0; i < m->pointCount; ++i) {
            entry.points[std::size_t(i)] = fromB2(wm.points[i]);
            entry.normalImpulses[std::size_t(i)] = m->points[i].normalImpulse;
        }
    }
    return entry;
}

bool anyGone(const Contact& c) { return c.self->isGone() || c.other->isGone(); }
} // namespace

// --- ContactList ---

ContactList::ContactList(const Body& body) : body_(&body) {
    // world_ stays null here, so the list counts as an empty copy and begin() equals end().
    if (body.isGone() || !body.b2_) return;
    World& world = body.world();
    if (world.isLocked()) {
        // Inside the step Box2D reworks its lists as it goes: a copy at once.
        world_ = &world;
        copyOut();
        return;
    }
    world_ = &world;
    world.openContactLists_.push_back(this);
}

ContactList::~ContactList() { close(); }

void ContactList::close() {
    if (!world_) return;
    std::erase(world_->openContactLists_, this);
    world_ = nullptr;
}

const b2ContactEdge* ContactList::firstEdge() const { return body_->b2_->GetContactList(); }

Contact ContactList::read(const b2ContactEdge& edge) const { return readContact(*body_, edge, body_->b2_); }

void ContactList::copyOut() {
    if (!world_) return;
    for (const b2ContactEdge* e = firstEdge(); e; e = e->next) {
        copy_.push_back(read(*e));
        // Kept at the same index as its entry in copy_. The pointer serves for comparison later
        // and is not followed, since the engine may have freed the edge by then.
        copiedFrom_.push_back(e);
    }
    // The world forgets its open lists itself once it has copied them all.
    world_ = nullptr;
}

std::size_t ContactList::size() const {
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

// --- ContactList::iterator ---

ContactList::iterator::iterator(const ContactList* list, bool atEnd) : list_(list), copied_(list->world_ == nullptr) {
    if (atEnd) {
        index_ = list->copy_.size();
        return;
    }
    if (!copied_) edge_ = list->firstEdge();
    settle();
}

bool ContactList::iterator::atEnd() const {
    if (!list_) return true;
    return copied_ ? index_ >= list_->copy_.size() : edge_ == nullptr;
}

ContactList::iterator& ContactList::iterator::operator++() {
    if (!copied_ && !list_->world_) {
        // The list was copied while this walk was under way: go on in the
        // copy from the entry it stands on.
        const auto& from = list_->copiedFrom_;
        index_ = std::size_t(std::find(from.begin(), from.end(), edge_) - from.begin());
        copied_ = true;
        edge_ = nullptr;
    }
    // A walk that stood on the third edge got index 2 above and moves to 3 here. One that had
    // already ended finds no match and lands past the size, which atEnd() accepts.
    if (copied_) ++index_;
    else if (edge_) edge_ = edge_->next;
    settle();
    return *this;
}

void ContactList::iterator::settle() {
    if (copied_) {
        const std::vector<Contact>& items = list_->copy_;
        while (index_ < items.size() && anyGone(items[index_])) ++index_;
        if (index_ < items.size()) current_ = items[index_];
        return;
    }
    for (; edge_; edge_ = edge_->next) {
        if (bodyOf(edge_->other)->isGone()) continue;
        current_ = list_->read(*edge_);
        return;
    }
}

// Ends compare equal whatever their mode or index, so an end() taken while the list was live still
// stops a walk that has since moved to the copy.
bool operator==(const ContactList::iterator& a, const ContactList::iterator& b) {
    if (a.atEnd() || b.atEnd()) return a.atEnd() && b.atEnd();
    return a.copied_ == b.copied_ && a.edge_ == b.edge_ && a.index_ == b.index_;
}

} // namespace px
