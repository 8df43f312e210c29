// The game's own art (assets/art): it loads without a message, holds every
// symbol, label, frame and child the game code binds to, its animations end
// where the code expects, and its main pictures show where they should.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/RollBox_26.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace px;
namespace fs = std::filesystem;

namespace {

const std::string kAssets = std::string(PELLIX_SOURCE_DIR) + "/assets";

std::vector<std::string> symbolNames(const std::string& package) {
    std::ifstream in(kAssets + "/art/" + package + ".json");
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (doc.is_object() && doc.contains("symbols") && doc["symbols"].is_object())
        for (const auto& [name, value] : doc["symbols"].items()) out.push_back(name);
    return out;
}

bool near(Color a, Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

struct ArtAssets : ::testing::Test {
    ArtLibrary art{kAssets};

    MovieClipPtr clip(const std::string& name) {
        auto c = art.createClip("c4", name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // Puts the clip on a stage and lets it run: the frames it stood on, tick by tick.
    std::vector<int> run(const MovieClipPtr& c, std::shared_ptr<Stage>& stage, int ticks) {
        std::vector<int> seen;
        for (int i = 0; i < ticks; ++i) {
            stage->frame();
            seen.push_back(c->currentFrame());
        }
        return seen;
    }
};

// Every package, every symbol, every frame: built and drawn without one line on stderr.
TEST_F(ArtAssets, EveryPackageBuildsEveryFrameWithoutAMessage) {
    auto r = Renderer::offscreen(16, 16);
    ASSERT_TRUE(r);
    int symbols = 0;
    for (const auto& entry : fs::directory_iterator(kAssets + "/art")) {
        if (entry.path().extension() != ".json") continue;
        const std::string package = entry.path().stem().string();
        LogCapture log;
        ASSERT_TRUE(art.hasPackage(package)) << package;
        for (const auto& name : symbolNames(package)) {
            ++symbols;
            auto obj = art.create(package, name);
            ASSERT_TRUE(obj) << package << "/" << name;
            if (auto mc = std::dynamic_pointer_cast<MovieClip>(obj))
                for (int f = 1; f <= mc->totalFrames(); ++f) mc->gotoAndStop(f);
            const Rect b = obj->localBounds();
            if (!b.empty()) drawToImage(*obj, *r, 32, 32, Matrix::scaling(32 / std::max(b.width, b.height), 32 / std::max(b.width, b.height)) * Matrix::translation(-b.x, -b.y));
        }
        EXPECT_TRUE(log.lines().empty()) << package << ": " << log.lines().front();
    }
    EXPECT_GT(symbols, 0);
}

// The labels and frames the game code plays, and which symbol is of which game class.
TEST_F(ArtAssets, LabelsAndFramesTheCodePlays) {
    struct Case {
        const char* symbol;
        std::map<std::string, int> labels;
        int frames;
    };
    const std::map<std::string, int> box = {{"base", 1},  {"angry", 5},  {"look_around", 38},
                                            {"water", 106}, {"pine", 123}, {"die", 131}};
    const Case cases[] = {
        {"PlayerBall",
         {{"base", 1}, {"blink", 2}, {"look_around", 10}, {"pine", 56}, {"wink", 70}, {"screw", 100}, {"sad", 118},
          {"die", 148}, {"water", 201}},
         235},
        {"RollBox_26", box, 146},
        {"RollBox", box, 146},
        {"TaranBox", box, 146},
        {"Helmet", {{"destroy", 2}}, 23},
        {"CheckFlag", {}, 20},
    };
    for (const auto& c : cases) {
        auto mc = clip(c.symbol);
        ASSERT_TRUE(mc);
        EXPECT_EQ(mc->totalFrames(), c.frames) << c.symbol;
        for (const auto& [label, frame] : c.labels) {
            mc->gotoAndStop(label);
            EXPECT_EQ(mc->currentFrame(), frame) << c.symbol << " " << label;
        }
    }
    for (const char* name : {"RollBox_26", "RollBox", "TaranBox"})
        EXPECT_EQ(art.symbol("c4", name).className(), "RollBox_26") << name;
    for (const char* name : {"GoldStar", "Bubbles", "Crate", "Water", "Background1", "Background2"})
        EXPECT_TRUE(art.create("c4", name)) << name;
}

// Chapter 2's ball plays two faces more: "smile" at a kill and a checkpoint
// (back to its base), "afraid" near a saw (looping until set back); its
// sad face stays on frame 118, where the lost level shows it.
TEST_F(ArtAssets, ChapterTwosBallHasItsSmileAndItsFear) {
    auto stage = Stage::create();
    auto ball = art.createClip("c5", "PlayerBall");
    ASSERT_TRUE(ball);
    stage->addChild(ball);
    stage->frame();
    ball->gotoAndStop(118);
    EXPECT_EQ(ball->currentLabel(), "sad");
    ball->gotoAndPlay("smile");
    EXPECT_EQ(ball->currentLabel(), "smile");
    for (int i = 0; i < 60 && ball->isPlaying(); ++i) stage->frame();
    EXPECT_FALSE(ball->isPlaying());
    EXPECT_EQ(ball->currentLabel(), "base") << "a smile ends in the base face";
    ball->gotoAndPlay("afraid");
    for (int i = 0; i < 90; ++i) stage->frame();
    EXPECT_TRUE(ball->isPlaying());
    EXPECT_EQ(ball->currentLabel(), "afraid") << "fear lasts until the saw is left behind";
}

// Under the game class's scripts every stretch of the box loops, returns to the base pose or stays.
TEST_F(ArtAssets, BoxStretchesEndWhereTheBoxScriptsAre) {
    art.classes().add<app::RollBox_26>("RollBox_26");
    struct Case {
        const char* label;
        int first, last;  // the frames it may stand on
        bool endsStopped;
        int endFrame;     // where it rests, when it stops
    };
    const Case cases[] = {
        {"base", 1, 4, true, 1},           // played from the base pose: a blink, back to base
        {"angry", 5, 37, false, 0},
        {"look_around", 38, 105, false, 0},
        {"water", 106, 122, false, 0},
        {"pine", 123, 130, true, 1},
        {"die", 131, 146, true, 146},
    };
    for (const auto& c : cases) {
        auto stage = Stage::create();
        auto box = clip("TaranBox");
        stage->addChild(box);
        stage->frame();
        box->gotoAndPlay(c.label);
        const auto seen = run(box, stage, 200);
        const std::set<int> frames(seen.begin(), seen.end());
        if (c.endsStopped) {
            EXPECT_FALSE(box->isPlaying()) << c.label;
            EXPECT_EQ(box->currentFrame(), c.endFrame) << c.label;
            for (int f : seen) EXPECT_TRUE((f >= c.first && f <= c.last) || f == c.endFrame) << c.label << " " << f;
        } else {
            // The script on its last frame sends it back to its first: never seen standing on the last.
            EXPECT_TRUE(box->isPlaying()) << c.label;
            EXPECT_EQ(*frames.begin(), c.first) << c.label;
            EXPECT_EQ(*frames.rbegin(), c.last - 1) << c.label;
            EXPECT_GE(std::count(seen.begin(), seen.end(), c.first), 2) << c.label;
        }
    }
}

// The ball's idle and reaction animations come back to "base"; its ends stay, long enough for the delays.
TEST_F(ArtAssets, BallAnimationsReturnOrLastAsLongAsTheirDelay) {
    struct Case {
        const char* label;
        bool backToBase;
        int atLeastFrames;  // death delay in frames (1.5 s, 1 s, 0.9 s at 30 fps), else a visible moment
    };
    const Case cases[] = {{"blink", true, 4},  {"look_around", true, 30}, {"pine", true, 10}, {"wink", true, 20},
                          {"screw", false, 16}, {"sad", false, 20},       {"die", false, 45}, {"water", false, 30}};
    for (const auto& c : cases) {
        auto stage = Stage::create();
        auto ball = clip("PlayerBall");
        stage->addChild(ball);
        stage->frame();
        ASSERT_FALSE(ball->isPlaying());  // it rests on "base"
        ball->gotoAndPlay(c.label);
        int moving = 0;
        for (int i = 0; i < 300 && ball->isPlaying(); ++i, ++moving) stage->frame();
        EXPECT_FALSE(ball->isPlaying()) << c.label;
        EXPECT_GE(moving + 1, c.atLeastFrames) << c.label;
        EXPECT_EQ(ball->currentLabel(), c.backToBase ? "base" : c.label) << c.label;
    }
}

// The helmet is one instance named "helmet" on every frame of the box, so hiding it or
// knocking it off lasts; knocked off, it ends out of sight.
TEST_F(ArtAssets, TheHelmetPersistsAndEndsGone) {
    auto stage = Stage::create();
    auto box = clip("TaranBox");
    stage->addChild(box);
    stage->frame();
    auto helmet = std::dynamic_pointer_cast<MovieClip>(box->getChildByName("helmet"));
    ASSERT_TRUE(helmet);
    helmet->setVisible(false);
    for (int f = 1; f <= box->totalFrames(); ++f) {
        box->gotoAndStop(f);
        EXPECT_EQ(box->getChildByName("helmet"), helmet) << "frame " << f;
    }
    box->gotoAndStop("base");
    EXPECT_FALSE(helmet->visible());
    EXPECT_FALSE(art.createClip("c4", "RollBox")->getChildByName("helmet")->visible());
    EXPECT_TRUE(art.createClip("c4", "TaranBox")->getChildByName("helmet")->visible());

    helmet->gotoAndPlay("destroy");
    for (int i = 0; i < 40; ++i) stage->frame();
    EXPECT_FALSE(helmet->isPlaying());
    EXPECT_EQ(helmet->currentFrame(), helmet->totalFrames());
    EXPECT_TRUE(helmet->localBounds().empty());
}

// The flag rests lowered on frame 1 and, played, rises and rests on frame 20.
TEST_F(ArtAssets, TheCheckFlagRisesFromFrameOneToRestOnTwenty) {
    auto stage = Stage::create();
    auto flag = clip("CheckFlag");
    stage->addChild(flag);
    stage->frame();
    stage->frame();
    EXPECT_EQ(flag->currentFrame(), 1);
    EXPECT_FALSE(flag->isPlaying());
    const auto cloth = [&] { return flag->getChildAt(1)->getBounds(flag.get()); };  // above the pole
    const double lowered = cloth().y;
    flag->play();
    for (int i = 0; i < 40; ++i) stage->frame();
    EXPECT_EQ(flag->currentFrame(), 20);
    EXPECT_FALSE(flag->isPlaying());
    EXPECT_LT(cloth().y, lowered - 30);
    // The pole stands on its registration point: nothing hangs below the ground line.
    EXPECT_LE(flag->localBounds().bottom(), 3.0);
    EXPECT_GE(flag->localBounds().height, 60.0);
}

// Sizes the physics relies on: the art's outline matches the body.
TEST_F(ArtAssets, SizesAndRegistrationPointsMatchTheBodies) {
    struct Case {
        const char* symbol;
        Rect expected;  // the body's box, outline excluded
        double slack;   // the outline sticks out by this much at most
    };
    const Case cases[] = {
        {"PlayerBall", {-20, -20, 40, 40}, 2},
        {"RollBox", {-17.75, -17.75, 35.5, 35.5}, 2},
        {"Crate", {-37.5, -37.5, 75, 75}, 2},
        {"GoldStar", {-14, -14, 28, 28}, 4},
    };
    for (const auto& c : cases) {
        // A box's body is its bottom layer: the helmet above it is wider, hidden or not.
        auto mc = clip(c.symbol);
        const Rect b = std::string(c.symbol) == "RollBox" ? mc->getChildAt(0)->getBounds(mc.get()) : mc->localBounds();
        EXPECT_NEAR(b.x, c.expected.x, c.slack) << c.symbol;
        EXPECT_NEAR(b.y, c.expected.y, c.slack) << c.symbol;
        EXPECT_NEAR(b.right(), c.expected.right(), c.slack) << c.symbol;
        EXPECT_NEAR(b.bottom(), c.expected.bottom(), c.slack) << c.symbol;
    }
    // Water starts at its surface line: its body reaches from y 0 down.
    const Rect w = clip("Water")->localBounds();
    EXPECT_DOUBLE_EQ(w.y, 0);
    EXPECT_GT(w.height, 0);
}

// The main colours show where they should.
TEST_F(ArtAssets, MainPixelsOfTheCharactersAndProps) {
    auto r = Renderer::offscreen(16, 16);
    ASSERT_TRUE(r);
    // Each symbol drawn with its registration point at (50, 50).
    const auto draw = [&](const char* symbol, const char* name) {
        auto c = clip(symbol);
        Image img = drawToImage(*c, *r, 100, 100, Matrix::translation(50, 50));
        std::filesystem::create_directories("art-renders");
        savePng(img, std::string("art-renders/") + name + ".png");
        return img;
    };
    const Image ball = draw("PlayerBall", "ball");
    const auto at = [](const Image& img, int x, int y) { return img.at(x + 50, y + 50); };
    EXPECT_TRUE(near(at(ball, -10, 12), {0xe8, 0x45, 0x3c}, 40));  // cherry red body
    EXPECT_TRUE(near(at(ball, 1, -9), {0xf4, 0xf1, 0xea}, 30));    // the white of an eye
    EXPECT_LT(at(ball, 3, -3).r, 80);                              // its dark pupil
    EXPECT_EQ(at(ball, 25, 0).a, 0);                               // nothing beyond the ball
    EXPECT_EQ(at(ball, 0, -25).a, 0);

    const Image roll = draw("RollBox", "rollbox");
    EXPECT_TRUE(near(at(roll, -12, 6), {0x7d, 0x5f, 0xd6}, 45));   // violet body
    EXPECT_EQ(at(roll, 0, -24).a, 0);                              // no helmet
    const Image taran = draw("TaranBox", "taranbox");
    EXPECT_TRUE(near(at(taran, 8, -18), {0x9a, 0xa6, 0xb6}, 50));  // the steel helmet on top
    EXPECT_TRUE(near(at(taran, -12, 6), {0x7d, 0x5f, 0xd6}, 45));

    const Image star = draw("GoldStar", "star");
    const Color heart = at(star, 0, -2);                            // gold: red and green high, little blue
    EXPECT_TRUE(heart.r > 220 && heart.g > 160 && heart.g < 225 && heart.b < 110) << int(heart.r) << "," << int(heart.g) << "," << int(heart.b);
    EXPECT_EQ(at(star, 13, 10).a, 0);                              // between two points

    const Image crate = draw("Crate", "crate");
    EXPECT_TRUE(near(at(crate, -30, 0), {0xc9, 0x8b, 0x4e}, 45));  // wood frame
    EXPECT_EQ(at(crate, -38, -38).a, 0);                           // the cut corner
}

// The parallax layers cover the view: background1 from its origin right and down over
// 640 x 480, background2 from its origin right and up along the bottom edge, no gaps.
TEST_F(ArtAssets, BackgroundsCoverTheViewFromTheirOrigins) {
    auto r = Renderer::offscreen(16, 16);
    ASSERT_TRUE(r);
    auto back1 = clip("Background1");
    const Rect b1 = back1->localBounds();
    EXPECT_EQ(b1.x, 0);
    EXPECT_EQ(b1.y, 0);
    EXPECT_GE(b1.width, 640);
    EXPECT_GE(b1.height, 480);
    const Image sky = drawToImage(*back1, *r, int(b1.width), 480, Matrix{});
    for (int x = 0; x < int(b1.width); x += 7)
        for (int y : {0, 240, 479}) ASSERT_EQ(sky.at(x, y).a, 255) << x << "," << y;
    EXPECT_GT(sky.at(600, 2).b, sky.at(600, 2).r);  // blue at the top

    auto back2 = clip("Background2");
    const Rect b2 = back2->localBounds();
    EXPECT_EQ(b2.x, 0);
    EXPECT_EQ(b2.bottom(), 0);
    EXPECT_GE(b2.width, b1.width);  // the near layer moves farther than the far one
    const Image hills = drawToImage(*back2, *r, int(b2.width), int(b2.height), Matrix::translation(0, b2.height));
    for (int x = 0; x < int(b2.width); x += 5) {
        const Color c = hills.at(x, int(b2.height) - 1);
        ASSERT_EQ(c.a, 255) << x;
        EXPECT_GT(c.g, c.r) << x;  // green
    }
}

}  // namespace
