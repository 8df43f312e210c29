#pragma once
// The shell on a headless stage: the game's own art, sounds stood in for by
// short WAV files, an engine paced by a hand-moved clock, a software
// renderer, and a save store in a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Share/IGame.h"
#include "Share/Input.h"
#include "Share/MM.h"
#include "Share/Rocker.h"
#include "app/Bridge.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Host.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/sound/Channel.h"
#include "engine/sound/SoundEngine.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/tween/TweenRunner.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace shelltest {

// A chapter's game screen as far as the shell sees it.
class FakeGame : public px::Sprite, public Share::IGame {
public:
    FakeGame() {
        app::Program::GAME = this;
        app::Bridge::Game = this;
    }
    bool pause() const override { return paused; }
    void Pause() override {
        paused = !paused;
        ++pauses;
    }
    void Quit() override {
        ++quits;
        hasLevel = false;
        app::Program::GAME = nullptr;
    }
    void Reset() override { ++resets; }
    void CheckDiamondCupAchievement() override { ++diamondChecks; }
    bool WinLevel() override {
        if (!hasLevel) return false;
        ++wins;
        return true;
    }

    bool paused = false;
    bool hasLevel = true;
    int pauses = 0, quits = 0, resets = 0, diamondChecks = 0, wins = 0;
};

inline std::string sourceAssets() { return std::string(PELLIX_SOURCE_DIR) + "/assets"; }

// The shell's static services back to how a run starts, so that no test
// sees what another left.
inline void resetShellServices() {
    app::Program::reset();
    app::SoundManager::reset();
    app::Bridge::Game = nullptr;
    Share::Input::reset();
    Share::Rocker::resetTouches();
}

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "sounds");
        for (const char* id : {"MainMenu", "InGame1", "Click", "Reset", "Pause", "UnPause"})
            ASSERT_TRUE(pxtest::writeToneWav(dir / ("sounds/" + std::string(id) + ".mp3"), 4));
        engine = std::make_unique<px::SoundEngine>(px::SoundEngine::Options{&clock});
        tweens = std::make_unique<px::TweenRunner>(clock);
        app::SoundManager::configure(engine.get(), tweens.get(), dir.path());
        art = std::make_unique<px::ArtLibrary>(sourceAssets());
        app::registerRootClasses(art->classes());
        app::Program::configure({art.get(), &host, tweens.get(), dataDir()});
        stage = px::Stage::create();
        root = std::make_shared<px::Container>();
        stage->addChild(root);
    }

    void TearDown() override {
        stage.reset();
        root.reset();
        resetShellServices();
        Share::MM::ClearLevelSelectors();
    }

    std::string dataDir() const { return dir / "data"; }
    std::string storePath() const { return dir / "data/Pellix4.json"; }

    void writeStore(const nlohmann::json& data) const {
        std::filesystem::create_directories(dataDir());
        std::ofstream(storePath()) << data.dump();
    }
    nlohmann::json readStore() const {
        std::ifstream in(storePath());
        return nlohmann::json::parse(in, nullptr, false);
    }

    void startProgram() { app::Program::create(root, stage); }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(1.0 / 30);
            engine->pump();
            tweens->update();
            stage->frame();
        }
    }

    // A press and release of the mouse at the middle of what the object shows.
    void click(const px::DisplayObject& object) {
        const px::Rect b = object.getBounds(stage.get());
        clickAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void clickAt(double x, double y) {
        stage->pointer({px::PointerEvent::Type::Move, x, y});
        stage->pointer({px::PointerEvent::Type::Down, x, y});
        stage->pointer({px::PointerEvent::Type::Up, x, y});
    }
    void touch(px::PointerEvent::Type type, double x, double y, int id) {
        px::PointerEvent e{type, x, y, id, true};
        stage->pointer(e);
    }

    // Effects playing now (the engine's plays but the music's).
    int effectsPlaying() const {
        const auto& record = app::SoundManager::getInstance().nowPlaying;
        const bool music = record && record->channel && record->channel->playing();
        return int(engine->playingCount()) - (music ? 1 : 0);
    }

    pxtest::TempDir dir;
    px::ManualClock clock;
    std::unique_ptr<px::SoundEngine> engine;
    std::unique_ptr<px::TweenRunner> tweens;
    std::unique_ptr<px::ArtLibrary> art;
    // The window the view is stretched to, with a software renderer of the view's size.
    px::HeadlessHost host{px::HeadlessHost::Drawing::Offscreen};
    px::StagePtr stage;
    std::shared_ptr<px::Container> root;
};

} // namespace shelltest
