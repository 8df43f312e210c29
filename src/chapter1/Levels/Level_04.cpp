#include "chapter1/Levels/Level_04.h"

#include <array>

namespace chapter1 {

namespace {
constexpr Material kStone{0, 0.4, 0};
constexpr Material kCartPlane{1, 0.4, 0};
constexpr Material kCartWheel{3, 0.4, 0};
constexpr double kWheelDiameter = 26;
constexpr Material kPlank{1, 0.4, 0};
constexpr Material kCrate{0.2, 0.7, 0};
constexpr Material kLooseWood{0.5, 0.4, 0};
constexpr Material kStoneBall{1.5, 0.4, 0};
constexpr double kStoneBallDiameter = 100;

// The rope bridge only carries the hanging planks: a crossing rests on them.
constexpr int kBridgeSegments = 8;
constexpr double kBridgeStrength = 2;
constexpr int kHangSegments = 3;
constexpr double kHangStrength = 1;
// A swinging plank settles instead of rocking for ever under the ball.
constexpr double kPlankDamping = 1;

// Each hanging plank and the two rope-bridge nodes it hangs from, straight
// above the ends of its top edge.
struct Hung {
    const char* plank;
    int nodes[2];
};
constexpr std::array<Hung, 2> kHung = {{{"bridge1", {2, 3}}, {"bridge2", {5, 6}}}};
} // namespace

Level_04::Level_04() : Level(ID) {
    Build(LevelArt("aLevel_04"));
    camera->SetViewPoint(frame.left(), 0.4, -20);
    camera->SetViewPoint(-240, 0.4, -20);
    camera->SetViewPoint(-50, 0.4, -72);
    camera->SetViewPoint(1285, 0.4, -72);
    camera->SetViewPoint(1820, 0.4, -10);
    camera->SetViewPoint(frame.right(), 0.4, -10);
    CreateCheckPoint({20, -143});
    CreateCheckPoint({1123, -136});

    CreateLand("land1");
    CreateLand("land2");
    CreateArtBody("step1", px::BodyType::Static, kStone);
    CreateCart("plane1", kCartPlane, GeomInfo::Plank(140, 15, GeomInfo::Origin::TopLeft), {"wheel1", "wheel2"},
               kCartWheel, kWheelDiameter);
    CreateRollBox(Child("littleBox1"), -70, 280, 1);
    BuildCrossing();
    CreateArtBody("box1", px::BodyType::Dynamic, kCrate);
    CreatePlank("wood1", kLooseWood, GeomInfo::Plank(82.3, 15, -9, 7.5));
    CreatePlank("wood2", kLooseWood, GeomInfo::Plank(12, 65, 6, 9.9));
    CreatePlank("wood3", kStone, GeomInfo::Plank(20, 15), px::BodyType::Static);
    CreateShapedBody("ball1", px::BodyType::Dynamic, kStoneBall, GeomInfo::Circle(kStoneBallDiameter));
    CreateRollBox(Child("ach2"), 1645, 1890, -1);
    CreatePrecipice(clip->polygons("fall1"));
}

// The planks first, then the bridge above them, then the ropes: each rope
// finds its top on a bridge node and ends on its plank's top edge.
void Level_04::BuildCrossing() {
    std::array<px::Body*, kHung.size()> planks{};
    for (std::size_t k = 0; k < kHung.size(); ++k) planks[k] = CreateHangingPlank(kHung[k].plank);
    CreateBridgeRope(MapPoint("ropeBridgeFrom"), MapPoint("ropeBridgeTo"), kBridgeSegments, kBridgeStrength);
    for (std::size_t k = 0; k < kHung.size(); ++k) {
        const double topEdge = Child(kHung[k].plank)->y();
        for (const int i : kHung[k].nodes) {
            const px::Point top = BridgeNode(i);
            HangRope(top, {top.x, topEdge}, planks[k], kHangSegments, kHangStrength);
        }
    }
}

px::Body* Level_04::CreateHangingPlank(const std::string& name) {
    px::Body* plank = CreatePlank(name, kPlank, GeomInfo::Plank(105, 15, GeomInfo::Origin::TopMiddle));
    if (plank) plank->setLinearDamping(kPlankDamping);
    return plank;
}

px::Point Level_04::BridgeNode(int i) const {
    const px::Point a = MapPoint("ropeBridgeFrom");
    const px::Point b = MapPoint("ropeBridgeTo");
    const double t = double(i) / kBridgeSegments;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

} // namespace chapter1
