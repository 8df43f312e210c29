#include "chapter2/Levels/Level_02.h"

namespace chapter2 {

namespace {
constexpr double kViewY = -54;
constexpr double kSawLeft = -50, kSawRight = 530;
} // namespace

Level_02::Level_02() : Level(ID) {
    Build(LevelArt("aLevel_02"));
    camera->SetViewPoint(frame.left(), 0.3, kViewY);
    camera->SetViewPoint(Child("wood1")->x(), 0.3, kViewY);
    camera->SetViewPoint(-240, 0.6, kViewY);
    camera->SetViewPoint(-50, 0.35, kViewY);
    camera->SetViewPoint(frame.right(), 0.35, kViewY);

    CreateCheckPoint({-170, -150});
    CreateCheckPoint({954, 80});

    CreateLand("land1");
    CreateLand("land2");
    BuildWood();
    BuildBoxesAndSaw();
    // The stump comes after the boxes, so their updates run ahead of its body in the world's list.
    CreateWoodBody(Child("stumb1"), OutlineOf("stumb1"));
    CreateWater(Child("water1"));
}

// The wood bodies, then the bridge's ledge and the rack's two (their outlines 1 and 2).
void Level_02::BuildWood() {
    for (const char* name : {"wood1", "wood2", "wood3", "wood4"}) CreateWoodBody(Child(name), OutlineOf(name));
    CreateOneSide(Child("wood2"), OutlineOf("wood2", 1));
    for (std::size_t ledge = 1; ledge <= 2; ++ledge) CreateOneSide(Child("wood4"), OutlineOf("wood4", ledge));
}

// Both boxes patrol from the rack to the stump, heading apart at the start.
void Level_02::BuildBoxesAndSaw() {
    const double left = Child("wood4")->x(), right = Child("stumb1")->x();
    CreateRollBox(Child("roll1"), left, right, 1);
    CreateRollBox(Child("roll2"), left, right, -1);
    CreateBlade(Child("blade1"), kSawLeft, kSawRight, -1);
}

} // namespace chapter2
