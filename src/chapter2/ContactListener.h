#pragma once

namespace px {
class Body;
class PreSolveContact;
} // namespace px

namespace chapter2 {

// The one-way rule: a contact with a one-way surface (a ledge or a sliding
// platform) holds only while the other body lies above the surface, judged
// by body origins; so bodies pass from below and stand from above. The
// engine asks on every step while the fixtures touch.
class ContactListener {
public:
    // On this level number the player falls through every one-way surface
    // between two x lines.
    static constexpr int FALL_THROUGH_LEVEL = 12;
    static constexpr double FALL_THROUGH_LEFT = 976, FALL_THROUGH_RIGHT = 1071;  // px, both excluded

    explicit ContactListener(int levelId) : levelId_(levelId) {}

    void PreSolve(px::PreSolveContact& contact) const;
    // Whether `other` is held by the one-way surface body `surface`.
    bool Holds(const px::Body& surface, const px::Body& other) const;
    static bool IsOneWaySurface(const px::Body& body);

private:
    int levelId_;
};

} // namespace chapter2
