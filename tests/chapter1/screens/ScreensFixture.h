#pragma once
// The application shell on a headless stage with the game's own art, a save
// store in a fresh folder and a host that records frame-rate changes: what
// chapter 1's screens need to run as they do in the game.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Share/MM.h"
#include "app/Bridge.h"
#include "app/ChapterLinks.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Host.h"
#include "engine/core/InputEvents.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenRunner.h"
#include "support/TempDir.h"

namespace screens_test {

class RecordingHost final : public px::Host {
public:
    double frameRate() const override { return fps; }
    void setFrameRate(double rate) override {
        fps = rate;
        rates.push_back(rate);
    }
    int screenWidth() const override { return 640; }
    int screenHeight() const override { return 480; }
    bool touchSupported() const override { return false; }
    bool openUrl(const std::string&) override { return false; }
    void quit() override {}
    px::Renderer* renderer() override { return drawer.get(); }

    double fps = 30;
    std::vector<double> rates;
    std::unique_ptr<px::Renderer> drawer;
};

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        art = std::make_unique<px::ArtLibrary>(PELLIX_SOURCE_DIR "/assets");
        app::registerRootClasses(art->classes());
        app::linkChapters(art->classes());
        app::Program::configure({art.get(), &host, &tweens, data.path()});
        stage = px::Stage::create();
        root = std::make_shared<px::Container>();
        stage->addChild(root);
        app::Program::create(root, stage);
    }

    void TearDown() override {
        stage->removeChildren();
        app::Program::reset();
        app::SoundManager::reset();
        app::Bridge::Game = nullptr;
    }

    static nlohmann::json& record() { return app::Program::Data()["chapter1"]; }

    // The store as it lies on disk, as the next launch would read it.
    nlohmann::json storeOnDisk() const {
        std::ifstream in(data / "Pellix4.json");
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        return j.is_discarded() ? nlohmann::json() : j;
    }

    template <class Screen>
    std::shared_ptr<Screen> show() {
        app::Program::showScreen<Screen>();
        return current<Screen>();
    }
    template <class Screen>
    static std::shared_ptr<Screen> current() {
        return std::dynamic_pointer_cast<Screen>(app::Program::currentScreen());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->frame();
    }

    // The pointer as the player moves it: to the middle of what the object shows.
    px::Point centreOf(const px::DisplayObject& object) const {
        const px::Rect b = object.getBounds(stage.get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void moveTo(px::Point p) {
        stage->pointer({px::PointerEvent::Type::Move, p.x, p.y});
        stage->frame();  // hover is brought up to date in the tick
    }
    void click(const px::DisplayObject& object) {
        const px::Point p = centreOf(object);
        stage->pointer({px::PointerEvent::Type::Move, p.x, p.y});
        stage->pointer({px::PointerEvent::Type::Down, p.x, p.y});
        stage->pointer({px::PointerEvent::Type::Up, p.x, p.y});
    }

    pxtest::TempDir data;
    RecordingHost host;
    px::ManualClock clock;
    px::TweenRunner tweens{clock};
    std::unique_ptr<px::ArtLibrary> art;
    px::StagePtr stage;
    std::shared_ptr<px::Container> root;
};

} // namespace screens_test
