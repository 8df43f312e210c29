// The level while it is played: one frame of play, checkpoints, stars, the
// score of the attempt, and the win and loss through the advert gate.
#include "chapter1/Levels/Level.h"

#include <cmath>

#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/GameObject.h"
#include "chapter1/GameObjects/Player.h"
#include "engine/core/Log.h"
#include "engine/display/Graphics.h"
#include "platform/AdHelper.h"

namespace chapter1 {

namespace {

constexpr int kIterations = 10;
constexpr double kFlagDrop = 17.5;  // px below a checkpoint, where its flag stands
constexpr double kCheckPointWallGap = 50.0;
constexpr int kStarScore = 100;

void playSound(const char* id) { app::SoundManager::getInstance().PlaySound(id); }

} // namespace


// The order matters: the world steps first, both canvases are cleared before the ropes are drawn
// again, sprites are brought up to date before the camera moves, and the backgrounds follow the
// camera.
void Level::Update() {
    ++updates_;
    world->step(TIMESTEP, kIterations, kIterations);
    drawUp->graphics().clear();
    drawDown->graphics().clear();
    UpdateObjects();
    for (const px::Joint* joint : world->joints()) DrawJoint(*joint);
    if (!IsBossLevel()) camera->Update();
    MoveBackgrounds();
    if (player->alive) {
        TestRightEdge();
        TestCheckPoints();
    }
}

void Level::UpdateObjects() {
    for (px::Body* body : world->bodies()) {
        // A game object updates itself; a body with a plain sprite just has the sprite follow it.
        // Bodies with neither, such as walls and rope nodes, are passed over.
        if (GameObject* object = body->userPointer<GameObject>()) object->Update();
        else if (px::DisplayObject* sprite = body->userPointer<px::DisplayObject>()) SyncSprite(*body, *sprite);
    }
}

void Level::SyncSprite(const px::Body& body, px::DisplayObject& sprite) const {
    const px::Vec2 p = body.position();
    sprite.setPosition(p.x * PTM, p.y * PTM);
    sprite.setRotation(std::fmod(body.angle() * 180.0 / M_PI, 360.0));
}

// globalToLocal finds where fixed stage points now lie in the clip, which holds the backgrounds on
// screen while the level scrolls; the parallax shift is then subtracted.
void Level::MoveBackgrounds() {
    const double t = ParallaxProgress();
    const px::Point topLeft = clip->globalToLocal({0, 0});
    const px::Point bottomLeft = clip->globalToLocal({0, 480});
    // A negative width marks one not measured yet; it is then measured once and kept.
    if (back1Width < 0) back1Width = back1->width();
    if (back2Width < 0) back2Width = back2->width();
    PlaceBackground(*back1, topLeft.x - ParallaxRange(back1Width) * t, topLeft.y);
    PlaceBackground(*back2, bottomLeft.x - ParallaxRange(back2Width) * t, bottomLeft.y);
}

// With a frame at x 0, 3000 px wide, and the camera at 750 the progress is 0.25; a frame without
// width gives 0 instead of a division by zero.
double Level::ParallaxProgress() const { return frame.width > 0 ? (camera->x() - frame.x) / frame.width : 0.0; }

void Level::TestRightEdge() {
    if (!IsBossLevel() && player->sprite->x() > rightBorder) Win();
}

void Level::TestCheckPoints() {
    for (int i = 0; i < int(checkPoints.size()); ++i) {
        // Checkpoints up to the current one do not fire again, so rolling back changes nothing. If
        // the ball passed two in one frame, both are handled in order and the later index remains.
        if (i <= checkPoint || !(player->sprite->x() > checkPoints[std::size_t(i)].x)) continue;
        checkPoint = i;
        if (auto flag = clip->getChild<px::MovieClip>("checkFlag" + std::to_string(i))) flag->play();
        playSound("CheckPoint");
        PutIntoLevelScore();
        ShowCheckPointFace();
    }
}

void Level::CreateCheckPoint(px::Point point) {
    checkPoints.push_back(point);
    const int i = int(checkPoints.size()) - 1;
    if (i > 0) {
        px::MovieClipPtr flag = CreateCheckFlag();
        flag->setName("checkFlag" + std::to_string(i));
        flag->setPosition(point.x, point.y + kFlagDrop);
        // Inserting at the ball's own index puts the flag just behind the ball.
        const int ball = player ? clip->getChildIndex(player->sprite) : -1;
        clip->addChildAt(flag, ball >= 0 ? ball : clip->numChildren());
        if (i == checkPoint) flag->gotoAndStop(20);
        else flag->gotoAndStop(1);
    }
    // Setup finishes when the checkpoint to resume from is registered: with checkPoint 2 that is
    // the third call, counting the one in Build.
    if (i == checkPoint) AllReadyInit();
}

void Level::AllReadyInit() {
    if (!IsBossLevel()) CreateStars();
    const px::Point at = checkPoints[std::size_t(checkPoint)];
    if (px::Body* b = player->body()) b->setTransform(PTV(at), b->angle());
    if (checkPoint > 0) {
        leftBorder = at.x - kCheckPointWallGap;
        CreateCheckPointWall(leftBorder);
    }
}

void Level::CreateStars() {
    for (int i = 0; i < clip->numChildren();) {
        const px::DisplayObjectPtr child = clip->getChildAt(i);
        if (!IsStarArt(*child)) {
            ++i;
            continue;
        }
        if (!OverCheckPoint(child)) continue;  // removed: the next child has moved into its place
        if (auto art = std::dynamic_pointer_cast<px::MovieClip>(child)) CreateStar(art, kStarScore);
        ++i;
    }
}

// Besides answering, this takes art at or left of the current checkpoint out of its parent. Until
// that checkpoint is registered it keeps everything, so builders that cull have to run after it.
bool Level::OverCheckPoint(const px::DisplayObjectPtr& sprite) {
    if (IsBossLevel() || checkPoint == 0 || checkPoint >= int(checkPoints.size())) return true;
    if (sprite->x() > checkPoints[std::size_t(checkPoint)].x) return true;
    if (px::Container* parent = sprite->parent()) parent->removeChild(sprite.get());
    return false;
}

void Level::ShowCheckPointFace() { player->sprite->gotoAndPlay("wink"); }

void Level::ShowNoWayFace() { player->sprite->gotoAndPlay("sad"); }

void Level::EarnScore(int points) {
    if (points <= 0) return;
    scoreBeforeCheckpoint += points;
    if (gameIn) gameIn->SetScoreSpeed();
}

// Clearing the pending points keeps them from being counted twice: score 500 with 200 pending
// becomes 700 with 0.
void Level::PutIntoLevelScore() {
    score += scoreBeforeCheckpoint;
    scoreBeforeCheckpoint = 0;
}

void Level::Win() {
    HoldGamePause();
    PassAdvertGate(&Level::RealWin);
}

void Level::Lose() {
    HoldGamePause();
    PassAdvertGate(&Level::RealLose);
}

void Level::NoWay() {
    if (status != PLAY || noWayDisarmed_) return;
    // Update raises updates_ before anything else, so the count is 1 throughout the first frame.
    if (updates_ <= 1) {
        // A rule that holds before the player could do anything would lose
        // every attempt at once, for ever: the level's data is wrong.
        px::logError("level " + std::to_string(id) +
                     ": its rule finds the level lost in its first frame (the level data is wrong); the rule is "
                     "ignored for this attempt");
        noWayDisarmed_ = true;
        return;
    }
    delay = 1.5;
    playSound("NeedReset");
    ShowNoWayFace();
    Lose();
}

void Level::PassAdvertGate(void (Level::*handler)()) {
    // The callback may outlive the level, so it must check this weak reference before touching any
    // member.
    const std::weak_ptr<char> alive = life_;
    platform::AdHelper::showAdAfterLevel(id, [this, alive, handler] {
        // An advert may close after the level was rebuilt or left.
        if (alive.expired()) return;
        if (gameIn && gameIn->level.get() != this) return;
        (this->*handler)();
    });
}

// holdsPause_ records that the level itself set the pause; one set earlier by something else is
// left alone and not lifted on release.
void Level::HoldGamePause() {
    if (!gameIn || gameIn->pause()) return;
    gameIn->pause(true);
    holdsPause_ = true;
}

void Level::ReleaseGamePause() {
    if (!gameIn || !holdsPause_) return;
    holdsPause_ = false;
    // The player may have opened the pause menu meanwhile: play stays paused behind it.
    if (!gameIn->PauseMenuShown()) gameIn->pause(false);
}

// The pause is released before the status test, so the level's hold ends even when the attempt was
// already decided; the first outcome to arrive stands.
void Level::RealWin() {
    ReleaseGamePause();
    if (status != PLAY) return;
    PutIntoLevelScore();
    if (!IsBossLevel()) playSound("LevelCompleted");
    status = WIN;
}

void Level::RealLose() {
    ReleaseGamePause();
    if (status == PLAY) status = LOSE;
}

} // namespace chapter1
