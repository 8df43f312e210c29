// The entry object and its start routine through the platform layer's
// gate, and the relay that shows the platform layer every key and
// lifecycle event before the stage.
#include "Share/MM.h"
#include "ShellFixture.h"
#include "app/EventRelay.h"
#include "engine/runtime/KeyCodes.h"
#include "app/Pellix4.h"
#include "platform/AdHelper.h"
#include "platform/AppEvents.h"
#include "platform/Qor.h"
#include "platform/helper/QorAD.h"

using app::Program;

namespace {

// Runs the program from its entry point and through the event relay on a headless host. The entry
// tests attach the platform layer, create the entry on an emptied stage and check what the start
// routine left behind. The relay tests feed events in by hand and record who hears them, in which
// order. The platform classes keep static state, so TearDown clears it before the shell fixture's
// own teardown. services() hands out pointers to this fixture's host and events, so an attachment
// must not outlive the fixture.
struct Entry : shelltest::ShellFixture {
    platform::AppEvents events;
    void TearDown() override {
        platform::AdHelper::reset();
        platform::QorAD::reset();
        platform::Qor::detach();
        ShellFixture::TearDown();
    }
    platform::PlatformServices services() {
        platform::PlatformServices s;
        s.device.languages = {"en-US"};
        s.device.manufacturer = "Linux";
        s.device.descriptor = {"cn.qorvane.pellix4", "Pellix 4", "1.0.0", "1.0.0"};
        s.host = &host;
        s.events = &events;
        return s;
    }
};

TEST_F(Entry, WithoutAServerTheStartRoutineShowsTheMainMenuAtOnce) {
    // Emptied first so that the entry lands at index 0, which is checked below.
    stage->removeChildren();
    platform::Qor::attach(services());
    // Zeroed so that the 1/30 read further down can come from nowhere but the start routine.
    app::Bridge::TIMESTEP = 0;
    const auto entry = app::Pellix4::create(stage);
    EXPECT_TRUE(entry->started());
    EXPECT_EQ(platform::Qor::channel(), "GOOGLE");
    EXPECT_EQ(Program::ROOT, entry);
    EXPECT_EQ(stage->getChildAt(0), entry);
    ASSERT_EQ(entry->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Share::MM>(entry->getChildAt(0)));
    EXPECT_EQ(app::Bridge::TIMESTEP, 1.0 / 30);
    // Read back from disk: the store has been written by the time create() returns.
    EXPECT_EQ(readStore()["intro"], false);
    EXPECT_FALSE(Program::rocker->visible());
    EXPECT_FALSE(Program::curtain()->isPlaying());  // no curtain at launch
    tick(3);
    ASSERT_TRUE(app::SoundManager::getInstance().nowPlaying);
    EXPECT_EQ(app::SoundManager::getInstance().nowPlaying->id, "MainMenu");
}

TEST_F(Entry, TheBackKeyOpensTheQuitDialogThroughThePlatformLayer) {
    stage->removeChildren();
    platform::Qor::attach(services());
    app::Pellix4::create(stage);
    app::EventRelay relay(stage, events, &host);
    // Escape is a different code from Back and must leave the host running.
    relay.key({px::key::Escape, true});
    EXPECT_EQ(host.quits, 0);
    relay.key({px::key::Back, true});  // headless, the dialog takes its first button: quit
    EXPECT_EQ(host.quits, 1);
}

// A bare stage without the program, so heard holds nothing but what the listeners here push. The
// relay is built from stage, events and host and so has to be declared after them.
struct Relay : ::testing::Test {
    px::HeadlessHost host{px::HeadlessHost::Drawing::Offscreen};
    px::StagePtr stage = px::Stage::create();
    platform::AppEvents events;
    app::EventRelay relay{stage, events, &host};
    std::vector<std::string> heard;
    void SetUp() override {
        stage->addEventListener(px::EventType::KeyDown, [this](px::Event& e) {
            heard.push_back("stage " + std::to_string(e.keyCode));
        });
        stage->addEventListener(px::EventType::Deactivate, [this](px::Event&) { heard.push_back("stage off"); });
    }
};

TEST_F(Relay, ThePlatformHearsFirstAndAnUnpreventedBackKeyLeaves) {
    events.onKeyDown([this](platform::KeyDown& k) { heard.push_back("platform " + std::to_string(k.keyCode)); });
    events.on(px::AppEvent::Deactivate, [this] { heard.push_back("platform off"); });
    relay.key({px::key::Left, true});
    relay.key({px::key::Left, true, true});  // a repeat reaches the stage only
    relay.app(px::AppEvent::Deactivate);
    // Left is code 37. The three events give five entries: the press is heard twice, the repeat
    // once and the deactivation twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"platform 37", "stage 37", "stage 37", "platform off", "stage off"}));
    EXPECT_EQ(host.quits, 0);
    // The platform listener records the key without preventing it, so the relay asks the host to
    // quit.
    relay.key({px::key::Back, true});
    EXPECT_EQ(host.quits, 1);
}

TEST_F(Relay, APreventedBackKeyStays) {
    // The key arrives by reference, so preventDefault() marks the very event that was dispatched
    // and not a copy.
    events.onKeyDown([](platform::KeyDown& k) {
        if (k.keyCode == px::key::Back) k.preventDefault();
    });
    relay.key({px::key::Back, true});
    relay.key({px::key::Back, false});
    EXPECT_EQ(host.quits, 0);
}

} // namespace
