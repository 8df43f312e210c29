#include "chapter1/Levels/Level_07.h"

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kHangingPlank{3, 0.4, 0};
constexpr Material kLock{0, 0.3, 0};
constexpr Material kKey{0.3, 0.3, 0};
constexpr Material kCrate{0.3, 0.7, 0};
constexpr Material kLedge{0, 0.3, 0};

constexpr int kBridgeSegments = 8;
constexpr double kBridgeStrength = 4;
// The hanger runs from the bridge's node 4 to a hub of its own above the
// plank; two short ropes from the hub hold the plank 20 px either side of
// its middle.
constexpr int kHangerSegments = 2;
constexpr double kRopeStrength = 2;
constexpr double kHubAbovePlank = 25;
constexpr double kPlankRopeSpread = 20;
// The plank swings under the ball, but settles.
constexpr double kPlankAngularDamping = 0.5;

// The key touches everything, the ledge only the key: every other body has
// category 1 alone, which the ledge's mask leaves out.
constexpr int kKeyCategory = 3;
constexpr int kKeyMask = 0xFFFF;
constexpr int kLedgeCategory = 2;
constexpr int kLedgeMask = 0xFFFE;
} // namespace

Level_07::Level_07() : Level(ID) {
    Build(LevelArt("aLevel_07"));
    camera->SetViewPoint(frame.left(), 0.5, 343);
    camera->SetViewPoint(-676, 0.5, 289);
    camera->SetViewPoint(-291, 0.4, 240);
    camera->SetViewPoint(171, 0.4, 291);
    camera->SetViewPoint(661, 0.3, 250);
    camera->SetViewPoint(1110, 0.4, 195);
    camera->SetViewPoint(1755, 0.4, 153);
    camera->SetViewPoint(frame.right(), 0.4, 153);

    CreateCheckPoint({-650, 173});
    CreateCheckPoint({1140, 127});

    CreateLand("land1");
    CreateArtBody("plane1", px::BodyType::Static, kStill);
    px::Body* plank = CreateHangingPlank();
    CreateBridgeRope(MapPoint("bridgeStart"), MapPoint("bridgeEnd"), kBridgeSegments, kBridgeStrength);
    HangPlankFromBridge(plank);
    CreateRollBox(Child("rollBox1"), -650, -287, 1);
    CreateTaranBox(Child("taranBox1"), -1355, -792, 1);
    CreatePlank("hole", kLock, GeomInfo::Plank(13.5, 14.35, GeomInfo::Origin::TopLeft), px::BodyType::Static);
    px::Body* key = CreateArtBody("key", px::BodyType::Dynamic, kKey);
    CreatePlank("stopper", kStill, GeomInfo::Plank(10, 9.35, GeomInfo::Origin::TopLeft), px::BodyType::Static);
    CreateLand("land2");
    CreateArtBody("doublePlane", px::BodyType::Static, kStill);
    box1_ = Child("box1");
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    px::Body* ledge = CreateSpriteBody(Child("land1"), px::BodyType::Static, kLedge, false, OutlineOf("land1", 1));
    SetKeyAndLedgeFilters(key, ledge);
    CreateWater(Child("water1"));
    CreatePlank("plane4", kStill, GeomInfo::Plank(240, 15, GeomInfo::Origin::TopLeft), px::BodyType::Static);
    CreateRollBox(Child("rollBox2"), 1545, 1723, 1);
    CreatePrecipice(clip->polygons("pitFall"));
}

px::Body* Level_07::CreateHangingPlank() {
    px::Body* plank = CreatePlank("bridge", kHangingPlank, GeomInfo::Plank(190, 15, GeomInfo::Origin::TopMiddle));
    if (plank) plank->setAngularDamping(kPlankAngularDamping);
    return plank;
}

// The hanger's top finds the bridge's node; its far end is a new node, the
// hub, which the plank's two ropes then find at the same point.
void Level_07::HangPlankFromBridge(px::Body* plank) {
    const px::MovieClipPtr art = Child("bridge");
    if (!art) return;  // the clip has said so
    const px::Point top = MapPoint("hangerTop");
    const double plankTop = art->y();
    const px::Point hub{top.x, plankTop - kHubAbovePlank};
    HangRope(top, hub, nullptr, kHangerSegments, kRopeStrength);
    for (const double dx : {-kPlankRopeSpread, kPlankRopeSpread})
        HangRope(hub, {hub.x + dx, plankTop}, plank, 1, kRopeStrength);
}

void Level_07::SetKeyAndLedgeFilters(px::Body* key, px::Body* ledge) {
    if (key) SetCollision({key}, 0, kKeyCategory, kKeyMask);
    if (ledge) SetCollision({ledge}, 0, kLedgeCategory, kLedgeMask);
}

void Level_07::Update() {
    Level::Update();
    if (box1_) NoWayWhenIn(*box1_, Region{.top = frame.bottom()});
}

} // namespace chapter1
