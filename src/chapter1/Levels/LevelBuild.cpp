// The level as it is built: world, frame, ball, backgrounds and the builders
// that turn art into bodies, fixtures, joints, ropes and game objects.
#include "chapter1/Levels/Level.h"

#include <cmath>

#include "app/Program.h"
#include "chapter1/GameObjects/JointObject.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/Precipice.h"
#include "chapter1/GameObjects/Star.h"
#include "chapter1/GameObjects/Water.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/display/Graphics.h"

namespace chapter1 {

// inst is the level constructed last, or null once that one is destroyed. score and checkPoint are
// static as well, so they outlive a level object and the next attempt reads whatever they still
// hold. checkPoint is an index into checkPoints, where 0 is the ball's starting place.
Level* Level::inst = nullptr;
int Level::score = 0;
int Level::checkPoint = 0;

namespace {

std::vector<px::Vec2> toMetres(const std::vector<px::Point>& points) {
    std::vector<px::Vec2> out;
    out.reserve(points.size());
    for (const px::Point& p : points) out.push_back(Level::PTV(p));
    return out;
}

// The two bodies a level joint joins, and whether they still collide.
struct JointEnds {
    px::Body* bodyA;
    px::Body* bodyB;
    bool collideConnected;
};

template <class Def>
Def joining(const JointEnds& ends) {
    Def d;
    d.bodyA = ends.bodyA, d.bodyB = ends.bodyB, d.collideConnected = ends.collideConnected;
    return d;
}

} // namespace

Level::Level(int levelId) : id(levelId) { inst = this; }

Level::~Level() {
    // A replacement may be constructed before the old level is destroyed; inst then points at the
    // replacement and must stay.
    if (inst == this) inst = nullptr;
}

std::shared_ptr<px::LevelClip> Level::LevelArt(const std::string& mapName) {
    return app::Program::art().createLevel(mapName);
}

// The steps depend on each other: bodies need the world, the walls need the frame, and the first
// checkpoint needs the player. A null art is replaced by a bare clip so that the later lookups
// have something to search.
void Level::Build(std::shared_ptr<px::LevelClip> art) {
    clip = art ? std::move(art) : std::make_shared<px::LevelClip>(nullptr);
    checkPoints.clear();
    world = std::make_unique<px::World>(px::Vec2{0.0, GRAVITY});
    world->setSleepingAllowed(true);
    ground = world->ground();
    WatchContacts();

    if (px::DisplayObjectPtr mainFrame = clip->getChildByName("mainFrame")) {
        frame = mainFrame->getBounds(clip.get());
        clip->removeChild(mainFrame);
    } else {
        px::logError("level " + std::to_string(id) + ": the art has no mainFrame; its bounds stand in");
        frame = clip->localBounds();
    }
    CreateFrameWalls();
    leftBorder = frame.x;
    // The winning line lies 30 px inside the right wall, which would stop the ball's centre before
    // it passed a line at the wall itself. A frame at x 0 and 3000 px wide gives 2970.
    rightBorder = frame.x + frame.width - 30.0;

    player = CreatePlayer(Child("playerBall"));
    // Entry 0 is the ball's start. When checkPoint is 0 this call also runs AllReadyInit at once;
    // otherwise that waits until the checkpoint with that index is registered.
    CreateCheckPoint({player->sprite->x(), player->sprite->y()});

    back1 = Child("background1");
    back2 = Child("background2");
    app::Program::Rasterize(*back1);
    app::Program::Rasterize(*back2);

    drawDown = std::make_shared<px::Sprite>();
    // Ropes are drawn on drawDown, directly above background2 and so behind whatever art stands
    // higher; drawUp goes on top of the children present at this moment.
    clip->addChildAt(drawDown, clip->getChildIndex(back2) + 1);
    drawUp = std::make_shared<px::Sprite>();
    clip->addChild(drawUp);

    cameraView_ = std::make_unique<CameraView>(*this);
    camera = std::make_shared<Camera>(cameraView_.get());
    clip->addChild(camera);
    status = PLAY;
}

// Only the sides are closed here, not the top or bottom. The bodies sit at the origin, so the edge
// points can be given directly in level pixels.
void Level::CreateFrameWalls() {
    const Material frictionless{0, 0, 0};
    CreateBody({0, 0}, 0, px::BodyType::Static, frictionless, false,
               GeomInfo::Edge({{frame.left(), frame.top()}, {frame.left(), frame.bottom()}}));
    CreateBody({0, 0}, 0, px::BodyType::Static, frictionless, false,
               GeomInfo::Edge({{frame.right(), frame.bottom()}, {frame.right(), frame.top()}}));
}

void Level::CreateCheckPointWall(double x) {
    CreateBody({0, 0}, 0, px::BodyType::Static, {0, 0, 0}, false,
               GeomInfo::Edge({{x, frame.top()}, {x, frame.bottom()}}));
}

px::MovieClipPtr Level::Child(const std::string& name) const { return clip->child<px::MovieClip>(name); }

px::MovieClipPtr Level::CreateArt(const std::string& symbol) const {
    return app::Program::art().createClip(ArtPackage(), symbol);
}

const px::DisplayObject* Level::CameraView::playerSprite() const {
    return level_.player ? level_.player->sprite.get() : nullptr;
}

// Matches on the end of the symbol name, slash included, and needs something before it:
// "a/GoldStar" is a star, while "/GoldStar" and "a/BigGoldStar" are not.
bool Level::IsStarArt(const px::DisplayObject& child) const {
    const std::string& s = child.symbolName();
    static const std::string kStar = "/GoldStar";
    return s.size() > kStar.size() && s.compare(s.size() - kStar.size(), kStar.size(), kStar) == 0;
}

// --- Builders ---

px::Body* Level::CreateBody(px::Point position, double rotation, px::BodyType bodyType, const Material& material,
                            bool isSensor, const GeomInfo& geomInfo) {
    // Position comes in pixels and rotation in degrees; the world takes metres and radians, so 90
    // becomes about 1.571. The geometry is relative to the body's position, not to the level.
    px::BodyDef def;
    def.type = bodyType;
    def.position = PTV(position);
    def.angle = rotation * M_PI / 180.0;
    px::Body* body = world->createBody(def);
    if (body) CreateFixture(body, material, isSensor, geomInfo);
    return body;
}

px::Body* Level::CreateSpriteBody(const px::MovieClipPtr& sprite, px::BodyType bodyType, const Material& material,
                                  bool isSensor, const GeomInfo& geomInfo) {
    SnapArt(*sprite);
    px::Body* body =
        CreateBody({sprite->x(), sprite->y()}, sprite->rotation(), bodyType, material, isSensor, geomInfo);
    if (body) {
        // The pointer is stored as DisplayObject because UpdateObjects asks for that type. It owns
        // nothing, so boundSprites_ holds a reference that keeps the sprite alive while the body
        // points at it.
        body->userData() = static_cast<px::DisplayObject*>(sprite.get());
        boundSprites_.push_back(sprite);
    }
    return body;
}

px::Body* Level::CreateLandBody(const px::MovieClipPtr& sprite, const GeomInfo& geomInfo) {
    app::Program::Rasterize(*sprite);
    return CreateSpriteBody(sprite, px::BodyType::Static, {0, 0.4, 0}, false, geomInfo);
}

px::Fixture* Level::CreateFixture(px::Body* body, const Material& material, bool isSensor,
                                  const GeomInfo& geomInfo) {
    if (!body) return nullptr;
    px::FixtureDef def;
    def.density = material.density;
    def.friction = material.friction;
    def.restitution = material.restitution;
    def.sensor = isSensor;
    px::Fixture* last = nullptr;
    switch (geomInfo.geomType) {
    case POLYGON:
        // Each polygon becomes a fixture of its own on the same body, which lets several pieces
        // make up one larger shape with a shared material and sensor flag.
        for (const auto& polygon : geomInfo.polygons)
            if (px::Fixture* f = body->addPolygon(toMetres(polygon), def)) last = f;
        break;
    case CIRCLE:
        body->addCircle({0, 0}, geomInfo.diameter / (2 * PTM), def);
        break;
    case EDGE:
        if (const auto made = body->addEdgeLoop(toMetres(geomInfo.loop), def); !made.empty()) last = made.back();
        break;
    default:
        px::logError("level " + std::to_string(id) + ": geometry kind " + std::to_string(geomInfo.geomType) +
                     " is none of polygon, circle, edge; no fixture made");
    }
    return last;
}

// Each case copies only the parameters its kind uses. Anchors are passed on unconverted, so
// callers give them in metres, while pulley heights are in pixels.
px::Joint* Level::CreateJoint(int jointType, px::Body* bodyA, px::Body* bodyB, bool collideConnected, bool draw,
                              const JointParams& params) {
    const JointEnds ends{bodyA, bodyB, collideConnected};
    px::Joint* joint = nullptr;
    switch (jointType) {
    case REVOLUTE: {
        auto d = joining<px::RevoluteJointDef>(ends);
        d.anchor = params.anchor;
        joint = world->createRevoluteJoint(d);
        break;
    }
    case PRISMATIC: {
        auto d = joining<px::PrismaticJointDef>(ends);
        d.anchor = params.anchor;
        d.axis = params.axis;
        joint = world->createPrismaticJoint(d);
        break;
    }
    case DISTANCE: {
        auto d = joining<px::DistanceJointDef>(ends);
        d.anchorA = params.anchor, d.anchorB = params.anchorB;
        joint = world->createDistanceJoint(d);
        break;
    }
    case PULLEY: {
        if (!bodyA || !bodyB) break;
        auto d = joining<px::PulleyJointDef>(ends);
        d.anchorA = bodyA->position();
        d.anchorB = bodyB->position();
        // Y grows downward, so subtracting a height puts the ground anchor above the body's centre
        // of mass; a height of 2 * PTM puts it 2 m above.
        d.groundAnchorA = {bodyA->position().x, bodyA->worldCentre().y - params.heightA / PTM};
        d.groundAnchorB = {bodyB->position().x, bodyB->worldCentre().y - params.heightB / PTM};
        d.ratio = params.ratio;
        joint = world->createPulleyJoint(d);
        break;
    }
    case GEAR: {
        auto d = joining<px::GearJointDef>(ends);
        d.joint1 = params.joint1, d.joint2 = params.joint2, d.ratio = params.ratio;
        joint = world->createGearJoint(d);
        break;
    }
    case WELD: {
        auto d = joining<px::WeldJointDef>(ends);
        d.anchor = params.anchor;
        joint = world->createWeldJoint(d);
        break;
    }
    case FRICTION_JOINT: {
        auto d = joining<px::FrictionJointDef>(ends);
        d.anchor = params.anchor;
        joint = world->createFrictionJoint(d);
        break;
    }
    case ROPE: {
        auto d = joining<px::RopeJointDef>(ends);
        d.anchorA = params.anchor, d.anchorB = params.anchorB, d.maxLength = params.maxLength;
        joint = world->createRopeJoint(d);
        break;
    }
    default:
        px::logError("level " + std::to_string(id) + ": joint code " + std::to_string(jointType) +
                     " is no joint kind; no joint made");
        return nullptr;
    }
    if (joint) {
        // The joint keeps a raw pointer to its JointObject. Owning each through a unique_ptr keeps
        // that address valid when the vector grows. Joints that are not to be drawn get one too.
        jointObjects_.push_back(std::make_unique<JointObject>(draw));
        joint->userData() = jointObjects_.back().get();
    }
    return joint;
}

// Lays count + 1 evenly spaced nodes and joins neighbours with rope joints. A given body serves as
// the node at its end, and a null one leaves a loose end with a node of its own. For 300 px and
// count 3 the nodes stand at 0, 100, 200 and 300 px; with both bodies given, two nodes are new.
void Level::CreateRope(px::Point pointA, px::Point pointB, px::Body* bodyA, px::Body* bodyB, int count,
                       double strength) {
    if (count < 1) {
        px::logError("level " + std::to_string(id) + ": a rope of " + std::to_string(count) +
                     " segments cannot be made; it needs at least one");
        return;
    }
    const double segment = std::hypot(pointB.x - pointA.x, pointB.y - pointA.y) / PTM / count;
    px::Body* previous = nullptr;
    px::Point previousPoint;
    for (int i = 0; i <= count; ++i) {
        const double f = double(i) / count;
        const px::Point p{pointA.x + f * (pointB.x - pointA.x), pointA.y + f * (pointB.y - pointA.y)};
        px::Body* node = (i == 0 && bodyA) ? bodyA : (i == count && bodyB) ? bodyB : nullptr;
        if (!node)
            node = CreateBody(p, 0, px::BodyType::Dynamic, {strength, 0, 0}, true, GeomInfo::Box(-15, -15, 15, 15));
        // The joint holds at the rope's points rather than at body centres, so a large end body is
        // gripped where the rope meets it. Its greatest length equals the spacing, so the rope
        // starts out fully stretched.
        if (i > 0) CreateJoint(ROPE, previous, node, false, true, JointParams::Rope(PTV(previousPoint), PTV(p), segment));
        previous = node;
        previousPoint = p;
    }
}

void Level::CreateBridgeRope(px::Point pointA, px::Point pointB, int count, double strength) {
    CreateRope(pointA, pointB, ground, ground, count, strength);
}

void Level::SetCollision(const std::vector<px::Body*>& bodies, int, int categoryBits, int maskBits) {
    const px::Filter filter{std::uint16_t(categoryBits), std::uint16_t(maskBits)};
    for (px::Body* b : bodies)
        if (b)
            for (px::Fixture* f : b->fixtures()) f->setFilter(filter);
}

void Level::SetDensity(px::Body* body, double density) {
    if (!body) return;
    for (px::Fixture* f : body->fixtures()) f->setDensity(density);
    // Mass is worked out from density, and changing a fixture's density does not update it until
    // this call.
    body->resetMass();
}

void Level::SetFriction(px::Body* body, double friction) {
    if (!body) return;
    for (px::Fixture* f : body->fixtures()) f->setFriction(friction);
}

px::Body* Level::GetBodyAtPoint(px::Vec2 point, bool includeStatic) const {
    return world->bodyAtPoint(point, includeStatic);
}

void Level::DrawJoint(const px::Joint& joint) {
    const JointObject* jo = joint.userPointer<JointObject>();
    if (!jo || !jo->draw) return;
    if (joint.kind() != px::JointKind::Distance && joint.kind() != px::JointKind::Rope) return;
    const px::Vec2 a = joint.anchorA() * PTM, b = joint.anchorB() * PTM;
    DrawRope(drawDown->graphics(), a.x, a.y, b.x, b.y);
}

// Draws a wide line and then narrower dashes 3 px long every 7 px along it. shift moves the dashes
// by a fraction of a period: on 20 px, shift 0 gives 0-3, 7-10 and 14-17, and shift 0.5 gives
// 3.5-6.5, 10.5-13.5 and 17.5-20.
void Level::DrawRope(px::Graphics& graphics, double x1, double y1, double x2, double y2, double shift) {
    constexpr double kDash = 3.0, kPeriod = 7.0;
    graphics.lineStyle(6, 0x8C815B, 1.0);
    graphics.moveTo(x1, y1);
    graphics.lineTo(x2, y2);
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0)) return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    graphics.lineStyle(3, 0xBEB073, 1.0);
    // Starting up to one period before the rope lets a dash enter gradually; the part outside is
    // cut off, and a dash wholly outside is skipped.
    for (double d = -std::fmod(shift, 1.0) * kPeriod; d < length; d += kPeriod) {
        const double from = std::max(d, 0.0), to = std::min(d + kDash, length);
        if (to <= from) continue;
        graphics.moveTo(x1 + ux * from, y1 + uy * from);
        graphics.lineTo(x1 + ux * to, y1 + uy * to);
    }
}

// --- Factories ---

Player* Level::CreatePlayer(const px::MovieClipPtr& s) { return Adopt(std::make_unique<Player>(s)); }

Water* Level::CreateWater(const px::MovieClipPtr& s) { return Adopt(std::make_unique<Water>(s)); }

Star* Level::CreateStar(const px::MovieClipPtr& s, int score) { return Adopt(std::make_unique<Star>(s, score)); }

Precipice* Level::CreatePrecipice(const std::vector<std::vector<px::Point>>& geomInfo) {
    return Adopt(std::make_unique<Precipice>(this, geomInfo));
}

} // namespace chapter1
