#include "chapter1/Levels/Level_01.h"

#include <string>

namespace chapter1 {

namespace {
constexpr Material kWood{0, 0.4, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kPlank{1, 0.4, 0};
constexpr px::Point kBridgeEnd{1065, 192};
// Where the crate can no longer be brought back: down the slope left of the
// upper ground.
constexpr double kLostLeftOf = 170, kLostBelow = 200;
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

    px::Body* land1 = CreateLandBody(Child("land1"), GeomInfo::Edge(clip->points("land1")));
    px::Body* land2 = CreateLandBody(Child("land2"), GeomInfo::Edge(clip->points("land2")));
    CreateSpriteBody(Child("wood1"), px::BodyType::Static, kWood, false, GeomInfo::Edge(clip->points("wood1")));
    CreateSpriteBody(Child("wood2"), px::BodyType::Static, kWood, false, GeomInfo::Edge(clip->points("wood2")));
    box1_ = Child("box1");
    CreateSpriteBody(box1_, px::BodyType::Dynamic, kCrate, false, GeomInfo::Polygons(clip->polygons("box1")));
    BuildBridge(land1, land2);
}

void Level_01::BuildBridge(px::Body* start, px::Body* end) {
    px::Body* previous = start;
    px::Point previousOrigin;
    for (int k = 1; k <= 6; ++k) {
        const px::MovieClipPtr art = Child("bridge" + std::to_string(k));
        const px::Point origin{art->x(), art->y()};
        px::Body* plank = CreateSpriteBody(art, px::BodyType::Dynamic, kPlank, false, GeomInfo::Box(-5, -7.5, 82, 7.5));
        CreateJoint(REVOLUTE, previous, plank, false, false, JointParams::Pin(PTV(origin)));
        if (k > 1)
            CreateJoint(ROPE, previous, plank, false, false,
                        JointParams::Rope(PTV(previousOrigin), PTV(origin), PLANK_SPACING / PTM));
        previous = plank;
        previousOrigin = origin;
    }
    CreateJoint(REVOLUTE, previous, end, false, false, JointParams::Pin(PTV(kBridgeEnd)));
    CreateJoint(ROPE, previous, end, false, false,
                JointParams::Rope(PTV(previousOrigin), PTV(kBridgeEnd), PLANK_SPACING / PTM));
}

void Level_01::Update() {
    Level::Update();
    TestCrateLost();
}

void Level_01::TestCrateLost() {
    if (box1_->x() < kLostLeftOf && box1_->y() > kLostBelow) NoWay();
}

} // namespace chapter1
