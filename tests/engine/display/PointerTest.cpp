/*
 * Feeds made-up pointer events into a stage and checks which object they land on and what follows:
 * clicks, hover, rolls, touches and button states. Several tests share a scene of overlapping
 * named squares and tell its objects apart by name. Events go straight to the stage through a
 * small helper, so the order of calls in a test is the order the stage sees. What is pressed or
 * hovered carries over from one call to the next, and a later step often depends on an earlier
 * one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TestTimeline.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

using namespace px;
using pxtest::square;

namespace {

// Sends a single event, so a click takes a Down call and an Up call. The defaults describe a
// mouse; touch tests pass a finger's id and true.
void press(Stage& s, double x, double y, PointerEvent::Type t, int id = 0, bool touch = false) {
    s.pointer({t, x, y, id, touch});
}

struct HitCase {
    const char* name;
    Point at;
    const char* expect;  // name of the target
};

// Names the case in test listings.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Bottom to top: "back" (0..100), "front" (50..150) holding "badge" (60..80);
// "ring" at 200: a square outline whose middle is empty.
std::shared_ptr<Stage> scene() {
    auto stage = Stage::create();
    stage->addChild(square(0, 0, 100, 0xFF0000, "back"));
    auto front = square(50, 50, 100, 0x00FF00, "front");
    // Positions are relative to the parent: front stands at 50, so the badge's 10 becomes 60 on
    // the stage.
    front->addChild(square(10, 10, 20, 0x0000FF, "badge"));
    stage->addChild(front);
    auto ring = std::make_shared<Sprite>();
    ring->setName("ring");
    // Without a beginFill call just the line can be hit: (201, 50) is 1 unit from the left edge
    // and hits, while (250, 50) is 50 units from the nearest edge and falls through.
    ring->graphics().lineStyle(10, 0);
    ring->graphics().drawRect(200, 0, 100, 100);
    stage->addChild(ring);
    return stage;
}

class HitOrder : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitOrder, TopmostTargetWins) {
    auto stage = scene();
    // The result is used without a null check because a miss gives the stage itself, whose name is
    // "stage".
    EXPECT_EQ(stage->targetAt(GetParam().at)->name(), GetParam().expect);
}

// (65, 65) lies inside back, front and badge at once, so the child of the topmost square has to
// win; (55, 55) misses the badge by 5 and stays with front.
INSTANTIATE_TEST_SUITE_P(Table, HitOrder,
                         ::testing::Values(HitCase{"BackAlone", {10, 10}, "back"},
                                           HitCase{"FrontOverBack", {55, 55}, "front"},
                                           HitCase{"ChildOverItsParent", {65, 65}, "badge"},
                                           HitCase{"FrontAlone", {140, 140}, "front"},
                                           HitCase{"NothingIsTheStage", {400, 400}, "stage"},
                                           HitCase{"OnTheOutline", {201, 50}, "ring"},
                                           HitCase{"InTheOutlinesHole", {250, 50}, "stage"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pointer, SwitchesDecideWhoTakesThePointer) {
    auto stage = scene();
    auto front = stage->getChild<Sprite>("front");
    auto badge = front->getChild<Sprite>("badge");
    badge->setMouseEnabled(false);
    EXPECT_EQ(stage->targetAt({65, 65}), front);  // the badge's area counts for its parent
    front->setMouseChildren(false);
    // Turning the badge back on shows that the parent's switch overrides the child's own.
    badge->setMouseEnabled(true);
    EXPECT_EQ(stage->targetAt({65, 65}), front);  // the parent takes its whole subtree
    // With both switches off, front and its subtree are passed over and the search goes on beneath
    // them: back at (65, 65), but the bare stage at (140, 140), since back ends at 100.
    front->setMouseEnabled(false);
    EXPECT_EQ(stage->targetAt({65, 65})->name(), "back");  // a curtain that lets taps through
    EXPECT_EQ(stage->targetAt({140, 140})->name(), "stage");
    // Switched on again first, so that the miss below comes from visibility alone.
    front->setMouseEnabled(true);
    front->setVisible(false);
    EXPECT_EQ(stage->targetAt({65, 65})->name(), "back");  // hidden objects take nothing
}

// The stage's listener hears clicks on its descendants, with e.target naming the object. Pressing
// the badge and releasing on front clicks front, the nearest object holding both points. Pressing
// back and releasing on front logs nothing, as the two are siblings.
TEST(Pointer, AClickNeedsPressAndReleaseOnTheSameThing) {
    auto stage = scene();
    std::vector<std::string> clicks;
    stage->addEventListener(EventType::Click, [&](Event& e) { clicks.push_back(e.target->name()); });
    press(*stage, 65, 65, PointerEvent::Type::Down);
    press(*stage, 140, 140, PointerEvent::Type::Up);  // moved off the badge, still on its parent
    press(*stage, 10, 10, PointerEvent::Type::Down);
    press(*stage, 140, 140, PointerEvent::Type::Up);  // from one object to an unrelated one
    EXPECT_EQ(clicks, std::vector<std::string>{"front"});
}

TEST(Pointer, HoverSendsOverOutAndRolls) {
    auto stage = scene();
    auto front = stage->getChild<Sprite>("front");
    std::vector<std::string> log;
    for (const char* n : {"back", "front"}) {
        auto o = stage->getChildByName(n);
        // n is captured by value because the loop variable is gone when the listeners run; the
        // literals it points to live on.
        o->addEventListener(EventType::RollOver, [&log, n](Event&) { log.push_back(std::string("rollOver ") + n); });
        o->addEventListener(EventType::RollOut, [&log, n](Event&) { log.push_back(std::string("rollOut ") + n); });
    }
    // These two bubble, so front also logs the badge's. Moving from front onto the badge therefore
    // adds "out front" and "over badge", but no roll, as the pointer has not left front's subtree.
    front->addEventListener(EventType::MouseOver, [&](Event& e) { log.push_back("over " + e.target->name()); });
    front->addEventListener(EventType::MouseOut, [&](Event& e) { log.push_back("out " + e.target->name()); });
    press(*stage, 10, 10, PointerEvent::Type::Move);
    press(*stage, 140, 140, PointerEvent::Type::Move);
    press(*stage, 65, 65, PointerEvent::Type::Move);  // onto the badge inside front: no roll
    press(*stage, 400, 400, PointerEvent::Type::Move);
    EXPECT_EQ(log, (std::vector<std::string>{"rollOver back", "rollOut back", "rollOver front", "over front",
                                             "out front", "over badge", "out badge", "rollOut front"}));
    // Something moving under a still pointer counts as hover too.
    log.clear();
    // Front now covers 350 to 450, which includes the pointer's last position, (400, 400). The
    // stage looks again under the resting pointer during frame(), with no new event.
    front->setPosition(350, 350);
    stage->frame();
    EXPECT_EQ(log.front(), "rollOver front");
}

// Finger 7 goes down first, so it is the primary one, and its press and release on back also make
// a click. Finger 8 is pressed on front and released over the bare stage; its end is reported on
// what lies under the release, not on what was pressed.
TEST(Pointer, TouchesCarryTheirIdsAndTheFirstFingerActsAsTheMouse) {
    auto stage = scene();
    std::vector<std::string> log;
    stage->addEventListener(EventType::TouchBegin, [&](Event& e) {
        log.push_back("begin " + std::to_string(e.touchPointId) + " " + e.target->name() + (e.primaryTouch ? " primary" : ""));
    });
    stage->addEventListener(EventType::TouchEnd, [&](Event& e) {
        log.push_back("end " + std::to_string(e.touchPointId) + " " + e.target->name());
    });
    stage->addEventListener(EventType::Click, [&](Event& e) { log.push_back("click " + e.target->name()); });
    press(*stage, 10, 10, PointerEvent::Type::Down, 7, true);
    press(*stage, 140, 140, PointerEvent::Type::Down, 8, true);
    press(*stage, 400, 400, PointerEvent::Type::Up, 8, true);  // ends anywhere: still reported
    press(*stage, 10, 10, PointerEvent::Type::Up, 7, true);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 7 back primary", "begin 8 front", "end 8 stage", "end 7 back",
                                             "click back"}));
}

TEST(Pointer, ButtonsShowTheirStates) {
    auto stage = Stage::create();
    auto up = square(0, 0, 40), over = square(0, 0, 40), down = square(0, 0, 40);
    auto hit = square(0, 0, 80);  // a larger, never drawn hit area
    auto b = std::make_shared<SimpleButton>(up, over, down, hit);
    b->setPosition(10, 10);
    stage->addChild(b);
    int clicks = 0;
    b->addEventListener(EventType::Click, [&](Event&) { ++clicks; });
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    // The button stands at (10, 10), so its hit area covers 10 to 90 and its pictures 10 to 50.
    press(*stage, 70, 70, PointerEvent::Type::Move);  // in the hit area, outside the picture
    EXPECT_EQ(b->state(), SimpleButton::State::Over);
    press(*stage, 70, 70, PointerEvent::Type::Down);
    EXPECT_EQ(b->state(), SimpleButton::State::Down);
    press(*stage, 70, 70, PointerEvent::Type::Up);
    EXPECT_EQ(b->state(), SimpleButton::State::Over);
    EXPECT_EQ(clicks, 1);
    press(*stage, 200, 200, PointerEvent::Type::Move);
    EXPECT_EQ(b->state(), SimpleButton::State::Up);
    EXPECT_EQ(b->getBounds(stage.get()), Rect({10, 10, 40, 40}));  // the shown picture's bounds
    // A disabled button gives no click even for a full press and release inside its picture, so
    // the count stays at 1.
    b->setEnabled(false);
    press(*stage, 20, 20, PointerEvent::Type::Down);
    press(*stage, 20, 20, PointerEvent::Type::Up);
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, TextFieldsTakeThePointerUnlessSwitchedOff) {
    auto stage = Stage::create();
    auto button = square(0, 0, 100, 0xFF0000, "btn");
    auto label = std::make_shared<TextField>();
    label->setName("num");
    label->setText("12");
    label->setBox(100, 30);
    button->addChild(label);
    stage->addChild(button);
    // The field takes the pointer over its 100 by 30 box by default, so a label laid on a button
    // becomes the target in the button's place.
    EXPECT_EQ(stage->targetAt({5, 5})->name(), "num");
    label->setMouseEnabled(false);
    EXPECT_EQ(stage->targetAt({5, 5})->name(), "btn");
}

} // namespace
