/*
 * Fills in chapter 1's level hooks with chapter 2's objects, art folder and drawing rules, and
 * gives level constructors the factories they populate a map with. The box, ledge and machine
 * factories check what they were given, build the object and hand it to Adopt, which makes the
 * level its owner; what comes back is a borrowed pointer, or null when nothing was built. Callers
 * therefore have to allow for null. The level number passed to the constructor also picks the
 * player's jump rule and is handed to the contact listener.
 */
#include "chapter2/Levels/Level.h"

#include <cmath>

#include "app/Program.h"
#include "chapter2/ContactListener.h"
#include "chapter2/GameObjects/Blade.h"
#include "chapter2/GameObjects/Button.h"
#include "chapter2/GameObjects/Door.h"
#include "chapter2/GameObjects/Platform.h"
#include "chapter2/GameObjects/OneSide.h"
#include "chapter2/GameObjects/Player.h"
#include "chapter2/GameObjects/Star.h"
#include "chapter2/GameObjects/Water.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/World.h"

namespace chapter2 {

namespace {
// The ball's clip shows its sad face from this frame on (it has no label there).
constexpr int kNoWayFrame = 118;
constexpr double kLimitRise = 5.0, kLimitHalf = 20.0;  // px

// Where the player jumps by setting its speed: the level and the sprite's x
// strictly between two bounds.
struct VelocityJumpZone {
    int level;
    double from, to;
};
// On level 4 a player at x -700 lies inside the first zone and jumps by velocity; at exactly -550
// it is outside and jumps by impulse.
constexpr VelocityJumpZone kVelocityJumpZones[] = {{4, -1050, -550}, {9, 400, 900}, {13, -600, -200}};
} // namespace

Level::Level(int id) : chapter1::Level(id) {}

// Defined here, where ContactListener is a complete type: the header only declares it, and
// unique_ptr needs the full class to delete it.
Level::~Level() = default;

std::shared_ptr<px::LevelClip> Level::LevelArt(const std::string& mapName) {
    // "aLevel_01" goes to chapter 1's loader as "c5/aLevel_01".
    return chapter1::Level::LevelArt("c5/" + mapName);
}

chapter1::Player* Level::CreatePlayer(const px::MovieClipPtr& s) { return Adopt(std::make_unique<Player>(s)); }

chapter1::Water* Level::CreateWater(const px::MovieClipPtr& s) { return Adopt(std::make_unique<Water>(s)); }

chapter1::Star* Level::CreateStar(const px::MovieClipPtr& s, int score) {
    return Adopt(std::make_unique<Star>(s, score));
}

void Level::WatchContacts() {
    contacts_ = std::make_unique<ContactListener>(id);
    // The hook borrows the listener that contacts_ owns, so the listener has to live for as long
    // as the world can still step.
    world->setPreSolveHook([listener = contacts_.get()](px::PreSolveContact& c) { listener->PreSolve(c); });
}

Level::JumpMode Level::JumpModeOf(const chapter1::LiveObject& creature) const {
    if (&creature != player) return VELOCITY_JUMP;
    // A player without a sprite is judged at x 0, which lies in none of the zones, so it gets the
    // impulse jump.
    const double x = creature.sprite ? creature.sprite->x() : 0.0;
    for (const VelocityJumpZone& z : kVelocityJumpZones)
        if (z.level == id && x > z.from && x < z.to) return VELOCITY_JUMP;
    return IMPULSE_JUMP;
}

void Level::PlaceBubbles(const px::MovieClipPtr& bubbles) {
    // Without a player or its sprite the index is -1 and the bubbles go on top of all children.
    // With the ball at index 5 they go in at 6, and what was above the ball stays above them.
    const int ball = player && player->sprite ? clip->getChildIndex(player->sprite) : -1;
    clip->addChildAt(bubbles, ball >= 0 ? ball + 1 : clip->numChildren());
}

px::Body* Level::CreateWoodBody(const px::MovieClipPtr& s, const chapter1::GeomInfo& geomInfo) {
    app::Program::Rasterize(*s);
    px::Body* body = CreateSpriteBody(s, px::BodyType::Static, {0, 0.4, 0}, false, geomInfo);
    // PLATFORM is 22, that is 16 + 4 + 2, so taking it out of ALL also clears the bits of LIMIT
    // and WOOD and leaves 0xFFE9.
    SetCollision({body}, 0, WOOD, ALL & ~PLATFORM);
    return body;
}

px::Body* Level::CreateLimitBody(px::Point position) {
    // For a position at y 100 the origin stands at y 95 and the edge runs from y 75 down to 115.
    px::Body* body = CreateBody({position.x, position.y - kLimitRise}, 0, px::BodyType::Static, {0, 0, 0}, false,
                                chapter1::GeomInfo::Edge({{0, -kLimitHalf}, {0, kLimitHalf}}));
    // 22 | 8 makes 30, which holds the LIMIT and WOOD bits too, because PLATFORM contains them.
    SetCollision({body}, 0, LIMIT, PLATFORM | BUTTON);
    return body;
}

// Equal bounds and start phase 0 give the box nowhere to roll. Going through CreateRollBox gives
// it the same culling and art takeover.
RollBox* Level::CreateStaticBox(const px::MovieClipPtr& s) { return CreateRollBox(s, 0, 0, 0); }

RollBox* Level::CreateRollBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    return CreateBox<RollBox>(s, x1, x2, startPhase);
}

TaranBox* Level::CreateTaranBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    return CreateBox<TaranBox>(s, x1, x2, startPhase);
}

NinjaBox* Level::CreateNinjaBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    return CreateBox<NinjaBox>(s, x1, x2, startPhase);
}

template <class Box>
Box* Level::CreateBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    if (!s) {
        px::logError("level " + std::to_string(id) + ": a box without art cannot be built");
        return nullptr;
    }
    // Tested before the takeover below, so a culled box leaves an older object its art. This null
    // is not logged, since culling is normal after a restart from a checkpoint.
    if (!OverCheckPoint(s)) return nullptr;
    TakeArtFromOlderObjects(*s);
    return Adopt(std::make_unique<Box>(s, x1, x2, startPhase));
}

// Has to run before the new box is adopted, while whatever in the list holds this art is still an
// older object. Those objects stay in the list with a null sprite, so code that walks Objects()
// must test the sprite before using it.
void Level::TakeArtFromOlderObjects(const px::DisplayObject& art) {
    for (const auto& object : Objects())
        if (object->sprite.get() == &art) object->sprite = nullptr;
}

OneSide* Level::CreateOneSide(const px::MovieClipPtr& s, const chapter1::GeomInfo& geomInfo) {
    if (!s || geomInfo.loop.size() < 2) {
        px::logError("level " + std::to_string(id) + ": a ledge needs its art and two points; none is made");
        return nullptr;
    }
    // With the art at (100, 50) and points (10, 5) and (90, 8), the body stands at (110, 55) and
    // its edge runs from (0, 0) to (80, 0). Points after the second are ignored.
    const px::Point p0 = geomInfo.loop[0], p1 = geomInfo.loop[1];
    // p1's height is not used: the ledge is level at p0's, which is its body's origin.
    px::Body* ledge = CreateBody({s->x() + p0.x, s->y() + p0.y}, 0, px::BodyType::Static, {0, 0.4, 0}, false,
                                 chapter1::GeomInfo::Edge({{0, 0}, {p1.x - p0.x, 0}}));
    return Adopt(std::make_unique<OneSide>(s, ledge));
}

bool Level::HasArt(const px::MovieClipPtr& s, const char* what) const {
    if (s) return true;
    px::logError("level " + std::to_string(id) + ": " + what + " without art cannot be built");
    return false;
}

Blade* Level::CreateBlade(const px::MovieClipPtr& s, double x1, double x2, int startPhase) {
    return HasArt(s, "a saw") ? Adopt(std::make_unique<Blade>(s, x1, x2, startPhase)) : nullptr;
}

Button* Level::CreateButton(const px::MovieClipPtr& s, int orient) {
    return HasArt(s, "a button") ? Adopt(std::make_unique<Button>(s, Button::NEED_TO_HOLD, orient)) : nullptr;
}

// A switch is the same class as a hold button; the type passed here is what tells them apart, and
// code given a Button can read it from there.
Button* Level::CreateSwitcher(const px::MovieClipPtr& s, int orient) {
    return HasArt(s, "a switch") ? Adopt(std::make_unique<Button>(s, Button::PRESS_AND_GO, orient)) : nullptr;
}

Door* Level::CreateDoor(const px::MovieClipPtr& s, Button* button, double fullDelay) {
    // The art is tested first because the message about a missing button reads the art's name.
    if (!HasArt(s, "a door")) return nullptr;
    if (!button) {
        px::logError("level " + std::to_string(id) + ": the door " + s->name() + " has no button; none is built");
        return nullptr;
    }
    return Adopt(std::make_unique<Door>(s, button, fullDelay));
}

Platform* Level::CreatePlatform(const px::MovieClipPtr& s, int orient, int startPhase, Button* button,
                                double fullDelay) {
    // A null button is no error here, unlike for a door: it is passed on and the platform runs by
    // itself.
    if (!HasArt(s, "a platform")) return nullptr;
    return Adopt(std::make_unique<Platform>(s, orient, startPhase, button, fullDelay));
}

// Floored, negatives too: -20.2 becomes -21.
void Level::SnapArt(px::DisplayObject& art) const { art.setPosition(std::floor(art.x()), std::floor(art.y())); }

px::MovieClipPtr Level::CreateCheckFlag() const { return app::Program::art().createClip("root", "CheckFlag"); }

void Level::ShowCheckPointFace() { player->sprite->gotoAndPlay("smile"); }

void Level::ShowNoWayFace() { player->sprite->gotoAndPlay(kNoWayFrame); }

void Level::MoveBackgrounds() {
    SnapArt(*clip);
    chapter1::Level::MoveBackgrounds();
}

// The view's left edge across the frame: on the boss level the camera's own
// place, which only its shake moves.
double Level::ParallaxProgress() const {
    // Written as a negated comparison so that a NaN width is caught along with zero and negative
    // ones, before the division below.
    if (!(frame.width > 0)) return 0.0;
    const double lead = IsBossLevel() ? 0.0 : camera->width() * camera->focusX();
    // With a frame 2000 px wide starting at x -500, a camera 640 px wide at x 320 and focus 0.5,
    // the lead is 320 and the result (320 + 500 - 320) / 2000 = 0.25.
    return (camera->x() - frame.left() - lead) / frame.width;
}

void Level::PlaceBackground(px::DisplayObject& layer, double x, double y) const {
    layer.setPosition(std::floor(x), std::floor(y));
}

} // namespace chapter2
