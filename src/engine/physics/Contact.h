#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/physics/Vec2.h"

struct b2ContactEdge;

namespace px {

class Body;
class Fixture;
class World;

// One entry of a body's contact list. The list holds every pair whose boxes
// overlap, touching or not; a pair without a dynamic body is never listed.
struct Contact {
    Body* self = nullptr;             // the body whose list this is
    Body* other = nullptr;
    Fixture* fixture = nullptr;       // self's fixture
    Fixture* otherFixture = nullptr;
    bool touching = false;
    bool enabled = true;              // false for one step when the pre-solve hook disabled it
    bool sensor = false;              // either fixture is a sensor
    Vec2 normal;                      // unit, from the other body towards self; zero without points
    int pointCount = 0;
    std::array<Vec2, 2> points{};     // world points, m
    std::array<double, 2> normalImpulses{};  // N·s, of the last step
};

// A body's contacts as they were when the list was asked for
// (Body::contacts()). Creatures read their lists every frame, so a list
// copies nothing: each entry is read from the engine as a walk reaches it.
// Whatever would change or take away the engine's contacts while a list is
// open (destroying a body or fixture, a type change, a move, a sensor
// switch, a step) first has the world copy every open list whole, so game
// code may do any of it in the middle of a walk and the list reads on as it
// was. A walk skips every entry whose body was destroyed, also when that
// happened during the walk itself.
class ContactList {
public:
    class iterator {
    public:
        using value_type = Contact;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        const Contact& operator*() const { return current_; }
        const Contact* operator->() const { return &current_; }
        iterator& operator++();
        iterator operator++(int) { iterator t = *this; ++*this; return t; }
        friend bool operator==(const iterator& a, const iterator& b);

    private:
        friend class ContactList;
        iterator(const ContactList* list, bool atEnd);
        bool atEnd() const;
        // Reads the entry it stands on, passing those of destroyed bodies.
        void settle();

        const ContactList* list_ = nullptr;
        const b2ContactEdge* edge_ = nullptr;  // while the list reads the engine
        std::size_t index_ = 0;                // once it is a copy
        bool copied_ = false;
        Contact current_;
    };

    // An empty list.
    ContactList() = default;
    ~ContactList();
    // Open lists are known to their world by address.
    ContactList(const ContactList&) = delete;
    ContactList& operator=(const ContactList&) = delete;

    iterator begin() const { return iterator(this, false); }
    iterator end() const { return iterator(this, true); }
    bool empty() const { return begin() == end(); }
    std::size_t size() const;  // live entries

private:
    friend class Body;
    friend class World;
    explicit ContactList(const Body& body);
    const b2ContactEdge* firstEdge() const;
    Contact read(const b2ContactEdge& edge) const;
    // Takes the entries out of the engine, before it changes them.
    void copyOut();
    void close();

    const Body* body_ = nullptr;
    World* world_ = nullptr;  // while the list reads the engine
    std::vector<Contact> copy_;
    std::vector<const b2ContactEdge*> copiedFrom_;  // so a walk under way finds its place in the copy
};

} // namespace px
