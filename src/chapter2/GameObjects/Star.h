#pragma once
#include "chapter1/GameObjects/Star.h"

namespace chapter2 {

// Chapter 2's star: only a star named "ach6" wins an achievement (6, when
// it is taken).
class Star : public chapter1::Star {
public:
    using chapter1::Star::Star;

protected:
    int AchievementNamed(const std::string& name) const override { return name == "ach6" ? 6 : 0; }
};

} // namespace chapter2
