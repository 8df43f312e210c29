/*
 * Gives a gap one static sensor body and, on each update, makes the creatures touching it fall.
 */
#include "chapter1/GameObjects/Precipice.h"

#include "chapter1/GameObjects/LiveObject.h"
#include "chapter1/Levels/Level.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

namespace chapter1 {

Precipice::Precipice(Level* level, const std::vector<std::vector<px::Point>>& geomInfo) : GameObject(nullptr) {
    levelIn = level;
    if (levelIn)
        body(levelIn->CreateBody({0, 0}, 0, px::BodyType::Static, {0, 0, 0}, true, GeomInfo::Polygons(geomInfo)));
}

void Precipice::Update() {
    if (!body()) return;
    for (const px::Contact& c : body()->contacts()) {
        // Sensor contacts must pass here, unlike in the creatures' own scans, because this body's
        // shapes are sensors. Fall is repeated while the touch lasts, so its effects have to test
        // alive.
        if (!c.touching || !c.enabled) continue;
        if (auto* creature = dynamic_cast<LiveObject*>(c.other->userPointer<GameObject>())) creature->Fall();
    }
}

} // namespace chapter1
