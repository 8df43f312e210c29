#include "chapter2/Levels/Level.h"

#include <cmath>

#include "app/Program.h"
#include "chapter2/GameObjects/Player.h"
#include "engine/art/ArtLibrary.h"

namespace chapter2 {

namespace {
// The ball's clip shows its sad face from this frame on (it has no label there).
constexpr int kNoWayFrame = 118;
} // namespace

chapter1::Player* Level::CreatePlayer(const px::MovieClipPtr& s) { return Adopt(std::make_unique<Player>(s)); }

// Floored, negatives too: -20.2 becomes -21.
void Level::SnapArt(px::DisplayObject& art) const { art.setPosition(std::floor(art.x()), std::floor(art.y())); }

px::MovieClipPtr Level::CreateCheckFlag() const { return app::Program::art().createClip("root", "CheckFlag"); }

void Level::ShowCheckPointFace() { player->sprite->gotoAndPlay("smile"); }

void Level::ShowNoWayFace() { player->sprite->gotoAndPlay(kNoWayFrame); }

} // namespace chapter2
