// Plays one level of chapter 1 or 2 on its game screen, in a window or headless:
// with a walkthrough (tests/walkthroughs/) or with the keyboard. Prints the
// ball's track and can write frames as PNGs for review.
//
//   play_level --level 1                                  # play it yourself
//   play_level --walkthrough tests/walkthroughs/chapter1/level01.txt
//   play_level --walkthrough FILE --headless --track --png-every 30 --png-dir /tmp/l1
//   play_level --level 1 --record /tmp/level01.txt          # a walkthrough draft of your play
//   play_level --chapter 2 --map c5machines --over tests/fixtures/chapter2   # a chapter 2 test map
//
// Options: --chapter N, --map NAME, --over DIR, --level N, --checkpoint N, --walkthrough FILE, --record FILE,
// --track, --png-every N, --png-dir DIR, --frame-report FILE, and the
// runtime's own (--headless, --window WxH, --frames N ...). See
// docs/walkthroughs.md.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/EventRelay.h"
#include "app/GameServices.h"
#include "app/Program.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "chapter2/Game.h"
#include "chapter2/Levels/LevelTable.h"
#include "devtools/Chapter2Map.h"
#include "devtools/GamePlay.h"
#include "devtools/Walkthrough.h"
#include "devtools/WalkthroughRecorder.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/core/Paths.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Runtime.h"

namespace {

struct ToolOptions {
    int chapter = 1;
    std::string map;   // a chapter 2 map played by the names of its children
    std::string over;  // a folder whose art and levels lie over the game's
    int level = 1;
    int checkPoint = 0;
    std::string walkthrough;
    std::string record;  // where the walkthrough draft goes; empty: no draft
    bool track = false;
    int pngEvery = 0;
    std::string pngDir = ".";
    std::string frameReport;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// What the frames of a run cost, for the window benchmarks: each frame's
// own time (before the wait for the next), the frames right after a level
// was built apart, the rate held over every second of play, and the
// process's processor time (all its threads) per frame.
class FrameReport {
public:
    using Clock = std::chrono::steady_clock;

    // The frame that shows a newly built level, and the one after it, make
    // the tiles of the whole view.
    static constexpr int kFramesAfterBuild = 2;

    void begin() {
        began_ = Clock::now();
        cpuBegan_ = cpuSeconds();
    }
    void frame(double seconds, bool levelBuilt) {
        if (levelBuilt) afterBuild_ = kFramesAfterBuild;
        double& worst = afterBuild_ > 0 ? worstAfterBuild_ : worst_;
        worst = std::max(worst, seconds);
        if (afterBuild_ > 0) --afterBuild_;
        ends_.push_back(Clock::now());
    }
    bool write(const std::string& path) const {
        const double cpu = cpuSeconds() - cpuBegan_;
        const std::size_t frames = ends_.size();
        const double wall = frames ? std::chrono::duration<double>(ends_.back() - began_).count() : 0.0;
        // The slowest second of play: the longest span of a second's frames.
        constexpr std::size_t kSecond = 30;
        double slowestSecond = 0;
        for (std::size_t i = 0; i + kSecond < frames; ++i)
            slowestSecond =
                std::max(slowestSecond, std::chrono::duration<double>(ends_[i + kSecond] - ends_[i]).count());
        std::ofstream out(path);
        out << "{\"frames\": " << frames << ", \"seconds\": " << wall
            << ", \"fps\": " << (wall > 0 ? double(frames) / wall : 0.0)
            << ", \"held_fps\": " << (slowestSecond > 0 ? double(kSecond) / slowestSecond : 0.0)
            << ", \"worst_ms\": " << worst_ * 1e3 << ", \"worst_after_build_ms\": " << worstAfterBuild_ * 1e3
            << ", \"cpu_ms_per_frame\": " << (frames ? cpu * 1e3 / double(frames) : 0.0) << "}\n";
        return bool(out);
    }

private:
    Clock::time_point began_;
    double cpuBegan_ = 0;
    std::vector<Clock::time_point> ends_;
    double worst_ = 0;
    double worstAfterBuild_ = 0;
    int afterBuild_ = 0;
};

std::string wholeNumber(const std::string& value, int lo, int hi, int& out, const char* option) {
    char* end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end || n < lo || n > hi)
        return std::string(option) + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    out = int(n);
    return "";
}

// Asked before play rather than found out after it; nothing is created or
// emptied until the draft is written.
std::string writable(const std::string& path, std::string& out) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::path asked = fs::exists(file, ec) ? file : folder;
    if (path.empty() || fs::is_directory(file, ec) || access(asked.c_str(), W_OK) != 0)
        return "--record: " + path + " cannot be written";
    out = path;
    return "";
}

// The game screen driven by the runtime, one frame per step: its window
// shows it, the keyboard reaches it, and every frame can be reported and
// recorded.
class RuntimePlay : public devtools::GamePlay {
public:
    RuntimePlay(px::Runtime& runtime, px::FrameClient& client, std::shared_ptr<px::Stage> stage,
                const ToolOptions& options, app::ScreenFactory screen)
        : GamePlay(stage, options.level, options.checkPoint, std::move(screen)), runtime_(runtime), client_(client), options_(options) {}

    void frame() override {
        const chapter1::Game* before = game();
        const void* levelBefore = before ? before->level.get() : nullptr;
        if (frames_ == 0) frameReport_.begin();
        const long framesBefore = runtime_.framesRun();
        // The runtime's last step plays its frame and only then answers that
        // the loop has ended.
        ended_ = !runtime_.step(client_);
        if (runtime_.framesRun() == framesBefore) return;
        const chapter1::Game* after = game();
        const void* levelNow = after ? after->level.get() : nullptr;
        frameReport_.frame(runtime_.lastFrameSeconds(), frames_ == 0 || levelNow != levelBefore);
        ++frames_;
        report();
        if (recorder_) recorder_->frame(heldKeys(), devtools::WalkthroughRecorder::Moment::of(*this));
    }
    bool ended() const { return ended_ || runtime_.ended(); }
    void record(devtools::WalkthroughRecorder& recorder) { recorder_ = &recorder; }
    const FrameReport& frameReport() const { return frameReport_; }

private:
    void report() {
        if (options_.track) {
            const auto v = [this](const char* what) { return observe(what).value_or(0.0); };
            std::printf("%5d x %8.1f y %7.1f vx %6.2f vy %6.2f %s checkpoint %.0f status %.0f score %.0f\n", frames_,
                        v("x"), v("y"), v("vx"), v("vy"), v("ground") ? "ground" : "air   ", v("checkpoint"),
                        v("status"), v("score"));
            if (observe("boss.x"))
                std::printf("      health %.0f boss x %8.1f y %7.1f health %.0f mood %.0f conduct %.0f\n", v("health"),
                            v("boss.x"), v("boss.y"), v("boss.health"), v("boss.mood"), v("boss.conduct"));
        }
        if (options_.pngEvery > 0 && frames_ % options_.pngEvery == 0) writePng();
    }
    void writePng() {
        px::Renderer* renderer = runtime_.renderer();
        if (!renderer) return;
        const px::Image image = px::drawToImage(*stage(), *renderer, app::Program::WIDTH, app::Program::HEIGHT, {},
                                                {0, 0, 0, 255});
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%05d.png", frames_);
        px::savePng(image, options_.pngDir + name);
    }

    px::Runtime& runtime_;
    px::FrameClient& client_;
    const ToolOptions& options_;
    devtools::WalkthroughRecorder* recorder_ = nullptr;
    int frames_ = 0;
    bool ended_ = false;
    FrameReport frameReport_;
};

// Writes the draft once play has ended; answers the exit code.
int writeDraft(const devtools::WalkthroughRecorder& recorder, const std::string& path) {
    if (recorder.frames() == 0) {
        std::fprintf(stderr, "play_level: no frame was played; no draft written to %s\n", path.c_str());
        return 1;
    }
    std::ofstream out(path, std::ios::trunc);
    out << recorder.draft();
    if (!out.flush()) {
        std::fprintf(stderr, "play_level: %s cannot be written\n", path.c_str());
        return 1;
    }
    std::printf("recorded %d frames as a walkthrough draft in %s\n", recorder.frames(), path.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ToolOptions tool;
    std::optional<devtools::Walkthrough> walkthrough;
    px::CommandLine commandLine;
    commandLine.addOption("--chapter", "N", "the chapter whose level is played (1 or 2)",
                          [&](const std::string& v) { return wholeNumber(v, 1, 2, tool.chapter, "--chapter"); });
    commandLine.addOption("--map", "NAME", "a chapter 2 map to play, built by its children's names",
                          [&](const std::string& v) {
                              tool.map = v;
                              return v.empty() ? std::string("--map takes a map's name") : std::string();
                          });
    commandLine.addOption("--over", "DIR", "lay DIR's art and levels over the game's (test fixtures)",
                          [&](const std::string& v) {
                              tool.over = v;
                              return v.empty() ? std::string("--over takes a folder") : std::string();
                          });
    commandLine.addOption("--level", "N", "the level to play (1 to 15)",
                          [&](const std::string& v) { return wholeNumber(v, 1, 15, tool.level, "--level"); });
    commandLine.addOption("--checkpoint", "N", "the checkpoint to start at", [&](const std::string& v) {
        return wholeNumber(v, 0, 99, tool.checkPoint, "--checkpoint");
    });
    commandLine.addOption("--walkthrough", "FILE", "replay a walkthrough (it names its level and checkpoint)",
                          [&](const std::string& v) {
                              std::string error;
                              walkthrough = devtools::Walkthrough::load(v, error);
                              return walkthrough ? std::string() : error;
                          });
    commandLine.addOption("--record", "FILE", "write what is played as a walkthrough draft when play ends",
                          [&](const std::string& v) { return writable(v, tool.record); });
    commandLine.addOption("--track", "", "print the ball's track every frame", [&](const std::string&) {
        tool.track = true;
        return std::string();
    });
    commandLine.addOption("--png-every", "N", "write every Nth frame as a PNG", [&](const std::string& v) {
        return wholeNumber(v, 1, 100000, tool.pngEvery, "--png-every");
    });
    commandLine.addOption("--png-dir", "DIR", "where the PNG frames go (default: here)", [&](const std::string& v) {
        tool.pngDir = v;
        return std::string();
    });
    commandLine.addOption("--frame-report", "FILE", "write what the frames cost to FILE (JSON)",
                          [&](const std::string& v) {
                              tool.frameReport = v;
                              return v.empty() ? std::string("--frame-report takes a file") : std::string();
                          });
    px::LaunchOptions launch;
    switch (commandLine.parse(argc, argv, launch)) {
    case px::CommandLine::Outcome::Error: return px::CommandLine::kUsageExitCode;
    case px::CommandLine::Outcome::Help: std::fputs(commandLine.helpText("play_level").c_str(), stdout); return 0;
    case px::CommandLine::Outcome::Run: break;
    }
    if (walkthrough) {
        tool.level = walkthrough->level;
        tool.checkPoint = walkthrough->checkpoint;
    }
    if (!tool.map.empty() && tool.chapter != 2) {
        std::fprintf(stderr, "play_level: --map plays chapter 2's maps: add --chapter 2\n");
        return 2;
    }
    const bool hasLevel = !tool.map.empty() || (tool.chapter == 1 ? chapter1::Game::HasLevel(tool.level)
                                                                   : chapter2::LevelClass(tool.level) != nullptr);
    if (!hasLevel) {
        std::fprintf(stderr, "play_level: level %d of chapter %d is not part of the game yet\n", tool.level,
                     tool.chapter);
        return 2;
    }
    std::error_code ec;
    if (tool.pngEvery > 0) std::filesystem::create_directories(tool.pngDir, ec);

    px::Settings settings = px::loadLaunchSettings({}, launch, environ);
    px::Paths paths = px::Paths::resolve(settings, px::executablePath(argv[0]));
    // Scratch folders are this run's own (runs side by side share nothing)
    // and go with it.
    struct Scratch {
        std::string path;
        ~Scratch() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    } saveFolder, laidAssets;
    // Played here, nothing is saved into the player's own progress.
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("pellix4-play-level-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dataDir, ec);
    saveFolder.path = dataDir;
    if (!tool.over.empty()) {
        const std::string laid = dataDir + "-assets-" + std::to_string(getpid());
        laidAssets.path = laid;
        const std::string problem = devtools::LayAssetsOver(paths.assetsDir, tool.over, laid);
        if (!problem.empty()) {
            std::fprintf(stderr, "play_level: --over: %s\n", problem.c_str());
            return 2;
        }
        settings.set("ASSETS_DIR", laid);
        paths = px::Paths::resolve(settings, px::executablePath(argv[0]));
    }
    if (!tool.map.empty() &&
        !std::filesystem::is_regular_file(paths.assetsDir + "/levels/c5/" + tool.map + ".tmj", ec)) {
        std::fprintf(stderr, "play_level: there is no map levels/c5/%s.tmj to play\n", tool.map.c_str());
        return 2;
    }
    app::ScreenFactory screen;
    if (!tool.map.empty()) screen = devtools::Chapter2MapScreen(tool.map);
    else if (tool.chapter == 2) screen = app::Program::screen<chapter2::Game>();

    // A replay runs on its own: the desktop moving the focus must not pause it.
    if (walkthrough) launch.runtime.ignoreFocus = true;
    auto runtime = px::Runtime::create(launch.runtime);
    if (!runtime) return 1;
    app::GameServices services(settings, paths, *runtime, dataDir);
    const auto& stage = services.stage();
    const auto root = std::make_shared<px::Container>();
    stage->addChild(root);
    app::Program::create(root, stage);

    RuntimePlay play(*runtime, services.relay(), stage, tool, screen);
    devtools::WalkthroughRecorder recorder(tool.chapter == 2 ? "chapter2" : "chapter1", tool.level, tool.checkPoint,
                                           devtools::WalkthroughRecorder::Moment::of(play));
    if (!tool.record.empty()) play.record(recorder);
    int exitCode = 0;
    if (walkthrough) {
        const auto result = devtools::WalkthroughRunner::run(*walkthrough, play);
        std::printf("%s: %s\n", walkthrough->name.c_str(), result.message.c_str());
        exitCode = result.ok ? 0 : 1;
    } else {
        // A draft ends with the win: what follows is the next level's.
        while (!play.ended() && !recorder.won()) play.frame();
        const chapter1::Game* game = play.game();
        std::printf("played %ld frames; %s\n", runtime->framesRun(),
                    game ? ("on level " + std::to_string(game->levelId)).c_str() : "the game screen has quit");
    }

    if (!tool.record.empty()) exitCode = std::max(exitCode, writeDraft(recorder, tool.record));
    if (!tool.frameReport.empty() && !play.frameReport().write(tool.frameReport)) {
        std::fprintf(stderr, "play_level: cannot write %s\n", tool.frameReport.c_str());
        return 1;
    }
    return exitCode;
}
