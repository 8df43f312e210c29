// What the layer does with the application's events once the configuration
// is in: the back key, Escape, deactivation and activation, exiting.
#include <filesystem>
#include <fstream>

#include "PlatformFixture.h"
#include "engine/core/Log.h"

using namespace platform;
namespace fs = std::filesystem;

using Lifecycle = PlatformFixture;

// Sends the application's events to a running platform layer and checks what reaches its fakes:
// quit requests at the host, dialogs at the alert presenter, volume values, tracker calls and
// files on disk. Most tests go through startUp, which attaches the layer, sets a channel, calls
// Init and settles; they then emit events through the fixture's AppEvents object. The fixture's
// members outlive a detach, so a test that starts the layer more than once has to reset or clear
// what the previous run recorded.
TEST_F(Lifecycle, TheBackKeyAsksBeforeQuittingAndEscapeIsSwallowed) {
    struct Case {
        const char* name;
        std::vector<std::string> languages;
        const char* channel;
        int choice;  // -1: no dialog expected
        std::string message;
        std::vector<std::string> buttons;
        int quits;
    };
    const Case cases[] = {
        {"quit", {"en"}, "GOOGLE", 0, "Quit game now？", {"OK", "Cancel"}, 1},
        {"stay", {"en"}, "GOOGLE", 1, "Quit game now？", {"OK", "Cancel"}, 0},
        {"chinese quit", {"zh-CN"}, "GOOGLE", 0, "确定退出游戏？", {"确定", "取消"}, 1},
        {"CTC shows nothing", {"en"}, "CTC", -1, "", {}, 0},
        {"CMCC shows nothing", {"en"}, "CMCC", -1, "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by all cases; without the reset, the one quit of the first case would
        // still be counted in "stay", which expects 0.
        host.quits = 0;
        // Fresh for each case, so its list holds this case's dialogs only. The services keep just
        // a pointer to it, and the detach below comes before it goes out of scope.
        fakes::FakeAlertPresenter dialogs;
        auto s = services();
        s.alerts = &dialogs;
        s.device.languages = c.languages;
        startUp(s, c.channel);
        ASSERT_EQ(started, 1);
        started = 0;

        // The key counts as taken even on the channels that show no dialog.
        EXPECT_TRUE(events.keyDown(Qor::KEY_BACK));
        if (c.choice < 0) {
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            // Must hold before shown[0] is read.
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].title, "Pellix 4");
            EXPECT_EQ(dialogs.shown[0].message, c.message);
            EXPECT_EQ(dialogs.shown[0].buttons, c.buttons);
            // The fake only stored the callback, so the choice takes effect here: index 0 is "OK"
            // and raises quits to 1, index 1 is "Cancel" and leaves it at 0.
            dialogs.choose(c.choice);
        }
        EXPECT_EQ(host.quits, c.quits);

        EXPECT_TRUE(events.keyDown(Qor::KEY_ESCAPE));
        EXPECT_FALSE(events.keyDown(80));
        // Escape must not open a second dialog; "at most one" also fits the channels that show
        // none.
        EXPECT_LE(dialogs.shown.size(), 1u);
        Qor::detach();
        // The same events object serves the next case, where a listener left behind would react as
        // well.
        EXPECT_EQ(events.listenerCount(), 0u);
    }
}

TEST_F(Lifecycle, KeysBeforeTheConfigurationAnswerAreNotTaken) {
    auto s = services();
    withServer(s, 200, "{}");
    server->hang();
    Qor::attach(s);
    // Init is called directly because startUp would settle first, leaving no moment in which the
    // answer is still outstanding.
    Qor::Init([this] { ++started; });
    EXPECT_FALSE(events.keyDown(Qor::KEY_BACK));
    EXPECT_FALSE(events.keyDown(Qor::KEY_ESCAPE));
    server->release();
    settle();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(events.keyDown(Qor::KEY_ESCAPE));
}

// Deactivation mutes, activation restores, each only after the other; the
// device hears of both (and of the activation at start-up).
TEST_F(Lifecycle, DeactivationAndActivationAlternateAndSetTheGlobalVolume) {
    auto tracker = device.add("cn.Qorvane.ext.Tracker");
    device.add("cn.Qorvane.ext.Native");
    startUp(services("Android Linux"));
    events.emit(px::AppEvent::Activate);  // not in the background: nothing to do
    events.emit(px::AppEvent::Deactivate);
    events.emit(px::AppEvent::Deactivate);
    events.emit(px::AppEvent::Activate);
    events.emit(px::AppEvent::Activate);
    events.emit(px::AppEvent::Deactivate);
    // Six events give three values: the first Activate, the repeated Deactivate and the repeated
    // Activate change nothing. The activation at start-up sets no volume either, or the list would
    // begin with 1.0.
    EXPECT_EQ(volumes, (std::vector<double>{0.0, 1.0, 0.0}));

    std::vector<std::string> names;
    for (const auto& call : tracker->callsNamed("TrackEvent")) {
        ASSERT_EQ(call.args.size(), 3u);
        names.push_back(textOf(call.args[0]));
        EXPECT_EQ(textOf(call.args[1]), "at:GOOGLE");
        // The third argument has to be held as a long long; any other type gives a null pointer,
        // which the assertion stops before it is read.
        const auto* day = std::get_if<long long>(&call.args[2]);
        ASSERT_NE(day, nullptr);
        EXPECT_GE(*day, 1);
        EXPECT_LE(*day, 31);
    }
    // The first name comes from start-up, the other three from the events that also changed the
    // volume.
    EXPECT_EQ(names, (std::vector<std::string>{"reactive-ARD", "deactive-ARD", "reactive-ARD", "deactive-ARD"}));
}

TEST_F(Lifecycle, TrackingNamesOnIOSAndNoneOnTheDesktop) {
    auto tracker = device.add("cn.Qorvane.ext.Tracker");
    startUp(services("iOS 17"));
    events.emit(px::AppEvent::Deactivate);
    ASSERT_EQ(tracker->calls.size(), 2u);
    EXPECT_EQ(textOf(tracker->calls[0].args[0]), "active-IOS");
    // startUp passed its default channel "GOOGLE", yet on iOS the tracker hears "APPStore".
    EXPECT_EQ(textOf(tracker->calls[0].args[1]), "at:APPStore");
    EXPECT_EQ(textOf(tracker->calls[1].args[0]), "deactive-IOS");
    Qor::detach();

    // Detaching does not empty the fakes. The Deactivate above already left a 0.0 in volumes,
    // which would make three values below instead of two.
    tracker->calls.clear();
    volumes.clear();
    startUp(services("Linux"));
    events.emit(px::AppEvent::Deactivate);
    events.emit(px::AppEvent::Activate);
    EXPECT_TRUE(tracker->calls.empty());
    EXPECT_EQ(volumes, (std::vector<double>{0.0, 1.0}));
}

TEST_F(Lifecycle, ExitingOnAndroidDeletesOnlyTheProgramsOwnCache) {
    // The process id keeps test runs that happen at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("pellix-exit-" + std::to_string(::getpid()));
    const fs::path cache = root / "cache" / "pellix4";
    fs::create_directories(cache / "art");
    std::ofstream(cache / "art" / "a.bin") << "x";

    // One whole life of the layer: start, exit event, detach. Only the manufacturer and the cache
    // folder differ between runs.
    const auto runExit = [&](const std::string& manufacturer, const std::string& cacheDir) {
        auto s = services(manufacturer);
        s.paths = px::Paths::forTests(root.string());
        s.paths.cacheDir = cacheDir;
        startUp(s);
        events.emit(px::AppEvent::Exiting);
        Qor::detach();
    };

    // Off Android even the program's own cache stays.
    runExit("Linux", cache.string());
    EXPECT_TRUE(fs::exists(cache / "art" / "a.bin"));

    px::LogCapture log;
    runExit("Android Linux", root.string());  // not the program's own folder
    EXPECT_TRUE(fs::exists(cache / "art" / "a.bin"));
    EXPECT_TRUE(log.contains("not the program's own"));

    runExit("Android Linux", cache.string());
    EXPECT_FALSE(fs::exists(cache));
    // The deletion stops at the program's own folder and leaves its parent in place.
    EXPECT_TRUE(fs::exists(root / "cache"));
    fs::remove_all(root);
}
