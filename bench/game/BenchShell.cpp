/*
 * Brings the application up on a stage without a visible window, drives it frame by frame and puts
 * the shared state back at the end. The program, input, sound manager and score are shared by the
 * whole process, so a second Shell alive at the same time would reset the first one's state. The
 * runtime has to exist before the program is configured, because host() chooses between it and the
 * offscreen host at that moment.
 */
#include "BenchShell.h"

#include <filesystem>

#include "Share/Input.h"
#include "app/Bridge.h"
#include "app/ChapterLinks.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "platform/AdHelper.h"
#include "platform/Qor.h"

namespace bench {

Shell::Shell(int windowWidth, int windowHeight)
    : art_(std::string(PELLIX_SOURCE_DIR) + "/assets"),
      data_((std::filesystem::temp_directory_path() / "pellix4-bench").string()) {
    if (windowWidth > 0) {
        px::RuntimeOptions options;
        options.headless = true;
        options.windowWidth = windowWidth;
        options.windowHeight = windowHeight;
        runtime_ = px::Runtime::create(options);
        // Real time moves with game time, so tweens (curtain, camera shake) run.
        if (runtime_)
            runtime_->addPump([this] {
                // The clock moves first, so the tweens update against this frame's time.
                clock_.advance(1.0 / 30.0);
                tweens_.update();
            });
    }
    // Clears what an earlier run saved, before the program is given the folder.
    std::filesystem::remove_all(data_);
    stage_->setColor({0, 0, 0, 255});
    platform::Qor::attach({});
    app::SoundManager::reset();
    app::SoundManager::getInstance();
    app::registerRootClasses(art_.classes());
    app::linkChapters(art_.classes());
    app::Program::configure({&art_, &host(), &tweens_, data_});
    stage_->addChild(root_);
    app::Program::create(root_, stage_);
    Share::Input::reset();
    chapter1::Level::score = chapter1::Level::checkPoint = 0;
    chapter1::Player::drownTimes = chapter1::Player::fallTimes = 0;
}

Shell::~Shell() {
    stage_->removeChildren();
    // Runs while the art, host and tweens handed to configure() still exist, since members are
    // destroyed after this body.
    app::Program::reset();
    platform::AdHelper::reset();
    app::SoundManager::reset();
    app::Bridge::Game = nullptr;
    Share::Input::reset();
    chapter1::Game::finalMovie = {};
    chapter1::Level::score = chapter1::Level::checkPoint = 0;
    platform::Qor::detach();
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, which would end the
    // process if it left a destructor.
    std::filesystem::remove_all(data_, ec);
}

void Shell::frame() {
    if (runtime_) runtime_->step(*stage_);
    else stage_->frame();
}

void Shell::tick() { stage_->frame(); }

} // namespace bench
