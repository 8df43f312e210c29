#include <gtest/gtest.h>

#include "ArtFixtures.h"
#include "engine/art/ArtShape.h"
#include "engine/art/LevelClip.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

using namespace px;

namespace {

// A game class built on a symbol, as the art places it.
class Talker : public MovieClip {
public:
    explicit Talker(const Symbol& s) : MovieClip(s.timeline()) {
        // The symbol's children exist already in the constructor.
        if (auto t = getChild<TextField>("txt")) said = t->text();
    }
    std::string said;
};

class Greeter : public Talker {
public:
    explicit Greeter(const Symbol& s) : Talker(s) { addFrameScript(1, [this] { ++greeted; }); }
    int greeted = 0;
};

// A game screen that derives from a symbol and takes no argument.
class Menu : public MovieClip {
public:
    explicit Menu(const ArtLibrary& art) : MovieClip(art.symbol("demo", "menu").timeline()) {
        play = child<SimpleButton>("play");
    }
    std::shared_ptr<SimpleButton> play;
};

struct Package : ::testing::Test {
    ArtLibrary art{pxtest::fixtures()};
};

TEST_F(Package, SymbolsOfEveryKind) {
    EXPECT_TRUE(art.hasPackage("demo"));
    auto box = std::dynamic_pointer_cast<ArtShape>(art.create("demo", "box"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->localBounds(), Rect({-2, -2, 44, 44}));  // the stroke sticks out by half its width
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(art.create("demo", "playButton")));
    auto pic = std::dynamic_pointer_cast<Bitmap>(art.create("demo", "picture"));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->localBounds(), Rect({0, 0, 8, 8}));
    auto label = std::dynamic_pointer_cast<TextField>(art.create("demo", "label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(label->textColor(), 0x008000u);
    EXPECT_TRUE(label->bold());
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelClip>(art.create("demo", "level")));
    // A clip of another kind of symbol holds it as its only child.
    auto wrapped = art.createClip("demo", "box");
    EXPECT_EQ(wrapped->numChildren(), 1);
}

TEST_F(Package, ClipTimelinesWithLabelsTweensAndActions) {
    auto stage = Stage::create();
    auto clip = art.createClip("demo", "blinker");
    EXPECT_EQ(clip->totalFrames(), 10);
    EXPECT_EQ(clip->frameOfLabel("spin"), 5);
    auto helmet = clip->getChildByName("helmet");
    ASSERT_TRUE(helmet);
    EXPECT_DOUBLE_EQ(helmet->y(), -30);
    const auto body = clip->getChildAt(0);
    clip->gotoAndStop(3);  // halfway through the tween
    EXPECT_EQ(clip->getChildAt(0), body);
    EXPECT_DOUBLE_EQ(body->x(), 20);
    EXPECT_DOUBLE_EQ(body->rotation(), 45);
    EXPECT_DOUBLE_EQ(body->alpha(), 0.75);
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->getChildAt(0), body);  // the tween's end is the same instance
    EXPECT_DOUBLE_EQ(body->x(), 40);
    clip->gotoAndStop(9);
    EXPECT_EQ(clip->numChildren(), 1);  // the empty keyframe took the body away
    EXPECT_EQ(clip->getChildByName("helmet"), helmet);

    // Entering frame 10 sends the clip back to "spin" at once, and it plays on.
    stage->addChild(clip);
    stage->startNewClips();
    clip->play();
    stage->frame();
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->currentLabel(), "spin");
    EXPECT_NE(clip->getChildAt(0), body);  // a placement entered afresh is a new instance
    stage->frame();
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(Package, RegisteredClassesAreBuiltWhereverTheArtPlacesThem) {
    art.classes().add<Greeter>("Greeter");
    art.classes().add<Talker>("Talker");
    auto stage = Stage::create();
    auto menu = std::make_shared<Menu>(art);
    auto hello = menu->getChild<Greeter>("hello");
    ASSERT_TRUE(hello);  // nested, by its class
    EXPECT_EQ(hello->said, "hello");
    EXPECT_EQ(hello->symbolName(), "demo/greeter");
    stage->addChild(menu);
    stage->frame();
    EXPECT_EQ(hello->greeted, 1);
    EXPECT_TRUE(menu->play);
    EXPECT_TRUE(menu->getChild<MovieClip>("anim"));
    EXPECT_TRUE(menu->getChild<TextField>("title"));
}

TEST_F(Package, TheBaseClassServesWhenTheClassIsNotRegistered) {
    art.classes().add<Talker>("Talker");
    auto made = art.create("demo", "greeter");
    auto talker = std::dynamic_pointer_cast<Talker>(made);
    ASSERT_TRUE(talker);
    EXPECT_FALSE(std::dynamic_pointer_cast<Greeter>(made));
    EXPECT_EQ(talker->said, "hello");
    ArtLibrary plain{pxtest::fixtures()};
    EXPECT_FALSE(std::dynamic_pointer_cast<Talker>(plain.create("demo", "greeter")));
}

TEST_F(Package, ButtonsTakeThePointerOverTheirHitArea) {
    auto stage = Stage::create();
    auto button = art.create("demo", "playButton");
    button->setPosition(100, 100);
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(EventType::Click, [&](Event&) { ++clicks; });
    stage->pointer({PointerEvent::Type::Down, 95, 95});  // outside the picture, inside the hit area
    stage->pointer({PointerEvent::Type::Up, 95, 95});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->localBounds(), Rect({0, 0, 60, 20}));
}

TEST_F(Package, ShapesAreHitWhereTheyArePainted) {
    auto stage = Stage::create();
    auto holder = art.createClip("demo", "star");
    holder->setPosition(100, 100);
    stage->addChild(holder);
    EXPECT_EQ(stage->targetAt({120, 120}), holder);  // the star's middle
    EXPECT_EQ(stage->targetAt({101, 101}), stage);   // inside its box, outside its points
    EXPECT_TRUE(holder->hitTestPoint({120, 120}));
    EXPECT_FALSE(holder->hitTestPoint({101, 101}));
    EXPECT_TRUE(holder->hitTestPoint({101, 101}, false));
}

TEST_F(Package, ASymbolThatHoldsItselfStopsNesting) {
    LogCapture log;
    auto clip = art.createClip("demo", "selfish");
    EXPECT_TRUE(log.contains("demo/selfish nests itself"));
    int depth = 0;
    for (auto c = clip; c && c->numChildren(); c = std::dynamic_pointer_cast<MovieClip>(c->getChildAt(0))) ++depth;
    EXPECT_GT(depth, 10);
    EXPECT_LE(depth, 65);
}

} // namespace
