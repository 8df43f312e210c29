// The application object: the save store, screens, the curtain, rasterising
// and the pause on deactivation.
#include <climits>
#include <numeric>

#include "ShellFixture.h"
#include "app/ChapterLinks.h"
#include "app/ChapterSave.h"
#include "chapter1/Game.h"
#include "engine/art/TiledPicture.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Snapshot.h"
#include "engine/display/TextField.h"

using app::ChapterSave;
using app::Program;
using nlohmann::json;
using shelltest::FakeGame;

namespace {

using Store = shelltest::ShellFixture;

// Exercises the program object on a real save file and a headless stage. The store tests write a
// file, start the program and compare the data in memory, the file on disk and the log; later
// groups cover the change of screens, the curtain, rasterising and the pause on deactivation. The
// program's state is static, so a test that starts it twice has to reset and configure it in
// between. The record built here is the one a first launch stores, and it serves as the yardstick
// for every repair. The group names are aliases of one fixture.
json freshRecord() {
    return json{{"currentLevel", 1},
                {"scores", json(std::vector<int>(15, 0))},
                {"achievements", json(std::vector<int>(16, 0))}};
}

TEST_F(Store, FirstLaunchWritesIntroAndThreeFreshRecordsToDisk) {
    startProgram();
    const json onDisk = readStore();
    ASSERT_TRUE(onDisk.is_object());
    EXPECT_EQ(onDisk["intro"], false);
    for (const char* key : {"chapter1", "chapter2", "chapter3"}) EXPECT_EQ(onDisk[key], freshRecord()) << key;
    // These flags are absent from a new store, and DataFlag reads an absent flag as false.
    for (const char* key : {"l1", "l2", "lop"}) {
        EXPECT_FALSE(onDisk.contains(key)) << key;
        EXPECT_FALSE(Program::DataFlag(key)) << key;
    }
}

TEST_F(Store, AStoreWithoutIntroIsCreatedAfreshOverOlderRecords) {
    // The missing intro is what marks the store as not yet created. Chapter 1 therefore goes back
    // to level 1, although the 9 in it is a valid level.
    json old = {{"l1", true}, {"chapter1", {{"currentLevel", 9}}}};
    writeStore(old);
    startProgram();
    EXPECT_EQ(Program::Data()["chapter1"], freshRecord());
    EXPECT_EQ(Program::Data()["intro"], false);
    EXPECT_TRUE(Program::DataFlag("l1"));  // creation writes only its own keys
}

TEST_F(Store, ACompleteStoreIsLeftAsItIs) {
    json saved = {{"intro", true}, {"l1", true}, {"lop", false}};
    for (const char* key : {"chapter1", "chapter2", "chapter3"}) saved[key] = freshRecord();
    // 16 is the highest level accepted; 17 is turned down in the test below.
    saved["chapter1"]["currentLevel"] = 16;
    saved["chapter1"]["scores"][3] = 900;
    // An achievement may be a boolean where a fresh record has the number 0. Both kinds are valid
    // and must come back as they were stored.
    saved["chapter1"]["achievements"][0] = true;
    writeStore(saved);
    px::LogCapture log;
    startProgram();
    EXPECT_EQ(Program::Data(), saved);
    EXPECT_EQ(readStore(), saved);
    // A repair leaves a line in the log, so silence shows that nothing was mended.
    EXPECT_TRUE(log.lines().empty());
}

// Each malformed field takes its default; everything valid stays.
TEST_F(Store, MalformedRecordsAreMendedFieldByFieldKeepingWhatIsValid) {
    struct Case {
        const char* what;
        json record;
        json expected;
    };
    json scores12 = json::array();
    // The scores run from 100 to 1200. The padded copy keeps them and gets three zeros at the end
    // to reach 15.
    for (int i = 1; i <= 12; ++i) scores12.push_back(i * 100);
    json scores12Padded = scores12;
    for (int i = 0; i < 3; ++i) scores12Padded.push_back(0);
    json achievements20 = json(std::vector<int>(20, 0));
    // Entry 2 lies within the first 16, so it has to survive the cut from 20 entries.
    achievements20[2] = true;
    json achievements16 = json(std::vector<int>(16, 0));
    achievements16[2] = true;
    // Builds a fresh record with one field replaced, so each case differs from a valid record in
    // that field alone.
    const auto with = [](const char* field, json value) {
        json r = freshRecord();
        r[field] = std::move(value);
        return r;
    };
    json mixedScores = freshRecord()["scores"];
    // The text, the negative number and the fraction each fall back to 0. 450 stays, and 600.0
    // stays too because its value is whole.
    mixedScores[0] = "lots";
    mixedScores[1] = -5;
    mixedScores[2] = 300.5;
    mixedScores[3] = 450;
    mixedScores[4] = 600.0;
    json mixedScoresMended = freshRecord()["scores"];
    mixedScoresMended[3] = 450;
    mixedScoresMended[4] = 600;
    json oddAchievements = freshRecord()["achievements"];
    // The text and the null fall back to 0, the 1 turns into true, and false stays false. The JSON
    // library treats a boolean and a number as unequal, so the expected list has to hold true and
    // not 1.
    oddAchievements[0] = "yes";
    oddAchievements[1] = 1;
    oddAchievements[2] = false;
    oddAchievements[3] = nullptr;
    json oddAchievementsMended = freshRecord()["achievements"];
    oddAchievementsMended[1] = true;
    oddAchievementsMended[2] = false;
    const Case cases[] = {
        {"missing record", nullptr, freshRecord()},
        {"record not an object", json::array({1, 2}), freshRecord()},
        {"currentLevel above 16", with("currentLevel", 17), freshRecord()},
        {"currentLevel below 1", with("currentLevel", 0), freshRecord()},
        {"currentLevel a text", with("currentLevel", "5"), freshRecord()},
        {"currentLevel with a fraction", with("currentLevel", 4.5), freshRecord()},
        {"currentLevel missing", [] { json r = freshRecord(); r.erase("currentLevel"); return r; }(), freshRecord()},
        {"scores of 12", with("scores", scores12), with("scores", scores12Padded)},
        {"scores not a list", with("scores", 5), freshRecord()},
        {"scores of mixed kinds", with("scores", mixedScores), with("scores", mixedScoresMended)},
        {"achievements of 20", with("achievements", achievements20), with("achievements", achievements16)},
        {"achievements of odd kinds", with("achievements", oddAchievements),
         with("achievements", oddAchievementsMended)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Chapters 1 and 3 are valid, so the single log line expected below can be about chapter 2
        // and nothing else.
        json saved = {{"intro", true}, {"chapter1", freshRecord()}, {"chapter3", freshRecord()}};
        saved["chapter1"]["currentLevel"] = 7;  // valid progress beside the bad record
        saved["chapter2"] = c.record;
        writeStore(saved);
        px::LogCapture log;
        startProgram();
        EXPECT_EQ(Program::Data()["chapter2"], c.expected);
        EXPECT_EQ(Program::Data()["chapter1"]["currentLevel"], 7);
        EXPECT_EQ(Program::Data()["intro"], true);
        EXPECT_EQ(readStore(), Program::Data());  // the mended store is written at once
        // One line for each record, even when several of its entries were mended. It is an
        // assertion because the next line reads the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("chapter2")) << log.lines()[0];
        // Static state from this case would carry over into the next, so the program is reset and
        // configured again.
        Program::reset();
        Program::configure({art.get(), &host, tweens.get(), dataDir()});
    }
}

// A hand-edited save claiming the largest scores an int holds: each score
// above its level's maximum is set to it, everything else is kept.
TEST_F(Store, ScoresAboveTheirLevelsMaximumAreSetToIt) {
    // Done before startProgram(), which is when the store is checked.
    app::linkChapters(art->classes());
    const auto& maximum = chapter1::Game::maxScores;
    json saved = {{"intro", true}, {"chapter2", freshRecord()}, {"chapter3", freshRecord()}};
    saved["chapter1"] = {{"currentLevel", 16},
                         {"scores", json(std::vector<int>(15, INT_MAX))},
                         {"achievements", json(std::vector<bool>(16, true))}};
    saved["chapter1"]["scores"][0] = 450;                // below the maximum: kept
    saved["chapter1"]["scores"][1] = maximum[1];         // at it: kept
    writeStore(saved);
    px::LogCapture log;
    startProgram();
    // Starts from the full list of maximums. Entry 1 was stored at its maximum and needs no
    // change, which leaves entry 0 to be put back to 450.
    json expected = json(std::vector<int>(maximum.begin(), maximum.end()));
    expected[0] = 450;
    EXPECT_EQ(Program::Data()["chapter1"]["scores"], expected);
    EXPECT_EQ(Program::Data()["chapter1"]["currentLevel"], 16);
    EXPECT_EQ(Program::Data()["chapter1"]["achievements"], saved["chapter1"]["achievements"]);
    // Thirteen scores are lowered, yet the log gets one line for the record.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("\"chapter1\": scores above their level's maximum")) << log.lines()[0];
    EXPECT_EQ(readStore(), Program::Data());
    const auto& points = chapter1::Game::achievementScores;
    // The sum of all maximums, with the first one exchanged for 450, plus the points of every
    // achievement, since all sixteen are stored as won.
    EXPECT_EQ(chapter1::Game::TotalScore(), 450 - maximum[0] + std::accumulate(maximum.begin(), maximum.end(), 0) +
                                                std::accumulate(points.begin(), points.end(), 0));
}

// The total is summed wide: scores put into the store after its repair still
// give a total an int holds.
TEST_F(Store, TheTotalScoreNeverOverflows) {
    startProgram();
    // Data() gives access to the live store, so these values arrive after the check made at the
    // start.
    json& record = Program::Data()["chapter1"];
    for (auto& score : record["scores"]) score = INT_MAX;
    // Fifteen times INT_MAX is about 3.2e10, which a 64-bit sum would still hold. 1e300 is beyond
    // any integer type, so the sum has to cope with that as well before it is limited to INT_MAX.
    record["scores"][0] = 1e300;
    for (auto& won : record["achievements"]) won = true;
    EXPECT_EQ(chapter1::Game::TotalScore(), INT_MAX);
}

TEST_F(Store, FlagsOfTheWrongKindReadAsFalseAndAreDropped) {
    // A number 1 passes as an achievement but not as a flag: l2 is dropped. intro is not dropped
    // but put back to false, because a store without it would count as not created.
    json saved = {{"intro", "seen"}, {"l1", "yes"}, {"l2", 1}, {"lop", true}};
    for (const char* key : {"chapter1", "chapter2", "chapter3"}) saved[key] = freshRecord();
    writeStore(saved);
    px::LogCapture log;
    startProgram();
    EXPECT_EQ(Program::Data()["intro"], false);
    EXPECT_FALSE(Program::Data().contains("l1"));
    EXPECT_FALSE(Program::Data().contains("l2"));
    EXPECT_TRUE(Program::DataFlag("lop"));
    // Three flags are mended and reported in one line.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Store, AnUnreadableFileIsSetAsideAndTheGameStartsAfresh) {
    std::filesystem::create_directories(dataDir());
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the program reads it.
    std::ofstream(storePath()) << "{ this is not json";
    px::LogCapture log;
    startProgram();
    EXPECT_EQ(Program::Data()["chapter1"], freshRecord());
    // The new store takes the original path, which is why the damaged file has to be moved out of
    // the way.
    EXPECT_EQ(readStore()["intro"], false);
    bool setAside = false;
    // The end of the name varies, so the loop looks for a file name that starts with the fixed
    // part; rfind with position 0 tests just that.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        setAside = setAside || entry.path().filename().string().rfind("Pellix4.json.unreadable-", 0) == 0;
    EXPECT_TRUE(setAside);
}

using Screens = shelltest::ShellFixture;

// Counts how many instances were built. The counter is static and outlives a test, so a test that
// reads it sets it to 0 first.
class Counted : public px::Sprite {
public:
    Counted() { ++built; }
    static int built;
};
int Counted::built = 0;

TEST_F(Screens, ShowingTheCurrentScreensClassBuildsAFreshInstance) {
    startProgram();
    Counted::built = 0;
    Program::showScreen<Counted>();
    // Holding the first screen keeps its memory in use, so the second cannot be given the same
    // address and compare equal by chance.
    const auto first = Program::currentScreen();
    Program::showScreen<Counted>();
    const auto second = Program::currentScreen();
    EXPECT_EQ(Counted::built, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), second);
}

TEST_F(Screens, TheNewScreenIsBuiltAfterTheOldOneLeftTheDisplay) {
    startProgram();
    Program::showScreen<Counted>();
    // Kept alive so that the function below can ask the old screen for its parent.
    const auto held = Program::currentScreen();
    bool oldWasOff = false;
    // This function runs inside showScreen(), so it sees the display at the very moment the new
    // screen is built.
    Program::showScreen([&] {
        oldWasOff = held->parent() == nullptr && root->numChildren() == 0;
        return std::make_shared<px::Sprite>();
    });
    EXPECT_TRUE(oldWasOff);
    // Weak, so that the test itself does not keep the screen alive and spoil the check after the
    // next change.
    const std::weak_ptr<px::DisplayObject> next = Program::currentScreen();
    Program::showScreen<Counted>();
    EXPECT_TRUE(next.expired());  // nothing else holds a replaced screen
}

TEST_F(Screens, TheStageHoldsRootThenTouchControlsThenTheCurtainOnTop) {
    startProgram();
    // The root, the four arrows, the layout switch and the curtain.
    ASSERT_EQ(stage->numChildren(), 7);
    EXPECT_EQ(stage->getChildAt(0), root);
    EXPECT_EQ(stage->getChildAt(6), Program::curtain());
    // Both settings are needed for clicks to pass through: one covers the curtain itself, the
    // other whatever it contains.
    EXPECT_FALSE(Program::curtain()->mouseEnabled());
    EXPECT_FALSE(Program::curtain()->mouseChildren());
    EXPECT_FALSE(Program::rocker->visible());
    // A click on the covered screen reaches it through the curtain.
    auto button = std::make_shared<px::Sprite>();
    button->graphics().beginFill(0xff0000);
    button->graphics().drawRect(0, 0, 100, 100);
    int clicks = 0;
    button->addEventListener(px::EventType::Click, [&](px::Event&) { ++clicks; });
    root->addChild(button);
    // Puts the curtain at its covering frame, so the click below is made while the button is
    // hidden from view.
    Program::FadeOut();
    clickAt(50, 50);
    EXPECT_EQ(clicks, 1);
}

using Curtain = shelltest::ShellFixture;

TEST_F(Curtain, CoversWithinNineFramesAndRunsLongerThanTen) {
    startProgram();
    const auto curtain = Program::curtain();
    tick();
    const int covered = curtain->frameOfLabel("fadeOut");
    // Frame 1 is the clear state at rest, so the covering frame can be 2 at the earliest.
    EXPECT_GE(covered, 2);
    EXPECT_LE(covered, 9);
    EXPECT_GT(curtain->totalFrames(), 10);
    // Fully covering exactly from its label on.
    px::Renderer& r = *host.renderer();
    for (int frame = 1; frame <= covered; ++frame) {
        curtain->gotoAndStop(frame);
        const px::Image img = px::drawToImage(*curtain, r, 640, 480, {}, {255, 255, 255, 255});
        // The curtain is drawn over white, so a half transparent one would leave the corner pixel
        // light. Red below 80 therefore stands for fully covered.
        const bool opaque = img.at(5, 5) != px::Color{255, 255, 255, 255} && img.at(5, 5).r < 80;
        // Works in both directions: the frames before the label must still let white through, and
        // the label's own frame must not.
        EXPECT_EQ(opaque, frame == covered) << "frame " << frame;
    }
}

TEST_F(Curtain, FadeOutTwiceInOneFramePlaysOneReveal) {
    startProgram();
    const auto curtain = Program::curtain();
    tick();
    int reveals = 0;
    // The script runs as soon as the playhead lands on the frame, before any tick. If the second
    // FadeOut() jumped there again, the count would be 2.
    curtain->addFrameScript("fadeOut", [&] { ++reveals; });
    Program::FadeOut();
    Program::FadeOut();
    EXPECT_EQ(reveals, 1);
    EXPECT_EQ(curtain->currentFrameLabel(), "fadeOut");
    int frames = 0;
    // The limit of 100 keeps a curtain that does not stop from hanging the test.
    while (curtain->isPlaying() && frames < 100) {
        tick();
        ++frames;
    }
    EXPECT_EQ(reveals, 1);
    // With the label on frame 8 of 20 this would be 12 ticks. The return to frame 1 costs no tick
    // of its own.
    EXPECT_EQ(frames, curtain->totalFrames() - curtain->frameOfLabel("fadeOut"));
    EXPECT_EQ(curtain->currentFrame(), 1);  // back at rest, clear
}

TEST_F(Curtain, FadePlaysCoverThenRevealAndIgnoresCallsWhileRunning) {
    startProgram();
    const auto curtain = Program::curtain();
    tick();
    int covers = 0;
    curtain->addFrameScript("fadeOut", [&] { ++covers; });
    Program::Fade();
    tick(3);
    Program::Fade();
    Program::FadeOut();  // ignored too: the cover goes on
    // Fade() starts from frame 1, and three ticks lead to 4. A Fade() that was not ignored would
    // have gone back to 1, and a FadeOut() would have jumped to its label.
    EXPECT_EQ(curtain->currentFrame(), 4);
    tick(40);
    EXPECT_EQ(covers, 1);
    EXPECT_FALSE(curtain->isPlaying());
    EXPECT_EQ(curtain->currentFrame(), 1);
}

using Rasterize = shelltest::ShellFixture;

TEST_F(Rasterize, ASpriteWithNegativeBoundsKeepsItsArtInPlace) {
    auto sprite = std::make_shared<px::Sprite>();
    // Red covers x -40 to -20 and y -30 to -10, blue covers x 10 to 30 and y 5 to 25, so the art
    // lies on both sides of the sprite's origin.
    for (auto [x, y, rgb] : {std::tuple{-40.0, -30.0, 0xff0000u}, std::tuple{10.0, 5.0, 0x0000ffu}}) {
        auto square = std::make_shared<px::Sprite>();
        square->graphics().beginFill(rgb);
        square->graphics().drawRect(x, y, 20, 20);
        sprite->addChild(square);
    }
    sprite->setName("land1");
    sprite->setPosition(200, 150);
    stage->addChild(sprite);
    const px::Rect before = sprite->getBounds(stage.get());
    Program::Rasterize(*sprite);
    ASSERT_EQ(sprite->numChildren(), 1);
    const auto picture = std::dynamic_pointer_cast<px::TiledPicture>(sprite->getChildAt(0));
    ASSERT_TRUE(picture);
    // From -40 to 30 is 70 wide and from -30 to 25 is 55 high. Dropping the negative corner would
    // shift the picture by 40 and 30.
    EXPECT_EQ(picture->contentBounds(), (px::Rect{-40, -30, 70, 55}));
    const px::Rect after = sprite->getBounds(stage.get());
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_NEAR(after.width, before.width, 1e-9);
    EXPECT_EQ(sprite->name(), "land1");
    EXPECT_EQ(sprite->x(), 200);
    // The pixels stand where the squares stood.
    px::Renderer& r = *host.renderer();
    const px::Image img = px::drawToImage(*stage, r, 640, 480, {}, {255, 255, 255, 255});
    // (170, 130) is the middle of the red square on the stage, which covers x 160 to 180 and y 120
    // to 140. The blue sample at (220, 165) is the middle of its square in the same way.
    EXPECT_GT(img.at(200 - 30, 150 - 20).r, 200);
    EXPECT_LT(img.at(200 - 30, 150 - 20).b, 60);
    EXPECT_GT(img.at(200 + 20, 150 + 15).b, 200);
    // The sprite's origin lies between the two squares, so the picture has to stay transparent
    // there.
    EXPECT_EQ(img.at(200, 150), (px::Color{255, 255, 255, 255}));
}

TEST_F(Rasterize, AnEmptySpriteIsLeftAlone) {
    auto sprite = std::make_shared<px::Sprite>();
    // A child that draws nothing gives the sprite no area to rasterise. The child has to stay, not
    // be replaced by an empty picture.
    sprite->addChild(std::make_shared<px::Sprite>());
    Program::Rasterize(*sprite);
    EXPECT_EQ(sprite->numChildren(), 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<px::TiledPicture>(sprite->getChildAt(0)));
}

TEST_F(Rasterize, TextTakesASnapshotOfItsBounds) {
    auto sprite = std::make_shared<px::Sprite>();
    auto text = std::make_shared<px::TextField>();
    text->setText("sign");
    sprite->addChild(text);
    Program::Rasterize(*sprite);
    ASSERT_EQ(sprite->numChildren(), 1);
    // Text becomes a plain bitmap, where the drawn shapes above became a tiled picture.
    EXPECT_TRUE(std::dynamic_pointer_cast<px::Bitmap>(sprite->getChildAt(0)));
}

using Deactivation = shelltest::ShellFixture;

TEST_F(Deactivation, DuringPlayPausesOnceAndReactivationLeavesItPaused) {
    startProgram();
    // Nothing hands the game to the program here: making it is enough for it to receive the pause.
    auto game = std::make_shared<FakeGame>();
    stage->app(px::AppEvent::Deactivate);
    EXPECT_EQ(game->pauses, 1);
    EXPECT_TRUE(game->paused);
    stage->app(px::AppEvent::Activate);
    EXPECT_TRUE(game->paused);
    // The game is still paused, so a second call would be one too many: the same call also serves
    // to resume.
    stage->app(px::AppEvent::Deactivate);
    EXPECT_EQ(game->pauses, 1);
}

TEST_F(Deactivation, WhileALevelHoldsThePauseFlagOpensNoMenu) {
    startProgram();
    auto game = std::make_shared<FakeGame>();
    game->paused = true;  // a won level waiting for its advert
    stage->app(px::AppEvent::Deactivate);
    EXPECT_EQ(game->pauses, 0);
}

TEST_F(Deactivation, WithNoGameOrAGameThatIsGoneDoesNothing) {
    startProgram();
    stage->app(px::AppEvent::Deactivate);
    {
        auto game = std::make_shared<FakeGame>();
    }
    // The game was destroyed at the end of the block, so the program's reference must not have
    // kept it alive.
    EXPECT_FALSE(Program::GAME);
    stage->app(px::AppEvent::Deactivate);  // nothing is called on the dead screen
    auto game = std::make_shared<FakeGame>();
    // The other way to have no game: the object still exists, but it has quit and must not be
    // paused.
    game->Quit();
    stage->app(px::AppEvent::Deactivate);
    EXPECT_EQ(game->pauses, 0);
}

} // namespace
