// The game's entry point: the command line, the settings, the runtime, the
// engine's services, the platform layer, and the entry object Pellix4 on the
// stage, whose start routine shows the main menu.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/GameServices.h"
#include "app/Pellix4.h"
#include "app/Program.h"
#include "chapter1/Game.h"
#include "engine/core/Paths.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Runtime.h"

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
    const px::Paths paths = px::Paths::resolve(settings, px::executablePath(argv[0]));

    auto runtime = px::Runtime::create(launch.runtime);
    if (!runtime) return 1;

    app::GameServices services(settings, paths, *runtime, paths.dataDir);
    const auto& stage = services.stage();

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
    return runtime->run(services.relay());
}
