#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Share/IGame.h"
#include "app/Program.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"

namespace Share {
class GameMenu;
class PauseMenu;
} // namespace Share

namespace chapter1 {

class Level;
// Builds one attempt at a level (as the chapters' level tables hold them).
using LevelFactory = std::unique_ptr<Level> (*)();

// Chapter 1's game screen: the only frame driver of play. Once per frame it
// updates the level, runs the score counter and acts on the level's outcome
// (a win stores the score, raises the chapter's progress, checks the medal
// cups and builds the next level with the ball's motion carried over; a
// loss waits for the level's delay and rebuilds it from the checkpoint
// reached); then it reads the pause and reset keys. It also awards the
// achievements and keeps the overlay's hearts.
//
// Chapters 2 and 3 derive from it and override the level factory, the save
// record, the banner, the tables and the end of the level run.
class Game : public px::Sprite, public Share::IGame {
public:
    static constexpr int ACHIEVEMENTS = 16;
    static constexpr int LEVELS = 15;
    static constexpr std::array<int, LEVELS> maxScores = {500,  800,  1100, 900,  1100, 1600, 1500, 1600,
                                                      1300, 1200, 1300, 1400, 1400, 1200, 1400};
    static const std::array<std::string, ACHIEVEMENTS> achievementTitles;
    static constexpr std::array<int, ACHIEVEMENTS> achievementScores = {500, 500, 500, 500, 500,  500,  500,  500,
                                                              1000, 500, 500, 500, 1000, 2000, 3000, 5000};
    static constexpr int PAUSE_KEY = 80;
    static constexpr int RESET_KEY = 82;
    // How far right of the new frame's left edge a ball carried over from a
    // won level starts, px.
    static constexpr double CARRY_IN = 30.0;
    // The curtain covers the screen in 0.3 s: it starts that long before a rebuild.
    static constexpr double CURTAIN_LEAD = 0.3;

    // The game screen most recently built (held weakly: none once it is gone).
    static Game* Instance();
    // The level the screen starts with; set by the level selector.
    static int startLevel;
    // What shows after the last level is won (the chapter's final movie);
    // the main menu when nothing was set.
    static app::ScreenFactory finalMovie;

    Game();
    ~Game() override;

    // The sum of the stored best scores and the points of the won achievements.
    static int TotalScore();
    // The medal of level n from its stored best: 1 gold, 2 silver, 3 bronze, 0 none.
    static int LevelMedal(int n);
    // Whether a level class of that number exists.
    static bool HasLevel(int n);

    int levelId = 0;
    std::unique_ptr<Level> level;
    std::shared_ptr<px::Bitmap> screenShot;
    double scoreSpeed = 10.0;
    std::shared_ptr<Share::PauseMenu> pauseMenu;
    std::shared_ptr<Share::GameMenu> gameMenu;

    // IGame
    bool pause() const override { return paused_; }
    void Pause() override;
    void Quit() override;
    void Reset() override;
    void CheckDiamondCupAchievement() override;
    bool WinLevel() override;

    // The pause flag alone, for a level around its advert gate.
    void pause(bool value) { paused_ = value; }
    // Whether the player paused (the pause menu is up), as opposed to the
    // advert gate, which shows nothing.
    bool PauseMenuShown() const { return pauseMenuShown_; }

    void RemoveLevel();
    void SetLevel(int n);
    void Update(px::Event& event);
    virtual void ResetLevelInfo();
    // Stops the looping sounds of the level's machines: a chapter that has
    // such machines stops them when play pauses and before its level goes.
    virtual void StopLoopSounds() {}
    void UpdateMenu();
    void PutIntoGameScore();
    int RealScore() const;
    void GetAchievement(int n);
    void SetScoreSpeed();
    void CheckMedalAchievements();

    int showScore() const { return showScore_; }
    // The counter as the overlay prints it: at least five digits.
    static std::string ScoreText(int score);

protected:
    // What makes a chapter's game screen its own. The constructor needs it
    // (it builds the first level), so a chapter hands it to the base.
    struct Chapter {
        const char* record;  // the save record: "chapter1"
        // The level of that number, built at the checkpoint reached; none
        // when the chapter has no such level.
        std::function<std::unique_ptr<Level>(int n)> createLevel;
        // A new achievement banner of the chapter's art.
        std::function<px::MovieClipPtr()> createBanner;
        const std::array<int, LEVELS>* maxScores;
        const std::array<std::string, ACHIEVEMENTS>* titles;
        const std::array<int, ACHIEVEMENTS>* points;
        // What shows after the chapter's last level; the main menu when it holds nothing.
        const app::ScreenFactory* finalMovie = &Game::finalMovie;
    };
    explicit Game(Chapter chapter);
    static Chapter chapterOne();
    // A chapter's level factory over its table of level classes; a level
    // the table lacks is none, after one line naming the chapter.
    static std::function<std::unique_ptr<Level>(int n)> LevelsFrom(const char* chapterName,
                                                                   LevelFactory (*classOf)(int));

    nlohmann::json& StoredRecord() const;
    int StoredScore(int n) const;
    bool AchievementWon(int n) const;
    int Total() const { return TotalScoreOf(chapter_.record, *chapter_.points); }
    int Medal(int n) const { return MedalOf(chapter_.record, n, *chapter_.maxScores); }

    // The total and the medal rule over any chapter's record and tables.
    static int TotalScoreOf(const char* record, const std::array<int, ACHIEVEMENTS>& points);
    static int MedalOf(const char* record, int n, const std::array<int, LEVELS>& maximum);

private:
    struct Motion {
        double angle = 0;
        double angularVelocity = 0;
        double vx = 0, vy = 0;
    };
    void CountScore();
    void ActOnStatus();
    void FinishWonLevel();
    void CountDownLoss();
    void ReadKeys();
    void TakeSnapshot();
    void DropSnapshot();
    void ShowBanner(int n);
    void CarryBallIn(const Motion& motion);

    static Share::GameRef instance_;
    static int currentLevel_;

    Chapter chapter_;

    bool paused_ = false;
    bool pauseMenuShown_ = false;
    bool keyP_ = false;
    bool keyR_ = false;
    bool quit_ = false;
    int showScore_ = 0;
    px::ListenerId updateId_ = 0;
};

} // namespace chapter1
