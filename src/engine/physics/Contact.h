#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/physics/Vec2.h"

namespace px {

class Body;
class Fixture;

// One entry of a body's contact list, copied out of the engine when the list
// is asked for, so game code may destroy bodies or change types while it
// walks the list. The list holds every pair whose boxes overlap, touching
// or not; a pair without a dynamic body is never listed.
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

// A walk over it skips every entry whose body was destroyed, also when that
// happened during the walk itself.
class ContactList {
public:
    class iterator {
    public:
        using value_type = Contact;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const std::vector<Contact>* items, std::size_t i) : items_(items), i_(i) { skipGone(); }
        const Contact& operator*() const { return (*items_)[i_]; }
        const Contact* operator->() const { return &(*items_)[i_]; }
        iterator& operator++() { ++i_; skipGone(); return *this; }
        iterator operator++(int) { iterator t = *this; ++*this; return t; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

    private:
        void skipGone();
        const std::vector<Contact>* items_ = nullptr;
        std::size_t i_ = 0;
    };

    ContactList() = default;
    explicit ContactList(std::vector<Contact> items) : items_(std::move(items)) {}

    iterator begin() const { return iterator(&items_, 0); }
    iterator end() const { return iterator(&items_, items_.size()); }
    bool empty() const { return begin() == end(); }
    std::size_t size() const;  // live entries

private:
    std::vector<Contact> items_;
};

} // namespace px
