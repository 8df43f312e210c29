#include "chapter1/Levels/Level_01.h"

#include <cmath>
#include <string>

namespace chapter1 {

namespace {
constexpr Material kWood{0, 0.4, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kPlank{1, 0.4, 0};
constexpr int kPlanks = 6;
// Down the slope left of the upper ground the crate can no longer be brought back.
constexpr Region kCrateLost{.right = 170, .top = 200};

double distance(px::Point a, px::Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
} // namespace

Level_01::Level_01() : Level(ID) {
    Build(LevelArt("aLevel_01"));
    camera->SetViewPoint(frame.left(), 0.4, 283);
    camera->SetViewPoint(-1185, 0.4, 283);
    camera->SetViewPoint(-705, 0.3, 208);
    camera->SetViewPoint(-124, 0.4, 260);
    camera->SetViewPoint(35, 0.4, 260);
    camera->SetViewPoint(582, 0.5, 163);
    camera->SetViewPoint(1085, 0.5, 163);
    camera->SetViewPoint(1375, 0.5, 105);
    camera->SetViewPoint(frame.right(), 0.5, 105);

    px::Body* land1 = CreateLand("land1");
    px::Body* land2 = CreateLand("land2");
    CreateArtBody("wood1", px::BodyType::Static, kWood);
    CreateArtBody("wood2", px::BodyType::Static, kWood);
    box1_ = Child("box1");
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    BuildBridge(land1, land2);
}

// Each plank is pinned at its origin to the body before it and held there
// by a rope as long as the gap between their origins; the last one is
// pinned to the far land at the bridge's end.
void Level_01::BuildBridge(px::Body* start, px::Body* end) {
    px::Body* previous = start;
    px::Point previousOrigin;
    for (int k = 1; k <= kPlanks; ++k) {
        const px::MovieClipPtr art = Child("bridge" + std::to_string(k));
        const px::Point origin{art->x(), art->y()};
        px::Body* plank = CreateSpriteBody(art, px::BodyType::Dynamic, kPlank, false, GeomInfo::Plank(87, 15, 5, 7.5));
        CreateJoint(REVOLUTE, previous, plank, false, false, JointParams::Pin(PTV(origin)));
        if (k > 1) HoldPlank(previous, plank, previousOrigin, origin);
        previous = plank;
        previousOrigin = origin;
    }
    const px::Point bridgeEnd = MapPoint("bridgeEnd");
    CreateJoint(REVOLUTE, previous, end, false, false, JointParams::Pin(PTV(bridgeEnd)));
    HoldPlank(previous, end, previousOrigin, bridgeEnd);
}

void Level_01::HoldPlank(px::Body* a, px::Body* b, px::Point from, px::Point to) {
    CreateJoint(ROPE, a, b, false, false, JointParams::Rope(PTV(from), PTV(to), distance(from, to) / PTM));
}

void Level_01::Update() {
    Level::Update();
    NoWayWhenIn(*box1_, kCrateLost);
}

} // namespace chapter1
