#pragma once
// The chapter 1 game screen in the real shell on a headless stage: the
// game's own art, the application object with its save store in a fresh
// folder, no sound card (every effect asked for is recorded).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Chapter1Fixture.h"
#include "Share/Input.h"
#include "Share/Rocker.h"
#include "app/Bridge.h"
#include "app/ChapterLinks.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/Levels/Level.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenRunner.h"
#include "platform/Qor.h"
#include "shell/ShellFixture.h"
#include "support/TempDir.h"

namespace ch1test {

// Chapter 1's game screen whose levels, whatever their number, are built on
// the small test maps (flat ground by default).
class TestGame : public chapter1::Game {
public:
    static px::ArtLibrary* maps;
    static std::string map;
    static std::function<void(TestLevel&)> build;

    TestGame() : Game(testChapter()) {}

private:
    static Chapter testChapter() {
        Chapter c = chapterOne();
        // A banner with the children the screen writes (the chapter's own is a screen of its own).
        c.createBanner = [] { return maps->createClip("c4", "achiAnim"); };
        c.createLevel = [](int n) -> std::unique_ptr<chapter1::Level> {
            if (map.empty()) return nullptr;  // a level the game lacks
            return std::make_unique<TestLevel>(n, map, build, maps);
        };
        return c;
    }
};

class GameTest : public ::testing::Test {
protected:
    px::ArtLibrary art{std::string(PELLIX_SOURCE_DIR) + "/assets"};
    px::ArtLibrary maps{fixtures()};
    px::HeadlessHost host{px::HeadlessHost::Drawing::Offscreen};
    px::ManualClock clock;
    px::TweenRunner tweens{clock};
    pxtest::TempDir data;
    std::shared_ptr<px::Stage> stage;
    std::shared_ptr<px::Container> root;
    std::vector<std::string> sounds;

    // The art the shell and its screens are built from.
    virtual px::ArtLibrary& screenArt() { return art; }

    void SetUp() override {
        platform::Qor::attach({});
        {
            px::LogCapture quiet;  // no sound engine: the service says so once
            app::SoundManager::reset();
            app::SoundManager::getInstance();
        }
        app::SoundManager::getInstance().effectHeard = [this](const std::string& id) { sounds.push_back(id); };
        app::registerRootClasses(screenArt().classes());
        // As the program does, so that the banner runs its frame scripts.
        app::linkChapters(screenArt().classes());
        app::linkChapters(maps.classes());
        app::Program::configure({&screenArt(), &host, &tweens, data.path()});
        stage = px::Stage::create();
        root = std::make_shared<px::Container>();
        stage->addChild(root);
        app::Program::create(root, stage);
        Share::Input::reset();
        chapter1::Level::score = 0;
        chapter1::Level::checkPoint = 0;
        chapter1::Player::drownTimes = 0;
        chapter1::Player::fallTimes = 0;
        chapter1::Game::startLevel = 1;
        TestGame::maps = &maps;
        TestGame::map = "flat";
        TestGame::build = {};
    }
    void TearDown() override {
        stage.reset();
        root.reset();
        shelltest::resetShellServices();
        chapter1::Game::finalMovie = {};
        TestGame::build = {};
        platform::Qor::detach();
    }

    // Shows the test game screen at a level.
    TestGame& start(int level = 1) {
        chapter1::Game::startLevel = level;
        app::Program::showScreen<TestGame>();
        return *static_cast<TestGame*>(app::Program::currentScreen().get());
    }
    chapter1::Game* game() const { return dynamic_cast<chapter1::Game*>(app::Program::currentScreen().get()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->frame();
    }
    void press(int code) { stage->dispatchKey({code, true, false}); }
    void release(int code) { stage->dispatchKey({code, false, false}); }

    static nlohmann::json& record() { return app::Program::Data()["chapter1"]; }
    // The record as the store's file holds it.
    nlohmann::json recordOnDisk() const {
        std::ifstream in(data / "Pellix4.json");
        return nlohmann::json::parse(in)["chapter1"];
    }
    static void setBest(int level, int score) { record()["scores"][std::size_t(level - 1)] = score; }
    static void setWon(int n) { record()["achievements"][std::size_t(n - 1)] = true; }
    static bool won(int n) { return record()["achievements"][std::size_t(n - 1)] == true; }

    bool heard(const std::string& id) const { return timesHeard(id) > 0; }
    int timesHeard(const std::string& id) const { return int(std::count(sounds.begin(), sounds.end(), id)); }
    static void moveBall(chapter1::Level& level, double x, double y, px::Vec2 velocity = {}) {
        level.player->body()->setTransform(chapter1::Level::CTV(x, y), 0);
        level.player->body()->setLinearVelocity(velocity);
    }
};

inline px::ArtLibrary* TestGame::maps = nullptr;
inline std::string TestGame::map = "flat";
inline std::function<void(TestLevel&)> TestGame::build;

} // namespace ch1test
