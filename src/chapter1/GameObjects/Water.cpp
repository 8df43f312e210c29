/*
 * Keeps a buoyancy controller's list of bodies in step with what touches a static sensor box. The
 * constructor builds the box and the controller from the sprite; each Update then adds newly
 * touching bodies, drowns creatures that are deep enough and removes bodies that have left.
 * Physics runs in metres with y growing downwards, so a larger y is deeper.
 */
#include "chapter1/GameObjects/Water.h"

#include <algorithm>
#include <vector>

#include "app/SoundManager.h"
#include "chapter1/GameObjects/LiveObject.h"
#include "chapter1/Levels/Level.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/BuoyancyController.h"
#include "engine/physics/Contact.h"
#include "engine/physics/World.h"

namespace chapter1 {

Water::Water(px::MovieClipPtr s) : GameObject(std::move(s)) {
    if (!levelIn || !sprite) return;
    // The art's origin line is the surface: whatever it shows above is not water.
    const px::Rect own = sprite->localBounds();
    // Negated comparisons refuse NaN sizes as well. Returning here leaves bc null, and Update then
    // stops at its own check.
    if (!(own.bottom() > 0) || !(own.width > 0)) {
        px::logError("level " + std::to_string(levelIn->id) + ": the water " + sprite->describe() +
                     " shows nothing below its surface line; it holds no water");
        return;
    }
    body(levelIn->CreateSpriteBody(sprite, px::BodyType::Static, {0, 0, 0}, true,
                                   GeomInfo::Box(own.left(), 0, own.right(), own.bottom())));
    px::BuoyancyParams params;
    params.normal = {0.0, -1.0};
    // The offset is the normal times a point on the surface: a sprite at y 300 px lies at 10 m,
    // and -1 times 10 gives -10.
    params.offset = -SurfaceY();
    params.density = FLUID_DENSITY;
    params.linearDrag = LINEAR_DRAG;
    params.angularDrag = ANGULAR_DRAG;
    bc = levelIn->world->createBuoyancyController(params);
}

double Water::SurfaceY() const { return sprite->y() / Level::PTM; }

void Water::Update() {
    GameObject::Update();
    if (!body() || !bc) return;
    for (const px::Contact& c : body()->contacts()) {
        if (!c.touching || !c.enabled || !TakesIn(*c.other)) continue;
        TakeIn(c.other);
        auto* creature = dynamic_cast<LiveObject*>(c.other->userPointer<GameObject>());
        if (creature && c.other->position().y > SurfaceY()) creature->Drawn();
    }
    LetGoOfLeavers();
    // Cleared only after the loop, so bodies already in the water on the first frame join without
    // a splash.
    firstUpdate = false;
}

bool Water::TakesIn(const px::Body& other) const { return other.type() == px::BodyType::Dynamic; }

void Water::TakeIn(px::Body* other) {
    // Members return early, so a body splashes once per entry, and again only after LetGoOfLeavers
    // has dropped it.
    if (bc->contains(other)) return;
    bc->addBody(other);
    if (!firstUpdate && !SplashesSilently(other)) app::SoundManager::getInstance().PlaySound("WaterSplash");
}

bool Water::SplashesSilently(const px::Body* other) const {
    if (dynamic_cast<const LiveObject*>(other->userPointer<GameObject>())) return true;
    const px::DisplayObject* art = other->userPointer<px::DisplayObject>();
    return art && art->name().find("mute") != std::string::npos;
}

void Water::LetGoOfLeavers() {
    std::vector<px::Body*> touching;
    for (const px::Contact& c : body()->contacts())
        if (c.touching && c.enabled) touching.push_back(c.other);
    const std::vector<px::Body*> members = bc->bodies();  // a copy: removing edits the list
    for (px::Body* m : members)
        if (std::find(touching.begin(), touching.end(), m) == touching.end()) bc->removeBody(m);
}

} // namespace chapter1
