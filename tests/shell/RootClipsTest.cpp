// The art text helpers and the scripted root clips, and the art contract
// of the shell's package: every child the code binds to is there.
#include <fstream>

#include "Share/Camera.h"
#include "Share/GameMenu.h"
#include "Share/MM.h"
#include "Share/PauseMenu.h"
#include "ShellFixture.h"
#include "app/BmpText.h"
#include "app/BossDeathClip.h"
#include "app/RollBox_26.h"
#include "app/TranText.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Snapshot.h"
#include "engine/display/TextField.h"
#include "platform/Qor.h"

using app::Program;
using shelltest::FakeGame;

namespace {

// A package of our own for the text bases, which no symbol of the game's
// art uses yet.
constexpr const char* kTextPackage = R"({"format": 1, "symbols": {
  "Label": {"base": "BmpText", "items": [
    {"paths": [{"rect": [0, 0, 160, 40], "fill": "#ffd25a"}]},
    {"name": "txt", "x": 20, "y": 8, "text": {"text": "HELLO", "size": 20, "bold": true, "color": "#2b2233",
      "width": 120, "height": 26}}]},
  "Hint": {"base": "TranText", "frames": 2, "layers": [{"name": "t", "keys": [
    {"frame": 1, "items": [{"text": {"text": "zh"}}]}, {"frame": 2, "items": [{"text": {"text": "other"}}]}]}]}
}})";

// Adds a second art library on top of the shell fixture, rooted in the temporary folder and
// holding only kTextPackage. The tests reach its two symbols through own, while art, stage and the
// renderer come from the base, whose SetUp has to run first.
struct Texts : shelltest::ShellFixture {
    std::unique_ptr<px::ArtLibrary> own;
    void SetUp() override {
        ShellFixture::SetUp();
        std::filesystem::create_directories(dir / "own/art");
        std::ofstream(dir / "own/art/texts.json") << kTextPackage;
        own = std::make_unique<px::ArtLibrary>(dir / "own");
        // The base fixture registered the classes with art alone. Each library has its own
        // registry, so this one needs them too before label() can get an app::BmpText out of
        // create().
        app::registerRootClasses(own->classes());
    }
    // The language test attaches services that live inside its loop body, and a failed ASSERT_TRUE
    // leaves the test before the detach at the end of that body. Detaching here as well keeps a
    // pointer to dead services from reaching the next test.
    void TearDown() override {
        platform::Qor::detach();
        ShellFixture::TearDown();
    }
    std::shared_ptr<app::BmpText> label() {
        return std::dynamic_pointer_cast<app::BmpText>(own->create("texts", "Label"));
    }
    // Counts direct children only. The snapshot is the one bitmap a label should hold, so 1 means
    // it is shown, 0 that it is gone, and 2 that an old one was left behind.
    int bitmapChildren(const px::Container& c) const {
        int n = 0;
        for (const auto& child : c.children()) n += std::dynamic_pointer_cast<px::Bitmap>(child) != nullptr;
        return n;
    }
    // Draws at 160 by 40, the size of Label's background rect, so the whole label fits. Two
    // pictures can be compared byte by byte through rgba.
    px::Image picture(const px::DisplayObject& o) {
        return px::drawToImage(o, *host.renderer(), 160, 40, {}, {255, 255, 255, 255});
    }
};

TEST_F(Texts, ABmpTextShowsItsTextAsASnapshotFromTheStart) {
    const auto l = label();
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->snapshot());
    EXPECT_FALSE(l->txt()->visible());
    // Measured in the label's own coordinates, the space the snapshot's x and y are in. The
    // snapshot is 10 wider than the field on every side, so it starts 10 earlier and is 20 larger
    // each way: a field 120 wide gives a bitmap 140 wide.
    const px::Rect field = l->txt()->getBounds(l.get());
    EXPECT_EQ(l->snapshot()->x(), field.x - 10);
    EXPECT_EQ(l->snapshot()->y(), field.y - 10);
    EXPECT_EQ(l->snapshot()->bitmapData()->width(), int(field.width + 20));
    EXPECT_EQ(l->snapshot()->bitmapData()->height(), int(field.height + 20));
    EXPECT_TRUE(l->snapshot()->smoothing());
}

TEST_F(Texts, ANewTextRendersANewSnapshotAndTheColourWaitsForIt) {
    const auto l = label();
    const px::Image before = picture(*l);
    l->setTextColor(0xff0000);
    EXPECT_EQ(picture(*l).rgba, before.rgba);  // the snapshot keeps the old colour
    EXPECT_EQ(l->txt()->textColor(), 0xff0000u);
    // Setting the text is what renders again, so the colour set above first shows here. The bitmap
    // count must stay at 1: the new snapshot replaces the old one instead of covering it.
    l->setText("WORLD");
    EXPECT_EQ(l->txt()->text(), "WORLD");
    EXPECT_EQ(bitmapChildren(*l), 1);
    EXPECT_FALSE(l->txt()->visible());
    const px::Image after = picture(*l);
    EXPECT_NE(after.rgba, before.rgba);
    bool red = false;
    // Looks for one pixel that only the new text colour can give. The backing #ffd25a has green
    // 210, white has 255, and the old text #2b2233 has red 43, so none of them passes red above
    // 200 with green below 60.
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) red = red || (after.at(x, y).r > 200 && after.at(x, y).g < 60);
    EXPECT_TRUE(red);
}

TEST_F(Texts, AnEmptyTextShowsNoSnapshotAndLeavesTheFieldAlone) {
    const auto l = label();
    // The label starts with a snapshot and a hidden field. Clearing the text has to undo both: the
    // bitmap goes and the field is visible again.
    l->setText("");
    EXPECT_FALSE(l->snapshot());
    EXPECT_EQ(bitmapChildren(*l), 0);
    EXPECT_TRUE(l->txt()->visible());
}

TEST_F(Texts, ABmpTextRemovedAndAddedAgainShowsItsTextAgain) {
    const auto l = label();
    stage->addChild(l);
    // Taken before the removal, as the reference for the last check: the snapshot made on the
    // second adding must match it pixel for pixel.
    const px::Image shown = picture(*l);
    stage->removeChild(l);
    EXPECT_FALSE(l->snapshot());
    EXPECT_EQ(bitmapChildren(*l), 0);
    stage->addChild(l);
    ASSERT_TRUE(l->snapshot());
    EXPECT_EQ(bitmapChildren(*l), 1);  // the old picture was not baked into the new
    EXPECT_FALSE(l->txt()->visible());
    EXPECT_EQ(picture(*l).rgba, shown.rgba);
}

TEST_F(Texts, TranTextShowsTheChineseFrameForAnyChineseLanguage) {
    const std::pair<std::string, int> cases[] = {{"zh-CN", 1}, {"zh-TW", 1}, {"zh", 1}, {"en-US", 2},
                                                 {"fr", 2},    {"", 2},      {"ja", 2}};
    for (const auto& [language, frame] : cases) {
        platform::PlatformServices s;
        // Chinese always stands second in the list, so the cases expecting frame 2 also show that
        // only the first language decides.
        if (!language.empty()) s.device.languages = {language, "zh-CN"};
        platform::Qor::attach(s);
        // Created after the attach and checked without a tick, so the frame has to be chosen while
        // the clip is being built.
        const auto hint = std::dynamic_pointer_cast<app::TranText>(own->create("texts", "Hint"));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->currentFrame(), frame) << language;
        EXPECT_FALSE(hint->isPlaying());
        platform::Qor::detach();
    }
}

using DeathClips = shelltest::ShellFixture;

TEST_F(DeathClips, FrameFortyFiveWinsTheLevelOnceAndStops) {
    for (const char* name : {"BossBox_die_261", "BossBox_die_231", "BossBox_die_111"}) {
        SCOPED_TRACE(name);
        // The constructor enters the fake in Program::GAME and Bridge::Game, so it needs no place
        // on the stage. A new one for each clip starts wins at 0 again.
        auto game = std::make_shared<FakeGame>();
        const auto clip = art->createClip("root", name);
        ASSERT_TRUE(std::dynamic_pointer_cast<app::BossDeathClip>(clip));
        ASSERT_GE(clip->totalFrames(), 45);
        stage->addChild(clip);
        tick(44);  // the first tick starts it on frame 1
        EXPECT_EQ(clip->currentFrame(), 44);
        EXPECT_EQ(game->wins, 0);
        tick();
        EXPECT_EQ(clip->currentFrame(), 45);
        EXPECT_EQ(game->wins, 1);
        EXPECT_FALSE(clip->isPlaying());
        // FakeGame keeps hasLevel true after a win and counts every call, so a frame script that
        // ran again in these 60 ticks would push wins past 1.
        tick(60);
        EXPECT_EQ(game->wins, 1);
        stage->removeChild(clip);
    }
}

TEST_F(DeathClips, AfterTheGameQuitOrWithoutOneTheClipOnlyStops) {
    auto game = std::make_shared<FakeGame>();
    // Quit clears hasLevel and sets Program::GAME to null, while Bridge::Game keeps its pointer.
    game->Quit();
    auto clip = art->createClip("root", "BossBox_die_261");
    stage->addChild(clip);
    // Five ticks more than the clip needs to reach frame 45, so still being on 45 proves that it
    // stopped there.
    tick(50);
    EXPECT_EQ(game->wins, 0);
    EXPECT_EQ(clip->currentFrame(), 45);
    EXPECT_FALSE(clip->isPlaying());
    game.reset();  // the screen is gone; Bridge::Game still names it
    clip = art->createClip("root", "BossBox_die_111");
    stage->addChild(clip);
    tick(50);
    EXPECT_EQ(clip->currentFrame(), 45);
}

TEST_F(DeathClips, AClipTakenOffTheDisplayRunsNoScript) {
    auto game = std::make_shared<FakeGame>();
    auto level = std::make_shared<px::Sprite>();
    const auto clip = art->createClip("root", "BossBox_die_231");
    level->addChild(clip);
    stage->addChild(level);
    tick(30);
    stage->removeChild(level);  // the level was replaced
    // The stage no longer reaches the clip, so it is advanced by hand. It was at frame 30, and 30
    // more steps are enough to pass 45 and win if its scripts still ran.
    for (int i = 0; i < 30; ++i) clip->advance();
    tick(30);
    EXPECT_EQ(game->wins, 0);
    EXPECT_TRUE(clip->getChild<px::MovieClip>("helmet"));
}

using BoxClip = shelltest::ShellFixture;

// The enemy boxes of the chapters' art are built as the shell's scripted clip.
TEST_F(BoxClip, TheBoxSymbolsAreTheScriptedClip) {
    for (const char* name : {"RollBox_26", "RollBox", "TaranBox"}) {
        SCOPED_TRACE(name);
        const auto box = std::dynamic_pointer_cast<app::RollBox_26>(art->createClip("c4", name));
        ASSERT_TRUE(box);
        stage->addChild(box);
        tick();
        EXPECT_EQ(box->currentFrame(), 1);
        EXPECT_FALSE(box->isPlaying());
        // The two labels end differently: "pine" runs on into "base" and stops there, while
        // "look_around" is still playing under its own label after 100 ticks, so it has to loop.
        box->gotoAndPlay("pine");
        tick(10);
        EXPECT_EQ(box->currentLabel(), "base");
        EXPECT_FALSE(box->isPlaying());
        box->gotoAndPlay("look_around");
        tick(100);
        EXPECT_EQ(box->currentLabel(), "look_around");
        EXPECT_TRUE(box->isPlaying());
        stage->removeChild(box);
    }
}

using Contract = shelltest::ShellFixture;

TEST_F(Contract, TheMenusFindEveryChildTheyBindTo) {
    startProgram();
    // Capturing starts before the menus are built, because the check below takes any line logged
    // while they bind their children as a failure.
    px::LogCapture log;
    Program::showScreen<Share::MM>();
    auto pause = std::make_shared<Share::PauseMenu>();
    auto overlay = std::make_shared<Share::GameMenu>(std::make_shared<px::MovieClip>());
    root->addChild(pause);
    root->addChild(overlay);
    tick();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    const auto menu = Program::currentScreen();
    // The cast to a reference throws std::bad_cast if the screen is no container, which ends the
    // test here.
    const auto& mm = dynamic_cast<px::Container&>(*menu);
    for (const char* name : {"c2", "c3"}) EXPECT_EQ(mm.getChild<px::MovieClip>(name)->totalFrames(), 2) << name;
    for (const char* name : {"music_on", "music_off", "sound_on", "sound_off", "more_games", "rate_games"})
        EXPECT_TRUE(mm.getChild<px::SimpleButton>(name)) << name;
    for (const char* name : {"music_on", "music_off", "sound_on", "sound_off", "resume", "more_games", "main_menu"})
        EXPECT_TRUE(pause->getChild<px::SimpleButton>(name)) << name;
    EXPECT_TRUE(pause->getChild<px::TextField>("level_name"));
    for (const char* name : {"pause", "reset"}) EXPECT_TRUE(overlay->getChild<px::SimpleButton>(name)) << name;
}

TEST_F(Contract, TheCameraArtIsExactlyTheView) {
    const auto camera = art->create("root", "aCamera");
    const px::Rect b = camera->localBounds();
    EXPECT_EQ(b.width, 640);
    EXPECT_EQ(b.height, 480);
    const px::Image img = px::drawToImage(*camera, *host.renderer(), 640, 480, {});
    // Samples 16 by 12 points, 40 apart. Each must be fully transparent: the camera art gives the
    // view its size but paints nothing. ASSERT stops at the first painted point instead of
    // reporting up to 192.
    for (int y = 0; y < 480; y += 40)
        for (int x = 0; x < 640; x += 40) ASSERT_EQ(img.at(x, y).a, 0) << x << "," << y;
}

TEST_F(Contract, TheTouchControlsHaveArt) {
    for (const char* name : {"arrow", "rocker_switch"}) {
        // Centred means that the middle of the bounds lies on the symbol's origin: x of -20 with
        // width 40 gives 0. Vertically up to 3 is allowed, horizontally only 1.
        const px::Rect b = art->create("root", name)->localBounds();
        EXPECT_GT(b.width, 30) << name;
        EXPECT_NEAR(b.x + b.width / 2, 0, 1) << name << " is centred";
        EXPECT_NEAR(b.y + b.height / 2, 0, 3) << name << " is centred";
    }
}

} // namespace
