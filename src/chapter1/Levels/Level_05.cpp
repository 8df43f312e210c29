#include "chapter1/Levels/Level_05.h"

#include <string>
#include <vector>

namespace chapter1 {

namespace {
constexpr Material kStill{0, 0.4, 0};
constexpr Material kStoneBall{2.5, 0.4, 0};
constexpr Material kSteel{1, 0.4, 0};
constexpr int kBridgeSegments = 8;
constexpr double kBridgeStrength = 1.2;
constexpr int kGearPlanes = 4;
constexpr int kTies = 3;
constexpr double kTieStrength = 2;
// The rack's own category, and a mask without the category every other body
// has: nothing of the level touches it, so it only anchors the ties.
constexpr int kRackCategory = 2;
constexpr int kRackMask = 0xFFFE;
} // namespace

Level_05::Level_05() : Level(ID) {
    Build(LevelArt("aLevel_05"));
    camera->SetViewPoint(frame.left(), 0.3, 255);
    camera->SetViewPoint(-798, 0.3, 324);
    camera->SetViewPoint(-480, 0.3, 228);
    camera->SetViewPoint(-15, 0.2, 137);
    camera->SetViewPoint(665, 0.4, 137);
    camera->SetViewPoint(1411, 0.5, 137);
    camera->SetViewPoint(1822, 0.5, 172);
    camera->SetViewPoint(frame.right(), 0.5, 172);

    CreateCheckPoint({-350, 158});
    CreateCheckPoint({530, 92});

    CreateLand("land1");
    CreateLand("land2");
    CreateLand("land3");
    CreateArtBody("jumper1", px::BodyType::Static, kStill);
    CreatePlank("plane1", kStill, GeomInfo::Plank(110.95, 15), px::BodyType::Static);
    CreateArtBody("plane2", px::BodyType::Static, kStill);
    CreateShapedBody("ball1", px::BodyType::Dynamic, kStoneBall, GeomInfo::Circle(100));
    CreateRollBox(Child("rollBox1"), -130, 36, 1);
    CreateWater(Child("water1"));
    CreateBridgeRope(MapPoint("bridgeStart"), MapPoint("bridgeEnd"), kBridgeSegments, kBridgeStrength);
    BuildRackUnderBridge();
    CreatePlank("motorPlane", kSteel, GeomInfo::Plank(125, 15, GeomInfo::Origin::TopMiddle), px::BodyType::Static);
    CreateArtBody("gear1", px::BodyType::Static, kSteel);
    CreateArtBody("gear2", px::BodyType::Static, kSteel);
    BuildFallZones();
}

// The gear planes, filtered away from everything, then the ties from the
// bridge's nodes down to them: the ties hold the bridge's line taut.
void Level_05::BuildRackUnderBridge() {
    std::vector<px::Body*> planes;
    for (int k = 1; k <= kGearPlanes; ++k)
        planes.push_back(CreateArtBody("gearPlane" + std::to_string(k), px::BodyType::Static, kSteel));
    SetCollision(planes, 0, kRackCategory, kRackMask);
    for (int k = 1; k <= kTies; ++k) {
        const std::string tie = "tie" + std::to_string(k);
        TieRope(MapPoint(tie + "Top"), MapPoint(tie + "Bottom"), 1, kTieStrength);
    }
}

void Level_05::BuildFallZones() {
    CreatePrecipice(clip->polygons("pitFall"));
    CreatePrecipice(clip->polygons("gapFall"));
}

} // namespace chapter1
