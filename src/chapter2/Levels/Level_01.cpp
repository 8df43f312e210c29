/*
 * Builds the whole level in its constructor: the map first, because the view points and child
 * lookups depend on it, then the camera, the ground and wood, and last the ball and the box.
 */
#include "chapter2/Levels/Level_01.h"

namespace chapter2 {

namespace {
constexpr chapter1::Material kBall{1, 0.8, 0};
constexpr double kBallDiameter = 85;
// Level px the box rolls between. They are written out here, not read from the stumps, so moving a
// stump in the art means changing them too.
constexpr double kBoxLeft = 360, kBoxRight = 800;
} // namespace

Level_01::Level_01() : Level(ID) {
    Build(LevelArt("aLevel_01"));
    camera->SetViewPoint(frame.left(), 0.4, 283);
    camera->SetViewPoint(560, 0.4, 283);
    camera->SetViewPoint(880, 0.3, 283);
    camera->SetViewPoint(frame.right(), 0.3, 283);

    CreateLand("land1");
    BuildRacks();
    CreateSpriteBody(Child("beam1"), px::BodyType::Dynamic, kBall, false, chapter1::GeomInfo::Circle(kBallDiameter));
    CreateRollBox(Child("roll1"), kBoxLeft, kBoxRight, 1);
}

// The wood bodies, then each rack's two ledges (the rack's outlines 1 and 2).
void Level_01::BuildRacks() {
    for (const char* name : {"wood1", "wood2", "wood3", "stumb1", "stumb2"}) CreateWoodBody(Child(name), OutlineOf(name));
    for (const char* name : {"wood2", "wood3"})
        for (std::size_t ledge = 1; ledge <= 2; ++ledge) CreateOneSide(Child(name), OutlineOf(name, ledge));
}

} // namespace chapter2
