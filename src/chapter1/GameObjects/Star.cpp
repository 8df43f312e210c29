#include "chapter1/GameObjects/Star.h"

#include <cmath>

#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

namespace chapter1 {

namespace {
constexpr double kStep = Star::velocity / 30.0;  // px flown per frame
constexpr double kCounterFromRight = 50.0;        // px left of the view's right edge
constexpr double kCounterFromCentre = 220.0;      // px above the view's middle
} // namespace

Star::Star(px::MovieClipPtr s, int points) : GameObject(std::move(s)), score(points) {
    if (levelIn && sprite)
        body(levelIn->CreateSpriteBody(sprite, px::BodyType::Static, {0, 0, 0}, true, GeomInfo::Circle(DIAMETER)));
}

void Star::Update() {
    // The sprite never goes back to the body: it flies away from it.
    if (!taken) TestTake();
    else if (sprite && sprite->visible()) Fly();
}

void Star::TestTake() {
    if (!body()) return;
    for (const px::Contact& c : body()->contacts()) {
        if (!c.touching || !c.enabled) continue;
        if (!dynamic_cast<const Player*>(c.other->userPointer<GameObject>())) continue;
        app::SoundManager::getInstance().PlaySound("StarTake");
        taken = true;
        AwardNamedAchievement();
        return;
    }
}

void Star::AwardNamedAchievement() const {
    if (!sprite || !levelIn || !levelIn->gameIn) return;
    if (const int n = AchievementNamed(sprite->name())) levelIn->gameIn->GetAchievement(n);
}

int Star::AchievementNamed(const std::string& name) const {
    return name == "ach1" ? 1 : name == "ach5" ? 5 : name == "ach6" ? 6 : 0;
}

px::Point Star::Target() const {
    const Camera& cam = *levelIn->camera;
    return {cam.x() + 640.0 * (1.0 - cam.focusX()) - kCounterFromRight, cam.y() - kCounterFromCentre};
}

void Star::Fly() {
    const px::Point target = Target();
    // Before the camera has placed the view there is nowhere to fly to yet.
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return;
    const double dx = target.x - sprite->x(), dy = target.y - sprite->y();
    const double distance = std::hypot(dx, dy);
    // A star that already sits on the counter has flown all its share.
    const double t = doneWay + distance > 0 ? doneWay / (doneWay + distance) : 1.0;
    if (distance > 0) sprite->setPosition(sprite->x() + kStep * dx / distance, sprite->y() + t * kStep * dy / distance);
    doneWay += kStep;
    if (t > 0.25) sprite->setAlpha(1.25 - t);
    if (distance < ARRIVAL) {
        if (levelIn) levelIn->EarnScore(score);
        sprite->setVisible(false);
    }
}

} // namespace chapter1
