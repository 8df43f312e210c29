#pragma once

namespace chapter1 {

// The user data of every joint the level makes: whether the joint is drawn
// as a rope (only rope and distance joints ever are).
class JointObject {
public:
    explicit JointObject(bool draw) : draw(draw) {}
    bool draw;
};

} // namespace chapter1
