// The game's entry point: the command line, the settings, the runtime, the
// engine's services, the platform layer, and the entry object Pellix4 on the
// stage, whose start routine shows the main menu.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/ChapterLinks.h"
#include "app/EventRelay.h"
#include "app/Pellix4.h"
#include "app/Program.h"
#include "app/RootClasses.h"
#include "app/SoundManager.h"
#include "chapter1/Game.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/display/Stage.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundEngine.h"
#include "engine/tween/TweenRunner.h"
#include "platform/AdHelper.h"
#include "platform/AppEvents.h"
#include "platform/DesktopPlatform.h"
#include "platform/Qor.h"
#include "platform/helper/QorAD.h"

namespace {

// The value of --level: a level of chapter 1 that the game has.
std::string takeLevel(const std::string& value, int& level) {
    char* end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end || n < 1 || n > chapter1::Game::LEVELS)
        return "--level takes a level from 1 to 15, not \"" + value + "\"";
    if (!chapter1::Game::HasLevel(int(n))) return "--level: level " + value + " is not part of the game yet";
    level = int(n);
    return "";
}

std::string executablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0 ? argv0 : "") : self.string();
}

} // namespace

int main(int argc, char** argv) {
    px::CommandLine commandLine;
    int firstLevel = 0;
    commandLine.addOption("--level", "N", "start chapter 1's game screen at level N, past the menus",
                          [&firstLevel](const std::string& value) { return takeLevel(value, firstLevel); });
    px::LaunchOptions launch;
    switch (commandLine.parse(argc, argv, launch)) {
    case px::CommandLine::Outcome::Error:
        return px::CommandLine::kUsageExitCode;
    case px::CommandLine::Outcome::Help:
        std::fputs(commandLine.helpText("pellix4").c_str(), stdout);
        return 0;
    case px::CommandLine::Outcome::Run:
        break;
    }
    const px::Settings settings = px::loadLaunchSettings({}, launch, environ);
    const px::Paths paths = px::Paths::resolve(settings, executablePath(argv[0]));

    auto runtime = px::Runtime::create(launch.runtime);
    if (!runtime) return 1;

    // The engine's services, in the order the game needs them.
    px::SystemClock clock;
    px::SoundEngine sound;
    px::TweenRunner tweens(clock);
    app::SoundManager::configure(&sound, &tweens, paths.assetsDir);
    px::ArtLibrary art(paths.assetsDir);
    app::registerRootClasses(art.classes());
    app::linkChapters(art.classes());
    app::Program::configure({&art, runtime.get(), &tweens, paths.dataDir});

    // The platform layer hears the application through the relay, which
    // shows it every key and lifecycle event before the stage.
    const auto stage = px::Stage::create();
    stage->setColor({0, 0, 0, 255});
    platform::AppEvents events;
    platform::DesktopPlatform desktop(settings, paths, runtime.get(), &events,
                                      [&sound](double volume) { sound.setGlobalVolume(volume); });
    runtime->addPump([&] {
        sound.pump();
        tweens.update();
        desktop.pump();
        platform::QorAD::pump();
    });
    app::EventRelay relay(stage, events, runtime.get());
    platform::Qor::attach(desktop.services());

    // Sets the channel and opens the start-up gate; without a server the
    // start routine (and so the main menu) runs before this returns.
    const auto entry = app::Pellix4::create(stage);
    // With --level the game screen replaces the main menu as soon as the
    // start routine has shown it (at once, or when the configuration arrives).
    bool levelShown = false;
    if (firstLevel)
        runtime->addPump([&entry, &levelShown, firstLevel] {
            if (levelShown || !entry->started()) return;
            levelShown = true;
            chapter1::Game::startLevel = firstLevel;
            app::Program::showScreen<chapter1::Game>();
        });
    const int exitCode = runtime->run(relay);

    // Everything that holds the engine's services goes before them.
    stage->removeChildren();
    app::Program::reset();
    platform::AdHelper::reset();
    platform::QorAD::reset();
    platform::Qor::detach();
    app::SoundManager::reset();
    return exitCode;
}
