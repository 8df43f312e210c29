/*
 * Drives a Stage with frames, pointer presses, keys and application events and records which
 * listeners run, and in what order. Much of it concerns lifetime: listeners tied to an owner must
 * stop with it, must not keep it alive, and must survive changes made while an event is being
 * sent. Objects are held by shared_ptr, from the stage and from the tests, and weak_ptrs show when
 * the last owner has let go.
 */
#include <gtest/gtest.h>

#include "TestTimeline.h"
#include "engine/display/Stage.h"

using namespace px;
using pxtest::square;

namespace {

// A screen that listens to its own button with a member function, as the
// game's screens do from their constructors.
class Screen : public Sprite {
public:
    explicit Screen(std::function<void()> onClick) : onClick_(std::move(onClick)) {
        button = square(0, 0, 50, 0x00FF00, "button");
        addChild(button);
        // No shared_ptr owns the screen while its constructor runs, so only the raw this can be
        // passed. The listener must still follow the screen's lifetime, which the tests below
        // check.
        button->on(EventType::Click, this, &Screen::buttonClick);
    }
    void buttonClick(Event&) {
        ++clicks;
        // The callback may drop the last reference to this screen, so no member is touched after
        // it. It is empty for screens made with nullptr, hence the test.
        if (onClick_) onClick_();
    }
    std::shared_ptr<Sprite> button;
    int clicks = 0;

private:
    std::function<void()> onClick_;
};

// Down and up at the same point make one Click on whatever lies there.
void click(Stage& stage, double x, double y) {
    stage.pointer({PointerEvent::Type::Down, x, y});
    stage.pointer({PointerEvent::Type::Up, x, y});
}

TEST(Events, AListenerStopsWhenItsOwnerIsGone) {
    auto stage = Stage::create();
    auto target = square(0, 0, 10);
    stage->addChild(target);
    int calls = 0;
    {
        auto owner = std::make_shared<int>(1);
        // A plain shared int serves as the owner: the listener is tied to its lifetime, which ends
        // with this block, and not to the target's.
        target->addEventListener(EventType::EnterFrame, Owner(owner), [&](Event&) { ++calls; });
        stage->frame();
        EXPECT_EQ(calls, 1);
    }
    stage->frame();
    EXPECT_EQ(calls, 1);
    // The dead listener is no longer reported either, so asking for listeners does not count those
    // whose owner has gone.
    EXPECT_FALSE(target->hasEventListener(EventType::EnterFrame));
}

TEST(Events, AScreenOwningItsButtonsIsDroppedWithThem) {
    auto stage = Stage::create();
    auto screen = std::make_shared<Screen>(nullptr);
    stage->addChild(screen);
    std::weak_ptr<Screen> weak = screen;
    auto button = screen->button;  // someone still holds the button
    stage->removeChild(screen);
    screen.reset();
    // The screen owns its button, so a strong reference from the button's listener back to the
    // screen would form a cycle and this would fail.
    EXPECT_TRUE(weak.expired());
    Event e(EventType::Click);
    button->dispatchEvent(e);  // the owner is gone: nothing runs, nothing breaks
    EXPECT_FALSE(button->hasEventListener(EventType::Click));
}

TEST(Events, AScreenReplacedInItsOwnClickHandlerLivesUntilTheHandlerReturns) {
    auto stage = Stage::create();
    std::shared_ptr<Screen> current;
    std::weak_ptr<Screen> weak;
    bool aliveAfterReplace = false;
    current = std::make_shared<Screen>([&] {
        // The old screen must leave the stage while current still points to it; after the next
        // line there would be no handle left to remove it by.
        stage->removeChild(current);
        current = std::make_shared<Screen>(nullptr);  // the old screen's last owner lets go
        stage->addChild(current);
        // Sampled inside the handler, when neither the stage nor current holds the old screen:
        // only the dispatch itself can be keeping it alive.
        aliveAfterReplace = !weak.expired();
    });
    weak = current;
    stage->addChild(current);
    click(*stage, 10, 10);
    EXPECT_TRUE(aliveAfterReplace);
    EXPECT_TRUE(weak.expired());  // destroyed after the handler returned
    // The click that brought the new screen in is not passed on to it, though its button lies at
    // the same place.
    EXPECT_EQ(current->clicks, 0);
    click(*stage, 10, 10);
    EXPECT_EQ(current->clicks, 1);
}

TEST(Events, HandlersMayAddAndRemoveListenersDuringDispatch) {
    auto stage = Stage::create();
    auto s = square(0, 0, 10);
    stage->addChild(s);
    std::vector<std::string> calls;
    // Declared before the first listener, whose lambda reads it by reference. The real id arrives
    // only when the second listener is added, which is before any frame runs.
    ListenerId second = 0;
    s->addEventListener(EventType::EnterFrame, [&](Event&) {
        calls.push_back("first");
        s->removeEventListener(second);  // removed before its turn: not called
        // A listener added during a dispatch waits for the next one. Each frame adds another, so
        // the second frame runs "first" and just the one "added" from the frame before.
        s->addEventListener(EventType::EnterFrame, [&](Event&) { calls.push_back("added"); });
    });
    second = s->addEventListener(EventType::EnterFrame, [&](Event&) { calls.push_back("second"); });
    stage->frame();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    stage->frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, HandlersMayRemoveTheObjectsBeingVisited) {
    auto stage = Stage::create();
    auto a = square(0, 0, 10), b = square(0, 0, 10);
    stage->addChild(a);
    stage->addChild(b);
    int bCalls = 0;
    // The object a was added first and has its turn first, so b is removed while the same frame
    // event is still on its way to it.
    a->addEventListener(EventType::EnterFrame, [&](Event&) { stage->removeChild(b); });
    b->addEventListener(EventType::EnterFrame, [&](Event&) { ++bCalls; });
    stage->frame();
    EXPECT_EQ(bCalls, 0);  // it left the stage before its turn
}

TEST(Events, RemovingByOwnerAndById) {
    auto s = std::make_shared<Sprite>();
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    s->addEventListener(EventType::Click, Owner(owner), [&](Event&) { ++calls; });
    // The two listeners add 1 and 10, so the total tells which ran: 10 means only this one did.
    const ListenerId id = s->addEventListener(EventType::Click, [&](Event&) { calls += 10; });
    s->removeEventListeners(EventType::Click, Owner(owner));
    s->dispatchEvent(EventType::Click);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(s->removeEventListener(id));
    // Removing an id a second time is harmless and answers false.
    EXPECT_FALSE(s->removeEventListener(id));
    s->dispatchEvent(EventType::Click);
    EXPECT_EQ(calls, 10);
}

TEST(Events, StageArrivalAndDepartureReachTheWholeSubtreeParentFirst) {
    auto stage = Stage::create();
    auto top = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>(), leaf = std::make_shared<Sprite>();
    top->setName("top");
    mid->setName("mid");
    leaf->setName("leaf");
    // The tree is put together before it joins the stage, so adding top later has to announce the
    // arrival to all three levels at once.
    mid->addChild(leaf);
    top->addChild(mid);
    std::vector<std::string> log;
    for (auto* o : {top.get(), mid.get(), leaf.get()}) {
        // The lambda keeps a raw pointer, because a shared_ptr held in the object's own listener
        // would keep that object alive for good.
        o->addEventListener(EventType::AddedToStage, [&log, o](Event& e) {
            log.push_back("+" + o->name());
            EXPECT_TRUE(o->onStage());
            EXPECT_EQ(e.target.get(), o);
        });
        o->addEventListener(EventType::RemovedFromStage, [&log, o](Event&) {
            log.push_back("-" + o->name());
            EXPECT_TRUE(o->onStage());  // it can still reach the stage to unsubscribe
        });
    }
    stage->addChild(top);
    stage->removeChild(top);
    EXPECT_EQ(log, (std::vector<std::string>{"+top", "+mid", "+leaf", "-top", "-mid", "-leaf"}));
    EXPECT_FALSE(leaf->onStage());
    log.clear();
    auto holder = std::make_shared<Sprite>();
    holder->addChild(top);  // not on the stage: no stage events
    EXPECT_TRUE(log.empty());
}

TEST(Events, ClicksBubbleUntilStopped) {
    auto stage = Stage::create();
    auto outer = std::make_shared<Sprite>();
    auto inner = square(0, 0, 20);
    outer->addChild(inner);
    stage->addChild(outer);
    std::vector<std::string> log;
    inner->addEventListener(EventType::Click, [&](Event& e) {
        log.push_back("inner");
        EXPECT_EQ(e.target, inner);
        EXPECT_EQ(e.currentTarget, inner);
        EXPECT_DOUBLE_EQ(e.localPoint().x, 5);
    });
    outer->addEventListener(EventType::Click, [&](Event& e) {
        log.push_back("outer");
        EXPECT_EQ(e.target, inner);
        EXPECT_EQ(e.currentTarget, outer);
        // Stops the click after this level. The stage's listener would come next, so "stage" must
        // be absent from the log.
        e.stopPropagation();
    });
    stage->addEventListener(EventType::Click, [&](Event&) { log.push_back("stage"); });
    click(*stage, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

TEST(Events, KeysAndApplicationEventsReachTheStage) {
    auto stage = Stage::create();
    std::vector<int> keys;
    stage->addEventListener(EventType::KeyDown, [&](Event& e) {
        keys.push_back(e.keyCode);
        if (e.keyCode == 27) e.preventDefault();
    });
    // Key releases are stored as negative codes, so a single list shows both kinds in the order
    // they came.
    stage->addEventListener(EventType::KeyUp, [&](Event& e) { keys.push_back(-e.keyCode); });
    // The result tells whether a listener prevented the default: true for 27, which the handler
    // above claims, and false for 37.
    EXPECT_TRUE(stage->dispatchKey({27, true}));
    EXPECT_FALSE(stage->dispatchKey({37, true}));
    stage->key({37, false});
    EXPECT_EQ(keys, (std::vector<int>{27, 37, -37}));

    std::vector<EventType> app;
    // Listeners are added with Activate first but the events are sent with Deactivate first, so
    // the recorded order can come only from the sending.
    for (EventType t : {EventType::Activate, EventType::Deactivate, EventType::Exiting})
        stage->addEventListener(t, [&app](Event& e) { app.push_back(e.type); });
    stage->app(AppEvent::Deactivate);
    stage->app(AppEvent::Activate);
    stage->app(AppEvent::Exiting);
    EXPECT_EQ(app, (std::vector<EventType>{EventType::Deactivate, EventType::Activate, EventType::Exiting}));
}

} // namespace
