/*
 * Plays a game screen from outside: the constructor sets where to start and shows the screen,
 * holdKeys and frame feed it keys and move it on, and observe reads a named value out of the
 * running game. The game is looked up from the current screen each time it is needed, so no
 * pointer is kept to a screen or level that may since have been replaced. Names that observe does
 * not know answer nullopt.
 */
#include "devtools/GamePlay.h"

#include <algorithm>

#include "chapter1/Game.h"
#include "chapter1/GameObjects/BossStates.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/Star.h"
#include "chapter1/Levels/Level.h"
#include "Share/Input.h"
#include "engine/display/Stage.h"
#include "engine/physics/Body.h"
#include "engine/runtime/KeyCodes.h"

namespace devtools {

GamePlay::GamePlay(std::shared_ptr<px::Stage> stage, int level, int checkPoint, app::ScreenFactory screen)
    : stage_(std::move(stage)), level_(level) {
    // Checkpoint and start level are statics that the game screen picks up, so both are set before
    // the screen is shown.
    chapter1::Level::checkPoint = checkPoint;
    chapter1::Game::startLevel = level;
    // An empty factory means chapter 1's game.
    app::Program::showScreen(screen ? screen : app::Program::screen<chapter1::Game>());
}

chapter1::Game* GamePlay::game() const {
    // Null while the current screen is something other than a game, which observe takes as having
    // moved on.
    return dynamic_cast<chapter1::Game*>(app::Program::currentScreen().get());
}

// Sends just the changes: going from {Left, Up} to {Up, Right} releases Left, leaves Up alone and
// presses Right. Releases go out before presses.
void GamePlay::holdKeys(const std::vector<int>& codes) {
    for (int code : held_)
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) stage_->dispatchKey({code, false, false});
    for (int code : codes)
        if (std::find(held_.begin(), held_.end(), code) == held_.end()) stage_->dispatchKey({code, true, false});
    held_ = codes;
}

// Reads the shared input state, not held_, so keys from any source show up. Alternatives fold into
// one code: W, Space or both together give a single Up.
std::vector<int> GamePlay::heldKeys() const {
    const auto down = [](std::initializer_list<int> codes) {
        return std::any_of(codes.begin(), codes.end(), Share::Input::isKeyDown);
    };
    namespace key = px::key;
    // Letter codes run in alphabetical order, so D is A's code plus 3 and W is A's plus 22.
    constexpr int D = key::A + ('D' - 'A'), W = key::A + ('W' - 'A');
    std::vector<int> keys;
    if (down({key::Left, key::A})) keys.push_back(key::Left);
    if (down({key::Right, D})) keys.push_back(key::Right);
    if (down({key::Up, W, key::Space})) keys.push_back(key::Up);
    for (const int code : {chapter1::Game::PAUSE_KEY, chapter1::Game::RESET_KEY})
        if (down({code})) keys.push_back(code);
    return keys;
}

void GamePlay::frame() { stage_->frame(); }

std::optional<double> GamePlay::observeBoss(const chapter1::Level& level, const std::string& field) {
    const chapter1::LiveObject* boss = level.Boss();
    // The sprite is required for all fields, health included, though only the positions read it.
    if (!boss || !boss->sprite) return std::nullopt;
    // Null for a boss without these states; conduct and mood then fall through to nullopt, while
    // health and position still answer.
    const auto* states = dynamic_cast<const chapter1::BossStates*>(boss);
    if (field == "health") return boss->health;
    if (field == "conduct" && states) return states->conduct;
    if (field == "mood" && states) return states->mood;
    if (field == "x") return boss->sprite->x();
    if (field == "y") return boss->sprite->y();
    if (field == "dx" && level.player && level.player->sprite) return boss->sprite->x() - level.player->sprite->x();
    return std::nullopt;
}

// Counted when touched: the score a star earns comes only once it has flown
// to the counter.
int GamePlay::starsTaken(const chapter1::Level& level) {
    int taken = 0;
    for (const auto& object : level.Objects())
        if (const auto* star = dynamic_cast<const chapter1::Star*>(object.get()); star && star->taken) ++taken;
    return taken;
}

std::optional<double> GamePlay::observe(const std::string& what) const {
    const chapter1::Game* g = game();
    // The game screen has moved past the walkthrough's level (or quit after
    // the last one): the level was won.
    const bool movedOn = !g || g->levelId > level_;
    // Answered before the test for a running level, because a won level may already be gone: with
    // level_ 3 and the game on level 4, the status is WIN.
    if (what == "status") {
        if (movedOn) return chapter1::Level::WIN;
        return g->level ? std::optional<double>(g->level->status) : std::nullopt;
    }
    if (what == "checkpoint") return chapter1::Level::checkPoint;
    if (!g || !g->level) return std::nullopt;
    const chapter1::Level& level = *g->level;
    if (what == "score") return chapter1::Level::score + level.scoreBeforeCheckpoint;
    if (what == "stars") return starsTaken(level);
    const chapter1::Player* ball = level.player;
    // "boss.x" passes on "x". This comes before the ball test, so the boss can be observed without
    // a player, and before the child lookup, so a child named "boss" is not reachable.
    if (what.compare(0, 5, "boss.") == 0) return observeBoss(level, what.substr(5));
    if (!ball) return std::nullopt;
    if (what == "x") return ball->sprite->x();
    if (what == "y") return ball->sprite->y();
    if (what == "alive") return ball->alive ? 1 : 0;
    if (what == "health") return ball->health;
    if (what == "ground") return ball->condition == chapter1::LiveObject::LAND ? 1 : 0;
    if (what == "vx" || what == "vy") {
        // A ball without a body counts as standing still, so a velocity is still answered.
        if (!ball->body()) return 0.0;
        const px::Vec2 v = ball->body()->linearVelocity();
        return what == "vx" ? v.x : v.y;
    }
    // What remains is a child's name and a field, split at the first dot: "door1.y" reads the y of
    // the child door1.
    const std::size_t dot = what.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const px::DisplayObjectPtr child = level.clip->getChildByName(what.substr(0, dot));
    if (!child) return std::nullopt;
    const std::string field = what.substr(dot + 1);
    if (field == "x") return child->x();
    if (field == "y") return child->y();
    if (field == "rotation") return child->rotation();
    // Positive while the child is to the right of the ball, negative once the ball has passed it.
    if (field == "dx") return child->x() - ball->sprite->x();
    return std::nullopt;
}

} // namespace devtools
