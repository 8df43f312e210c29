/*
 * Runs a chapter's play. Each frame Update steps the level, moves the shown score towards the real
 * one and acts on the level's status, which leads to the next level, a restart or the closing
 * screen; the pause and reset keys are read last. Lasting progress sits in the saved chapter
 * record, while the points of the level in hand sit in Level's statics until FinishWonLevel banks
 * them. Levels are put in place by SetLevel alone, whether the game starts, moves on or resets.
 */
#include "chapter1/Game.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Share/GameMenu.h"
#include "Share/Input.h"
#include "Share/MM.h"
#include "Share/PauseMenu.h"
#include "Share/Rocker.h"
#include "app/Bridge.h"
#include "app/SoundManager.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "chapter1/Levels/LevelTable.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/display/Snapshot.h"
#include "engine/display/TextField.h"
#include "engine/physics/Body.h"

namespace chapter1 {

using app::Program;

Share::GameRef Game::instance_;
int Game::currentLevel_ = 1;
int Game::startLevel = 1;
app::ScreenFactory Game::finalMovie;

const std::array<std::string, Game::ACHIEVEMENTS> Game::achievementTitles = {
    "Running jump star", "Pitfall",       "Laid out!",  "Hammer of justice", "Risky star", "Dead loop",
    "At a blow!",        "Clever player", "Boss loss",  "Gored to death!",   "Scuba ball", "Hold on!",
    "Bronze cup",        "Silver cup",    "Gold cup",   "Diamond cup"};

namespace {

// Achievement numbers count from 1, so each cup's title is at its number minus one.
constexpr int kBronzeCup = 13, kSilverCup = 14, kGoldCup = 15, kDiamondCup = 16;
constexpr int kBronzeLevels = 5, kSilverLevels = 10;
constexpr int kBlurRadius = 4;
constexpr double kCounterSeconds = 0.5;

app::SoundManager& sounds() { return app::SoundManager::getInstance(); }

// An achievement entry counts as won when it is neither 0 nor false.
bool won(const nlohmann::json& entry) {
    if (entry.is_boolean()) return entry.get<bool>();
    if (entry.is_number()) return entry.get<double>() != 0;
    return !entry.is_null();
}

// A stored score as an int, whatever number a hand-edited store holds.
int whole(const nlohmann::json& v) {
    if (!v.is_number()) return 0;
    // Compared as a double before the cast, since converting a double outside the int range is
    // undefined: 1e12 gives INT_MAX, 2.9 gives 2.
    const double d = v.get<double>();
    return d >= INT_MAX ? INT_MAX : d <= INT_MIN ? INT_MIN : int(d);
}

const nlohmann::json& storedList(const char* record, const char* list) {
    // Static, so the reference returned for a missing or malformed list stays valid after the
    // call.
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json& data = Program::Data();
    const auto r = data.find(record);
    if (r == data.end() || !r->is_object()) return none;
    const auto l = r->find(list);
    return l != r->end() && l->is_array() ? *l : none;
}

std::string upperCase(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void showTouchControls(bool visible) {
    if (Program::rocker) Program::rocker->setVisible(visible);
}

} // namespace

Game* Game::Instance() { return static_cast<Game*>(instance_.get()); }

bool Game::HasLevel(int n) { return LevelClass(n) != nullptr; }

int Game::TotalScore() { return TotalScoreOf("chapter1", achievementScores); }

int Game::LevelMedal(int n) { return MedalOf("chapter1", n, maxScores); }

int Game::TotalScoreOf(const char* record, const std::array<int, ACHIEVEMENTS>& points) {
    // Wide, so no stored numbers can overflow it; the total shown is capped.
    long long total = 0;
    // Both loops end at the shorter of the stored list and the fixed size: missing entries add
    // nothing and surplus ones are ignored.
    const nlohmann::json& scores = storedList(record, "scores");
    for (std::size_t i = 0; i < scores.size() && i < std::size_t(LEVELS); ++i) total += whole(scores[i]);
    const nlohmann::json& entries = storedList(record, "achievements");
    for (std::size_t i = 0; i < entries.size() && i < points.size(); ++i)
        if (won(entries[i])) total += points[i];
    return int(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

// Returns 1 for gold, 2 for silver, 3 for bronze and 0 for none, from the best score as a share of
// the level's maximum. With a maximum of 1000, a score of 750 is silver and 749 is bronze. The
// cast to double keeps the division from dropping the fraction.
int Game::MedalOf(const char* record, int n, const std::array<int, LEVELS>& maximum) {
    if (n < 1 || n > LEVELS) return 0;
    const nlohmann::json& scores = storedList(record, "scores");
    const int best = std::size_t(n - 1) < scores.size() ? whole(scores[std::size_t(n - 1)]) : 0;
    const double r = double(best) / maximum[std::size_t(n - 1)];
    if (r >= 1.0) return 1;
    if (r >= 0.75) return 2;
    if (r >= 0.5) return 3;
    return 0;
}

std::string Game::ScoreText(int score) {
    char text[24];
    // Pads with zeros to five characters, so 42 becomes "00042"; longer numbers are not cut, and
    // the buffer holds the longest int with its sign.
    std::snprintf(text, sizeof text, "%05d", score);
    return text;
}

// The returned function outlives this call, so it keeps its own copy of the name. For a level
// without a factory it returns null, which SetLevel accepts: the game then runs with no level and
// still reads the keys.
std::function<std::unique_ptr<Level>(int)> Game::LevelsFrom(const char* chapterName, LevelFactory (*classOf)(int)) {
    const std::string name = chapterName;
    return [name, classOf](int n) -> std::unique_ptr<Level> {
        const LevelFactory make = classOf(n);
        if (!make) {
            px::logError(name + ": level " + std::to_string(n) + " is not part of the game yet; no level is shown");
            return nullptr;
        }
        return make();
    };
}

Game::Chapter Game::chapterOne() {
    Chapter c;
    c.record = "chapter1";
    c.createLevel = LevelsFrom("chapter 1", &LevelClass);
    c.createBanner = [] { return Program::art().createClip("c4", "achiAnim"); };
    c.maxScores = &maxScores;
    c.titles = &achievementTitles;
    c.points = &achievementScores;
    return c;
}

Game::Game() : Game(chapterOne()) {}

Game::Game(Chapter chapter) : chapter_(std::move(chapter)) {
    setName("game");
    const nlohmann::json& record = StoredRecord();
    // The key is tested first because operator[] on a const JSON object requires it to exist.
    currentLevel_ = record.is_object() && record.contains("currentLevel") ? whole(record["currentLevel"]) : 1;
    Program::GAME = this;
    app::Bridge::Game = this;
    instance_ = this;
    // Both menus must exist before SetLevel: it ends in UpdateMenu, which uses gameMenu, and it
    // inserts the level's clip at index 0, beneath them.
    pauseMenu = std::make_shared<Share::PauseMenu>();
    addChild(pauseMenu);
    gameMenu = std::make_shared<Share::GameMenu>(chapter_.createBanner ? chapter_.createBanner() : nullptr);
    addChild(gameMenu);
    SetLevel(startLevel);
    updateId_ = addEventListener(px::EventType::EnterFrame, px::Owner(this), [this](px::Event& e) { Update(e); });
    pauseMenu->setVisible(false);
    if (levelId != Level::BOSS_LEVEL) sounds().PlayRandomGameTrack();
    showTouchControls(true);
}

Game::~Game() = default;

// Asking for a missing record adds a null entry to the store, which is why the readers test
// is_object() before they look inside.
nlohmann::json& Game::StoredRecord() const { return Program::Data()[chapter_.record]; }

int Game::StoredScore(int n) const {
    const nlohmann::json& record = StoredRecord();
    if (!record.is_object() || !record.contains("scores") || !record["scores"].is_array()) return 0;
    const nlohmann::json& scores = record["scores"];
    return n >= 1 && std::size_t(n - 1) < scores.size() ? whole(scores[std::size_t(n - 1)]) : 0;
}

bool Game::AchievementWon(int n) const {
    const nlohmann::json& record = StoredRecord();
    if (!record.is_object() || !record.contains("achievements") || !record["achievements"].is_array()) return false;
    const nlohmann::json& entries = record["achievements"];
    return n >= 1 && std::size_t(n - 1) < entries.size() && won(entries[std::size_t(n - 1)]);
}

// Does nothing without a level, so SetLevel and Quit can call it at any time. The clip is detached
// while the level still holds it, and just when this game is still its parent.
void Game::RemoveLevel() {
    if (!level) return;
    if (level->clip && level->clip->parent() == this) {
        StopLoopSounds();
        removeChild(level->clip.get());
    }
    level.reset();
}

// A number outside 1 to LEVELS leaves the current level in place. A number in range is recorded in
// levelId even when no level can be made for it.
void Game::SetLevel(int n) {
    if (n < 1 || n > LEVELS) return;
    levelId = n;
    RemoveLevel();
    level = chapter_.createLevel ? chapter_.createLevel(n) : nullptr;
    if (!level) return;
    level->gameIn = this;
    addChildAt(level->clip, 0);
    // The counter starts at the real score, so a new or restarted level shows no counting up.
    showScore_ = RealScore();
    UpdateMenu();
}

void Game::Update(px::Event&) {
    if (level && !paused_) {
        level->Update();
        CountScore();
        ActOnStatus();
        if (quit_) return;  // after the last level nothing more happens in this frame
    }
    // Also with no level to play (one the game lacks yet): the pause menu
    // is still the way back to the main menu.
    ReadKeys();
}

void Game::CountScore() {
    const int real = RealScore();
    // A step of at least one point, so that a small gain is never left unshown.
    if (showScore_ < real) showScore_ = int(showScore_ + std::max(scoreSpeed, 1.0));
    else showScore_ = real;
    // The counter catches up from below step by step; a real score that has dropped is taken over
    // at once by the branch above.
    if (auto field = gameMenu->getChild<px::TextField>("scoreField")) field->setText(ScoreText(showScore_));
}

void Game::ActOnStatus() {
    if (!level) return;
    if (level->status == Level::WIN) FinishWonLevel();
    else if (level->status == Level::LOSE) CountDownLoss();
}

// The order of steps matters here. The ball's motion is copied before SetLevel discards its body,
// and the score is banked before ResetLevelInfo clears it and before levelId moves on, since
// PutIntoGameScore files it under levelId. Medals are judged after that, so they count the new
// score.
void Game::FinishWonLevel() {
    std::optional<Motion> motion;
    if (const px::Body* ball = level->player ? level->player->body() : nullptr) {
        const px::Vec2 v = ball->linearVelocity();
        motion = Motion{ball->angle(), ball->angularVelocity(), v.x, v.y};
    }
    PutIntoGameScore();
    ResetLevelInfo();
    ++levelId;
    // Winning an earlier level again does not lower the stored progress.
    if (levelId > currentLevel_) {
        currentLevel_ = levelId;
        StoredRecord()["currentLevel"] = levelId;
    }
    Program::Save();
    Program::FadeOut();
    CheckMedalAchievements();
    if (levelId > LEVELS) {
        // Quit sets quit_ and removes the level, so Update returns at once when control comes back
        // to it.
        Quit();
        Program::showScreen(*chapter_.finalMovie ? *chapter_.finalMovie : Program::screen<Share::MM>());
        return;
    }
    SetLevel(levelId);
    // The last level is left out: its ball stays where the level itself put it.
    if (levelId < LEVELS && motion && level) CarryBallIn(*motion);
}

// Puts the new level's ball at CARRY_IN past frame.x with the old angle, spin and velocity, but at
// the new level's own height. The body takes x divided by Level::PTM and the sprite takes it
// undivided; setting both keeps picture and physics together before the next step.
void Game::CarryBallIn(const Motion& motion) {
    px::Body* ball = level->player ? level->player->body() : nullptr;
    if (!ball) return;
    const double x = level->frame.x + CARRY_IN;
    ball->setTransform({x / Level::PTM, ball->position().y}, motion.angle);
    ball->setLinearVelocity({motion.vx, motion.vy});
    ball->setAngularVelocity(motion.angularVelocity);
    level->player->sprite->setX(x);
}

void Game::CountDownLoss() {
    // Counted in double with no rounding: the frame counts are those of the
    // plain arithmetic (a 1 s delay runs out on frame 31, 0.9 s on frame 28).
    if (level->delay > 0) level->delay -= Level::TIMESTEP;
    // Fade is called on every frame of the last CURTAIN_LEAD seconds, ahead of the restart.
    if (level->delay < CURTAIN_LEAD) Program::Fade();
    if (level->delay <= 0) Reset();
}

// keyP_ and keyR_ remember whether the key was down in the previous frame, so holding it acts
// once; without them a held pause key would toggle the pause on every frame.
void Game::ReadKeys() {
    if (Share::Input::isKeyDown(PAUSE_KEY)) {
        if (!keyP_) Pause();
        keyP_ = true;
    } else {
        keyP_ = false;
    }
    if (Share::Input::isKeyDown(RESET_KEY)) {
        if (!keyR_) {
            sounds().PlaySound("Reset");
            Program::FadeOut();
            Reset();
        }
        keyR_ = true;
    } else {
        keyR_ = false;
    }
}

// These are statics and outlast the level object. They are cleared when a level is won or the game
// is quit, but not by Reset, so the checkpoint and the counts of drownings and falls carry over
// between tries at one level.
void Game::ResetLevelInfo() {
    Level::checkPoint = 0;
    Level::score = 0;
    Player::drownTimes = 0;
    Player::fallTimes = 0;
}

// Toggles: the same call pauses and resumes. Update skips the level while paused_ is set but goes
// on reading keys, which is how the key can resume.
void Game::Pause() {
    paused_ = !paused_;
    pauseMenuShown_ = paused_;
    pauseMenu->setVisible(paused_);
    gameMenu->setVisible(!paused_);
    if (level) level->clip->setVisible(!paused_);
    if (paused_) {
        TakeSnapshot();
        char name[16];
        std::snprintf(name, sizeof name, "LEVEL %02d", levelId);
        if (auto field = pauseMenu->getChild<px::TextField>("level_name")) field->setText(name);
        sounds().PauseMusic();
        sounds().PlaySound("Pause");
        StopLoopSounds();
        showTouchControls(false);
    } else {
        // Resuming a pause the advert gate set took no snapshot: there is none to drop.
        DropSnapshot();
        sounds().PlaySound("UnPause");
        // The music switch is looked at again on resuming: with it off, the track stays paused and
        // keeps its position.
        if (sounds().music) sounds().UnPauseMusic();
        showTouchControls(true);
    }
}

// Puts a blurred picture of the level behind the pause menu's other children. It is drawn over
// opaque white with the clip's full matrix, so it lines up with the level on screen. Without a
// renderer or a level the menu simply has no picture.
void Game::TakeSnapshot() {
    DropSnapshot();
    px::Renderer* renderer = Program::renderer();
    if (!renderer || !level) return;
    px::Image picture = px::drawToImage(*level->clip, *renderer, Program::WIDTH, Program::HEIGHT,
                                        level->clip->concatenatedMatrix(), {255, 255, 255, 255});
    picture.blur(kBlurRadius, kBlurRadius);
    screenShot = std::make_shared<px::Bitmap>(px::BitmapData::from(std::move(picture)));
    pauseMenu->addChildAt(screenShot, 0);
}

void Game::DropSnapshot() {
    if (!screenShot) return;
    pauseMenu->removeChild(screenShot.get());
    screenShot.reset();
}

// Detaches the game from the frame loop and clears the level's statics, so that the next game does
// not inherit a checkpoint or points.
void Game::Quit() {
    Program::GAME = nullptr;
    showTouchControls(false);
    if (updateId_) removeEventListener(updateId_);
    updateId_ = 0;
    quit_ = true;
    ResetLevelInfo();
    RemoveLevel();
}

void Game::Reset() {
    // Resumes first: if paused_ stayed set, Update would not step the new level.
    if (paused_) Pause();
    SetLevel(levelId);
}

bool Game::WinLevel() {
    if (!level) return false;
    level->Win();
    return true;
}

void Game::UpdateMenu() {
    if (!level) return;
    const auto setHeart = [this](const std::string& name, bool full) {
        if (auto heart = gameMenu->getChild<px::MovieClip>(name)) heart->gotoAndStop(full ? 1 : 2);
    };
    if (level->player)
        for (int k = 1; k <= 3; ++k) setHeart("heart" + std::to_string(k), level->player->health >= 10 * k);
    const LiveObject* boss = level->Boss();
    for (int k = 1; k <= 6; ++k) {
        const std::string name = "blackHeart" + std::to_string(k);
        // The boss hearts are hidden outside boss levels; on a boss level without a boss object
        // they stay visible on the frame they had.
        if (auto heart = gameMenu->getChild<px::DisplayObject>(name)) heart->setVisible(level->IsBossLevel());
        if (level->IsBossLevel() && boss) setHeart(name, boss->health >= 10 * k);
    }
}

// Replaces the stored score only with a higher one, and only if the list already has a place for
// this level. Level::score is cleared either way, so the same points cannot be banked twice.
void Game::PutIntoGameScore() {
    if (Level::score > StoredScore(levelId) && levelId >= 1 && levelId <= LEVELS) {
        nlohmann::json& record = StoredRecord();
        if (record.is_object() && record.contains("scores") && record["scores"].is_array() &&
            record["scores"].size() >= std::size_t(levelId))
            record["scores"][std::size_t(levelId - 1)] = Level::score;
    }
    Level::score = 0;
}

// Takes this level's stored best out of the total and puts the current try in its place, so
// replayed points do not count twice. With a total of 5000, a stored 800, 300 in Level::score and
// 100 in scoreBeforeCheckpoint, it gives 4600. The sum is wide because the total may already be at
// the int limit.
int Game::RealScore() const {
    const long long unbanked = level ? level->scoreBeforeCheckpoint : 0;
    const long long real = static_cast<long long>(Total()) - StoredScore(levelId) + Level::score + unbanked;
    return int(std::clamp<long long>(real, INT_MIN, INT_MAX));
}

// An achievement already won returns at once, so callers may repeat the call. The entry is set
// before SetScoreSpeed, which needs the new points in RealScore, and before the diamond cup check,
// which counts it. That check may call back in here for the cup itself; it ends there, as the
// count has then passed the one it looks for.
void Game::GetAchievement(int n) {
    if (n < 1 || n > ACHIEVEMENTS || AchievementWon(n)) return;
    nlohmann::json& record = StoredRecord();
    if (!record.is_object() || !record.contains("achievements") || !record["achievements"].is_array() ||
        record["achievements"].size() < std::size_t(n))
        return;
    record["achievements"][std::size_t(n - 1)] = true;
    ShowBanner(n);
    Program::Save();
    SetScoreSpeed();
    CheckDiamondCupAchievement();
    sounds().PlaySound("Achievement");
}

void Game::ShowBanner(int n) {
    const px::MovieClipPtr& banner = gameMenu->achShow;
    if (!banner) return;
    // Starts again from frame 1, so an achievement won while the banner is still running takes it
    // over.
    banner->gotoAndPlay(1);
    if (auto name = banner->getChild<px::Container>("px4_achiv_name"))
        if (auto title = name->getChild<px::TextField>("title"))
            title->setText(upperCase((*chapter_.titles)[std::size_t(n - 1)]));
    if (auto pictogram = banner->getChild<px::MovieClip>("pictogram")) pictogram->gotoAndStop(n);
}

// Sets the step per frame that closes the gap in half a second at 30 frames a second: a gap of 300
// gives 20 points a frame for 15 frames.
void Game::SetScoreSpeed() { scoreSpeed = (RealScore() - showScore_) / kCounterSeconds / 30.0; }

// A gold medal counts in all three tallies and a silver in two, so better medals also help towards
// the lesser cups.
void Game::CheckMedalAchievements() {
    int anyMedal = 0, silverOrGold = 0, gold = 0;
    for (int n = 1; n <= LEVELS; ++n) {
        const int medal = Medal(n);
        anyMedal += medal != 0;
        silverOrGold += medal == 1 || medal == 2;
        gold += medal == 1;
    }
    if (anyMedal >= kBronzeLevels) GetAchievement(kBronzeCup);
    if (silverOrGold >= kSilverLevels) GetAchievement(kSilverCup);
    if (gold == LEVELS) GetAchievement(kGoldCup);
}

void Game::CheckDiamondCupAchievement() {
    int count = 0;
    for (int n = 1; n <= ACHIEVEMENTS; ++n) count += AchievementWon(n);
    // The test is for one less than all because the cup is itself an achievement. If it is already
    // among those counted, GetAchievement returns without doing anything.
    if (count == ACHIEVEMENTS - 1) GetAchievement(kDiamondCup);
}

} // namespace chapter1
