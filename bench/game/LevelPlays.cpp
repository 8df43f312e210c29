/*
 * Turns the walkthrough files into lists of keys per frame that benchmarks can replay. levelPlay()
 * asks for a level's checkpoints, records one attempt for each and keeps the result for the life
 * of the process. Recording and counting checkpoints create a Shell of their own, which resets
 * state shared by the process, so fetch a play before creating the Shell that replays it.
 * holdOnly() then feeds the recorded keys back to the input.
 */
#include "LevelPlays.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "BenchShell.h"
#include "Share/Input.h"
#include "chapter1/Game.h"
#include "chapter1/Levels/Level.h"
#include "chapter1/Levels/LevelTable.h"
#include "devtools/GamePlay.h"
#include "devtools/Walkthrough.h"
#include "devtools/WalkthroughRunner.h"

namespace bench {

namespace {

constexpr int kRight = 39;
constexpr int kStandInFrames = 300;

// Level 3 gives level03.txt at checkpoint 0 and level03-cp2.txt at checkpoint 2.
std::string walkthroughFile(int level, int checkPoint) {
    char name[64];
    if (checkPoint == 0) std::snprintf(name, sizeof name, "level%02d.txt", level);
    else std::snprintf(name, sizeof name, "level%02d-cp%d.txt", level, checkPoint);
    return std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/" + name;
}

// The game screen under a walkthrough, noting the keys of every frame.
struct Recording : devtools::GamePlay {
    using GamePlay::GamePlay;
    std::vector<int> held;
    std::vector<std::vector<int>> frames;
    void holdKeys(const std::vector<int>& codes) override {
        held = codes;
        GamePlay::holdKeys(codes);
    }
    void frame() override {
        frames.push_back(held);
        GamePlay::frame();
    }
};

// Without a usable walkthrough the attempt just holds right for 300 frames and is not marked as
// won.
Attempt record(int level, int checkPoint) {
    Attempt attempt;
    attempt.checkPoint = checkPoint;
    const std::string path = walkthroughFile(level, checkPoint);
    std::string error;
    // A missing file leaves error empty and is passed over quietly; only a file that exists but
    // fails to load is reported.
    const auto walkthrough =
        std::filesystem::exists(path) ? devtools::Walkthrough::load(path, error) : std::nullopt;
    if (!walkthrough) {
        attempt.source = "right for " + std::to_string(kStandInFrames) + " frames (no walkthrough)";
        attempt.keys.assign(kStandInFrames, {kRight});
        if (!error.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return attempt;
    }
    attempt.source = std::filesystem::path(path).filename().string();
    Shell shell;
    Recording play(shell.stage(), level, checkPoint);
    const auto result = devtools::WalkthroughRunner::run(*walkthrough, play);
    play.holdKeys({});
    // A failed run keeps its frames too; the replay counts a divergence only for attempts marked
    // as won here.
    attempt.won = result.ok;
    if (!result.ok) std::fprintf(stderr, "%s: %s\n", attempt.source.c_str(), result.message.c_str());
    attempt.keys = std::move(play.frames);
    return attempt;
}

} // namespace

std::vector<int> levelsOfTheGame() {
    std::vector<int> out;
    for (int n = 1; n <= chapter1::Game::LEVELS; ++n)
        if (chapter1::Game::HasLevel(n)) out.push_back(n);
    return out;
}

int checkPointsOf(int level) {
    // The boss fight's phases 2 and 3 start at checkpoints the boss writes itself.
    if (level == chapter1::Level::BOSS_LEVEL) return 3;
    // The level is built inside a running application, and is destroyed before it because it is
    // declared later.
    Shell shell;
    chapter1::Level::checkPoint = 0;
    const auto built = chapter1::LevelClass(level)();
    return built ? int(built->checkPoints.size()) : 0;
}

// The reference stays valid while other levels are added, since a std::map does not move its
// elements; replays hold on to it.
const LevelPlay& levelPlay(int level) {
    static std::map<int, LevelPlay> plays;
    if (const auto found = plays.find(level); found != plays.end()) return found->second;
    LevelPlay play;
    play.level = level;
    play.checkPoints = checkPointsOf(level);
    for (int cp = 0; cp < play.checkPoints; ++cp) play.attempts.push_back(record(level, cp));
    return plays.emplace(level, std::move(play)).first->second;
}

// Touches only keys whose state changes: going from {39} to {38, 39} presses 38 and leaves 39
// down, so a long hold counts as one press.
void holdOnly(const std::vector<int>& keys) {
    for (int code = 0; code < Share::Input::KEY_COUNT; ++code)
        if (Share::Input::isKeyDown(code) && std::find(keys.begin(), keys.end(), code) == keys.end())
            Share::Input::keyCodeRelease(code);
    for (int code : keys)
        if (!Share::Input::isKeyDown(code)) Share::Input::keyCodePress(code);
}

} // namespace bench
