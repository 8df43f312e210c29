// One frame of play of level 1, as its walkthrough plays it: the level's
// update alone (physics step, objects, ropes, camera, parallax, rules), and
// the game screen's whole frame with the stage's tick and a render.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Share/Input.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/Levels/Level_01.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenRunner.h"
#include "platform/Qor.h"

namespace {

// Answers with fixed values and ignores requests to change the rate, open a page or quit. The
// reported screen size matches the renderer's 640 by 480, so change them together.
class BenchHost final : public px::Host {
public:
    double frameRate() const override { return 30; }
    void setFrameRate(double) override {}
    int screenWidth() const override { return 640; }
    int screenHeight() const override { return 480; }
    bool touchSupported() const override { return false; }
    bool openUrl(const std::string&) override { return false; }
    void quit() override {}
    px::Renderer* renderer() override { return renderer_.get(); }

private:
    std::unique_ptr<px::Renderer> renderer_ = px::Renderer::offscreen(640, 480);
};

// The application object on a headless stage, silent, saving into a
// scratch folder. What play says on stderr (the level after the last one
// built is not part of the game yet) is kept out of the report.
struct Shell {
    // Declared first, so it is built before the other members and destroyed after them.
    px::LogCapture quiet;
    px::ArtLibrary art{std::string(PELLIX_SOURCE_DIR) + "/assets"};
    BenchHost host;
    // Must stay above tweens, which is constructed from it. Nothing in this file advances it.
    px::ManualClock clock;
    px::TweenRunner tweens{clock};
    std::string data = (std::filesystem::temp_directory_path() / "pellix4-bench").string();
    std::shared_ptr<px::Stage> stage = px::Stage::create();
    std::shared_ptr<px::Container> root = std::make_shared<px::Container>();

    Shell() {
        std::filesystem::remove_all(data);
        platform::Qor::attach({});
        app::SoundManager::reset();
        app::SoundManager::getInstance();
        app::registerRootClasses(art.classes());
        app::Program::configure({&art, &host, &tweens, data});
        stage->addChild(root);
        app::Program::create(root, stage);
    }
    // Takes the program down in the body, while the art, host and tweens it was configured with
    // are still alive.
    ~Shell() {
        stage->removeChildren();
        app::Program::reset();
        app::SoundManager::reset();
        Share::Input::reset();
        platform::Qor::detach();
    }
};

// The keys level 1's walkthrough holds on each of its frames.
std::vector<std::vector<int>> recordedKeys(Shell& shell) {
    std::string error;
    const auto wt =
        devtools::Walkthrough::load(std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level01.txt", error);
    // Plays the walkthrough as usual while noting the keys. holdKeys only remembers the latest
    // set, and frame stores it once per frame, so holding {39} for two frames yields two entries
    // of {39}.
    struct Recording : devtools::GamePlay {
        using GamePlay::GamePlay;
        std::vector<int> held;
        std::vector<std::vector<int>> frames;
        void holdKeys(const std::vector<int>& codes) override {
            held = codes;
            GamePlay::holdKeys(codes);
        }
        void frame() override {
            // Stored before the frame runs, so entry i holds the keys in force during frame i.
            frames.push_back(held);
            GamePlay::frame();
        }
    } play(shell.stage, 1, 0);
    if (wt) devtools::WalkthroughRunner::run(*wt, play);
    // Input state is shared by the process, so keys still held at the end would carry over into
    // the benchmark.
    play.holdKeys({});
    return play.frames;
}

// Releases the left, up and right arrow keys, then presses the wanted ones, so a key held over
// several frames is released and pressed again on each of them.
void holdOnly(const std::vector<int>& keys) {
    for (int code : {37, 38, 39}) Share::Input::keyCodeRelease(code);
    for (int code : keys) Share::Input::keyCodePress(code);
}

void BM_Level01UpdateWithoutRendering(benchmark::State& state) {
    Shell shell;
    const auto keys = recordedKeys(shell);
    // The recording has just played with the same static, so it is set back before the level is
    // built.
    chapter1::Level::checkPoint = 0;
    auto level = std::make_unique<chapter1::Level_01>();
    std::size_t frame = 0;
    for (auto _ : state) {
        // Starts over when the recorded keys run out or the level is no longer in play; the
        // rebuild stays outside the measured time.
        if (frame == keys.size() || level->status != chapter1::Level::PLAY) {
            state.PauseTiming();
            // The old level goes first; assigning directly would build the new one while the old
            // still exists, and destroy the old one after the statics were set.
            level.reset();
            chapter1::Level::score = chapter1::Level::checkPoint = 0;
            level = std::make_unique<chapter1::Level_01>();
            frame = 0;
            state.ResumeTiming();
        }
        holdOnly(keys[frame++]);
        level->Update();
    }
}
BENCHMARK(BM_Level01UpdateWithoutRendering)->Unit(benchmark::kMicrosecond);

void BM_Level01FrameAndHeadlessRender(benchmark::State& state) {
    Shell shell;
    const auto keys = recordedKeys(shell);
    // Sets the statics before showing the screen, so the new game begins at level 1 without score
    // or checkpoint. The cast relies on showScreen having just made a Game the current screen.
    const auto start = [&] {
        chapter1::Level::score = chapter1::Level::checkPoint = 0;
        chapter1::Game::startLevel = 1;
        app::Program::showScreen<chapter1::Game>();
        return static_cast<chapter1::Game*>(app::Program::currentScreen().get());
    };
    chapter1::Game* game = start();
    std::size_t frame = 0;
    for (auto _ : state) {
        // Another level id means the game has moved on from level 1, where the recorded keys no
        // longer fit.
        if (frame == keys.size() || game->levelId != 1) {
            state.PauseTiming();
            // The pointer is not owning and refers to the earlier screen, so it has to be taken
            // again after each start.
            game = start();
            frame = 0;
            state.ResumeTiming();
        }
        holdOnly(keys[frame++]);
        shell.stage->frame();
        shell.stage->render(*shell.host.renderer());
    }
}
BENCHMARK(BM_Level01FrameAndHeadlessRender)->Unit(benchmark::kMicrosecond);

} // namespace
