// The chapter played in a row on one game screen, as a player plays it:
// each level is entered with the ball moving as the last one ended, and
// the saved record afterwards holds every level's best score, its gold
// medal, the level reached and the achievements the levels hold.
#include "GameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "chapter1/FinalMovie.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/runtime/KeyCodes.h"

using namespace chapter1;

namespace {

// A level's walkthrough for the run: its own run file where the one from
// the start assumes a ball at rest, else that one.
std::string runWalkthroughOf(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.txt", level);
    const std::string dir = std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/";
    const std::string own = dir + "run/" + name;
    return std::filesystem::exists(own) ? own : dir + name;
}

// The last level the run's walkthroughs have been written through: a level
// that joins the table after it joins the run once its way in the run is
// written (and this is raised).
constexpr int kRunWrittenThrough = 7;

// The levels from 1 up to the first the game lacks, as far as the run is written.
int lastLevelInARow() {
    int n = 0;
    while (n < kRunWrittenThrough && Game::HasLevel(n + 1)) ++n;
    return n;
}

// Each achievement a level of the chapter holds: {achievement, level}.
const std::vector<std::pair<int, int>> achievementsByLevel = {
    {1, 3}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 11}, {7, 12}, {8, 13}, {9, 15}};

// What a player entering a level at speed does first: brake to a stop.
void stopTheBall(devtools::GamePlay& play) {
    for (int frame = 0; frame < 90; ++frame) {
        const double vx = play.observe("vx").value_or(0.0);
        if (std::abs(vx) < 0.3) break;
        play.holdKeys({vx > 0 ? px::key::Left : px::key::Right});
        play.frame();
    }
    play.holdKeys({});
    for (int frame = 0; frame < 10; ++frame) play.frame();
}

// PELLIX_RUN_TRACK=N prints the ball's track through level N of the run,
// frame by frame with the walkthrough line played: what writing a run file
// needs, since play_level starts every level at rest. PELLIX_RUN_TRACK=N:a,b
// adds the observables a and b (box1.x, ball1.x, ...) to every line.
struct Track {
    int level = 0;
    std::vector<std::string> also;
};

Track trackAsked() {
    Track track;
    const char* asked = std::getenv("PELLIX_RUN_TRACK");
    if (!asked) return track;
    std::string text = asked;
    const std::size_t colon = text.find(':');
    track.level = std::atoi(text.substr(0, colon).c_str());
    for (std::size_t at = colon; at != std::string::npos && at + 1 < text.size();) {
        const std::size_t comma = text.find(',', at + 1);
        track.also.push_back(text.substr(at + 1, comma == std::string::npos ? std::string::npos : comma - at - 1));
        at = comma;
    }
    return track;
}

devtools::WalkthroughRunner::FrameHook trackOf(const devtools::GamePlay& play, int level) {
    const Track track = trackAsked();
    if (level != track.level) return {};
    return [&play, also = track.also](int frame, const devtools::Walkthrough::Step& step) {
        const auto v = [&play](const std::string& what) { return play.observe(what).value_or(0.0); };
        std::printf("%5d line %3d x %8.1f y %7.1f vx %6.2f vy %6.2f %s checkpoint %.0f score %.0f stars %.0f", frame,
                    step.line, v("x"), v("y"), v("vx"), v("vy"), v("ground") ? "ground" : "air   ",
                    v("checkpoint"), v("score"), v("stars"));
        for (const std::string& what : also) std::printf(" %s %.1f", what.c_str(), v(what));
        std::printf("\n");
    };
}

// PELLIX_RUN_DELAY=N idles N frames more at every level's entry after the
// stop, so that each level meets its enemies at another moment: a run file
// that wins only with the delay it was written with is not closed-loop.
int entryDelayAsked() {
    const char* delay = std::getenv("PELLIX_RUN_DELAY");
    return delay ? std::max(0, std::atoi(delay)) : 0;
}

class ChapterRun : public ch1test::GameTest {};

} // namespace

TEST_F(ChapterRun, PlaysEveryLevelInARowWithGoldAndSavesTheRecord) {
    const int last = lastLevelInARow();
    ASSERT_GE(last, 1);
    devtools::GamePlay play(stage, 1, 0);
    for (int n = 1; n <= last; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        std::string error;
        const auto wt = devtools::Walkthrough::load(runWalkthroughOf(n), error);
        ASSERT_TRUE(wt) << error;
        ASSERT_EQ(wt->level, n);
        ASSERT_EQ(wt->checkpoint, 0);
        ASSERT_TRUE(play.game() && play.game()->level) << "the level is built";
        ASSERT_EQ(play.game()->levelId, n);
        play.playOn(n);
        if (n > 1) {
            stopTheBall(play);
            for (int frame = entryDelayAsked(); frame > 0; --frame) play.frame();
        }
        const auto result = devtools::WalkthroughRunner::run(*wt, play, trackOf(play, n));
        ASSERT_TRUE(result.ok) << wt->name << ": " << result.message;
        // Checked as each level ends, so a run file that misses a star says
        // which level it is before the next one is played.
        ASSERT_GE(record()["scores"][std::size_t(n - 1)].get<int>(), Game::maxScores[std::size_t(n - 1)])
            << "gold on level " << n;
    }
    // The boss fight ends the chapter: its win shows the final movie.
    if (last == Game::LEVELS)
        EXPECT_TRUE(std::dynamic_pointer_cast<FinalMovie>(app::Program::currentScreen())) << "the final movie";
    // The record as the store's file holds it once the run is over.
    const nlohmann::json saved = recordOnDisk();
    for (int n = 1; n <= last; ++n) {
        EXPECT_GE(saved["scores"][std::size_t(n - 1)].get<int>(), Game::maxScores[std::size_t(n - 1)]) << n;
        EXPECT_EQ(Game::LevelMedal(n), 1) << "gold on level " << n;
    }
    EXPECT_EQ(saved["currentLevel"].get<int>(), last + 1);
    for (const auto& [achievement, level] : achievementsByLevel)
        if (level <= last)
            EXPECT_EQ(saved["achievements"][std::size_t(achievement - 1)], true)
                << "achievement " << achievement << " of level " << level;
}
