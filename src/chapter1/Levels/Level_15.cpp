#include "chapter1/Levels/Level_15.h"

#include "app/SoundManager.h"
#include "chapter1/GameObjects/BossBox.h"

namespace chapter1 {

Level_15::Level_15() : Level(ID) {
    Build(LevelArt("aLevel_15"));
    // The camera never moves here: the view points only frame the one screen.
    camera->SetViewPoint(frame.left(), 0.5, 240);
    camera->SetViewPoint(frame.right(), 0.5, 240);
    CreateLandBody(Child("land1"), GeomInfo::Edge({{0, 0}, {FLOOR_WIDTH, 0}, {FLOOR_WIDTH, FLOOR_HEIGHT},
                                                   {0, FLOOR_HEIGHT}}));
    boss = CreateBossBox(Child("bossBox"), BOSS_X1, BOSS_X2, Enemy::STANDING);
    // From its start at every build; its end goes on from its loop point.
    app::SoundManager::getInstance().PlayMusicIndifference("Boss");
}

const LiveObject* Level_15::Boss() const { return boss; }

} // namespace chapter1
