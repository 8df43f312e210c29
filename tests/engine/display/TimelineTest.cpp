/*
 * Drives clips tick by tick and checks which frame they show and in what order frame scripts, clip
 * starts and per-frame listeners run. A table covers playing, stopping and jumping; the tests
 * after it cover labels, joining and leaving the stage, script owners and children placed by a
 * timeline. On a stage, time passes when frame() is called, and a clip that joins waits for
 * startNewClips() or the next frame() before its first scripts run. Scripts write into local
 * variables, which are then compared with the expected order.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <sstream>

#include "TestTimeline.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"

using namespace px;
using pxtest::clipOf;
using pxtest::Span;

namespace {

// Runs a clip command: "stop", "play", "next", "prev", "gs <frame|label>", "gp <frame|label>".
void command(MovieClip& c, const std::string& cmd) {
    std::istringstream in(cmd);
    std::string op, arg;
    in >> op >> arg;
    // A leading digit picks the overload: "gs 2" goes to frame 2, "gs base" to the label. The cast
    // is needed because std::isdigit is undefined for negative char values.
    const bool number = !arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]));
    if (op == "stop") c.stop();
    else if (op == "play") c.play();
    else if (op == "next") c.nextFrame();
    else if (op == "prev") c.prevFrame();
    else if (op == "gs") number ? c.gotoAndStop(std::stoi(arg)) : c.gotoAndStop(arg);
    else if (op == "gp") number ? c.gotoAndPlay(std::stoi(arg)) : c.gotoAndPlay(arg);
}

struct TimelineCase {
    const char* name;
    int frames;
    std::vector<FrameLabel> labels;
    std::map<int, std::string> scripts;  // frame -> command run by its script
    std::string start;                   // a command from code once the clip is live
    // expectFrames needs one entry for each tick, since the two lists are compared whole.
    int ticks;
    std::vector<int> expectFrames;       // current frame after each tick
    // Every number is followed by a space, the last one too, as in "1 2 3 ".
    std::string expectLog;               // frames whose scripts ran, in order
};

// Names the case in test listings.
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }

class TimelineSemantics : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(TimelineSemantics, FramesAndScripts) {
    const TimelineCase& tc = GetParam();
    auto stage = Stage::create();
    auto clip = clipOf(tc.frames, tc.labels);
    std::string log;
    // A plain pointer, because a shared one held by the clip's own scripts would form a cycle and
    // keep the clip alive for ever.
    MovieClip* raw = clip.get();
    for (int f = 1; f <= tc.frames; ++f) {
        const auto it = tc.scripts.find(f);
        const std::string cmd = it == tc.scripts.end() ? "" : it->second;
        // Each script logs its frame before it runs its command, so frames entered by a jump
        // appear after the frame that jumped. f and cmd are copied because they end with the loop
        // pass.
        clip->addFrameScript(f, [raw, f, cmd, &log] {
            log += std::to_string(f) + " ";
            if (!cmd.empty()) command(*raw, cmd);
        });
    }
    stage->addChild(clip);
    stage->startNewClips();  // frame 1's scripts run as the clip first shows
    // Runs after frame 1's scripts and before the first tick, so "gs angry" has already logged "1
    // 5 " when the ticks begin.
    if (!tc.start.empty()) command(*clip, tc.start);
    std::vector<int> frames;
    for (int i = 0; i < tc.ticks; ++i) {
        stage->frame();
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames, tc.expectFrames);
    EXPECT_EQ(log, tc.expectLog);
}

const std::vector<FrameLabel> kLabels = {{2, "base"}, {5, "angry"}};

// Frames are read at the end of a tick, so a frame left by its own script shows in the log but not
// in the frame list. With "gp base" on 4, the third tick enters 4, jumps to 2, runs 2's script and
// ends on 2. In the chain, one "gs angry" enters 5, whose script goes to 3, whose script goes to
// 6, all before the command returns. A go-to to the frame the clip is already on logs nothing
// more.
INSTANTIATE_TEST_SUITE_P(
    Table, TimelineSemantics,
    ::testing::Values(
        TimelineCase{"PlaysAndWrapsToFrameOne", 3, {}, {}, "", 5, {2, 3, 1, 2, 3}, "1 2 3 1 2 3 "},
        TimelineCase{"StopsOnTheLastFrame", 3, {}, {{3, "stop"}}, "", 4, {2, 3, 3, 3}, "1 2 3 "},
        TimelineCase{"OneFrameClipStaysAndRunsOnce", 1, {}, {}, "", 3, {1, 1, 1}, "1 "},
        TimelineCase{"GoToLabelFromAScriptAndStop", 6, kLabels, {{4, "gs base"}}, "", 4, {2, 3, 2, 2}, "1 2 3 4 2 "},
        TimelineCase{"GoToLabelFromAScriptLoops", 6, kLabels, {{4, "gp base"}}, "", 5, {2, 3, 2, 3, 2},
                     "1 2 3 4 2 3 4 2 "},
        TimelineCase{"GoToTheCurrentFrameRunsNothing", 3, {}, {{2, "gs 2"}}, "", 3, {2, 2, 2}, "1 2 "},
        TimelineCase{"CodeGoToRunsTheTargetAtOnce", 6, kLabels, {}, "gs angry", 2, {5, 5}, "1 5 "},
        TimelineCase{"GoToAndPlayFromCodeGoesOn", 6, kLabels, {}, "gp angry", 2, {6, 1}, "1 5 6 1 "},
        TimelineCase{"PrevFrameAtTheStartStaysAndStops", 3, {}, {}, "prev", 2, {1, 1}, "1 "},
        TimelineCase{"NextFrameStepsAndStops", 3, {}, {}, "next", 2, {2, 2}, "1 2 "},
        TimelineCase{"FramesOutOfRangeAreHeldToTheEnds", 4, {}, {}, "gs 99", 1, {4}, "1 4 "},
        TimelineCase{"ChainOfGoTosInsideScripts", 6, kLabels, {{5, "gs 3"}, {3, "gs 6"}}, "gs angry", 1, {6},
                     "1 5 3 6 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timeline, LabelsAreFoundAndUnknownLabelsChangeNothing) {
    auto clip = clipOf(6, {{2, "base"}, {5, "angry"}});
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop(3);
    // currentLabel reaches back to the nearest label at or before the frame, here "base" on 2;
    // currentFrameLabel wants a label on the frame itself. Frame 1 comes before both labels, hence
    // the empty text above.
    EXPECT_EQ(clip->currentLabel(), "base");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->gotoAndStop("angry");
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->currentFrameLabel(), "angry");
    EXPECT_EQ(clip->frameOfLabel("base"), 2);
    // Frames count from 1, so 0 can't be mistaken for a real one.
    EXPECT_EQ(clip->frameOfLabel("nope"), 0);

    LogCapture log;
    // An unknown label leaves the clip stopped on 5, although gotoAndPlay starts a clip when the
    // label exists. The message includes the timeline's describe() text, which tells the reader
    // which clip it was.
    clip->gotoAndPlay("nope");
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(log.contains("has no frame label \"nope\""));
    EXPECT_TRUE(log.contains("test/clip"));
}

TEST(Timeline, ScriptsThatJumpForEverAreCutOff) {
    auto stage = Stage::create();
    auto clip = clipOf(3);
    MovieClip* raw = clip.get();
    // Frames 2 and 3 send the clip to each other without end, so gotoAndPlay(2) below returns just
    // because the engine gives up and logs a message.
    clip->addFrameScript(2, [raw] { raw->gotoAndPlay(3); });
    clip->addFrameScript(3, [raw] { raw->gotoAndPlay(2); });
    stage->addChild(clip);
    stage->startNewClips();
    LogCapture log;
    clip->gotoAndPlay(2);
    EXPECT_TRUE(log.contains("keep jumping between frames"));
    stage->frame();  // and the clip goes on living
    // The frame the clip is left on after the cut-off is not fixed; it just has to be a real one.
    EXPECT_GE(clip->currentFrame(), 1);
}

TEST(Timeline, ANewClipRunsFrameOneBeforeItIsFirstDrawnEvenWhenHidden) {
    auto stage = Stage::create();
    auto clip = clipOf(3);
    int bound = 0;
    clip->addFrameScript(1, [&] { ++bound; });
    clip->setVisible(false);
    stage->addChild(clip);
    // The script waits for the tick, so code may go on setting up a clip after adding it.
    EXPECT_EQ(bound, 0);  // nothing runs inside addChild
    stage->frame();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(clip->currentFrame(), 1);  // it shows frame 1 for a tick
    stage->frame();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(Timeline, ClipsAddedByPerFrameListenersStartBeforeTheRender) {
    auto stage = Stage::create();
    auto holder = std::make_shared<MovieClip>();
    stage->addChild(holder);
    std::shared_ptr<MovieClip> late;
    int bound = 0;
    holder->addEventListener(EventType::EnterFrame, [&](Event&) {
        // The event comes with each tick, so this keeps the listener to adding a single clip.
        if (late) return;
        late = clipOf(2);
        late->addFrameScript(1, [&] { ++bound; });
        holder->addChild(late);
    });
    stage->frame();
    EXPECT_EQ(bound, 1);
    // The clip joined after the timelines had moved for this tick, so it is started but not
    // advanced.
    EXPECT_EQ(late->currentFrame(), 1);
}

// The stage looks for clips to start only when one has joined it, and finds
// the per-frame listeners in the same walk that finds none left to start.
TEST(Timeline, ClipsJoiningDuringATickStartBeforeTheListenersThatFollow) {
    auto stage = Stage::create();
    auto parent = clipOf(3);
    stage->addChild(parent);
    // Uses up frame 1 now, so that the tick below enters frame 2 and runs the script there.
    stage->startNewClips();
    std::vector<std::string> order;
    std::shared_ptr<MovieClip> fromScript, fromStart, between;
    parent->addFrameScript(2, [&] {
        fromScript = clipOf(2);
        fromScript->addFrameScript(1, [&] {
            order.push_back("the script's clip starts");
            fromStart = clipOf(2);
            fromStart->addFrameScript(1, [&] { order.push_back("the start's clip starts"); });
            fromStart->addEventListener(EventType::EnterFrame, [&](Event&) { order.push_back("its listener"); });
            parent->addChild(fromStart);
        });
        parent->addChild(fromScript);
    });
    parent->addEventListener(EventType::EnterFrame, [&](Event&) { order.push_back("listener"); });
    // The script adds a clip, and that clip's start adds another. Starting has to go on until no
    // new clip is left, and the last one's listener is still called in this same tick.
    stage->frame();
    EXPECT_EQ(order, (std::vector<std::string>{"the script's clip starts", "the start's clip starts", "listener",
                                               "its listener"}));

    order.clear();
    between = clipOf(2);
    between->addFrameScript(1, [&] { order.push_back("a clip added between ticks starts"); });
    parent->addChildAt(between, 0);
    // The parent moves on to frame 3 here, so its script on 2 does not add its clips again.
    stage->frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a clip added between ticks starts", "listener", "its listener"}));

    // One that leaves and comes back within a tick is started again.
    order.clear();
    parent->addEventListener(EventType::EnterFrame, [&](Event&) {
        if (!between->started()) return;
        parent->removeChild(between);
        // This tick has already taken the clip from 1 to 2. Going back to 1 while off the stage
        // leaves frame 1's script waiting, and it runs once the clip is back and started again.
        between->gotoAndStop(1);
        parent->addChild(between);
    });
    stage->frame();
    EXPECT_TRUE(between->started());
    EXPECT_EQ(order.back(), "a clip added between ticks starts");
}

TEST(Timeline, OneTickRunsTimelinesThenPerFrameListeners) {
    auto stage = Stage::create();
    auto parent = clipOf(3);
    auto child = clipOf(3);
    parent->addChild(child);
    stage->addChild(parent);
    // Both clips get past frame 1 here, so the single tick below takes them to frame 2, where the
    // scripts are.
    stage->startNewClips();
    std::vector<std::string> order;
    parent->addFrameScript(2, [&] { order.push_back("parent script"); });
    child->addFrameScript(2, [&] { order.push_back("child script"); });
    // The child's listener is added before the parent's, yet is expected after it: the order comes
    // from the tree, not from when listeners were added.
    child->addEventListener(EventType::EnterFrame, [&](Event&) { order.push_back("child listener"); });
    parent->addEventListener(EventType::EnterFrame, [&](Event&) { order.push_back("parent listener"); });
    stage->frame();
    EXPECT_EQ(order, (std::vector<std::string>{"parent script", "child script", "parent listener", "child listener"}));
}

TEST(Timeline, NestedClipsAdvanceOncePerTickEvenInsideInvisibleParents) {
    auto stage = Stage::create();
    auto parent = clipOf(1);
    auto child = clipOf(10);
    auto grandchild = clipOf(10);
    child->addChild(grandchild);
    parent->addChild(child);
    parent->setVisible(false);
    child->setVisible(false);
    stage->addChild(parent);
    for (int i = 0; i < 4; ++i) stage->frame();
    // Four ticks give frame 4, not 5: the first starts the clips on frame 1 and the other three
    // advance them. A grandchild moved a second time through its parent would be further on.
    EXPECT_EQ(child->currentFrame(), 4);
    EXPECT_EQ(grandchild->currentFrame(), 4);
}

TEST(Timeline, ClipsOffTheStageNeitherAdvanceNorRunScripts) {
    auto stage = Stage::create();
    auto clip = clipOf(5);
    int runs = 0;
    clip->addFrameScript(3, [&] { ++runs; });
    stage->addChild(clip);
    stage->frame();
    stage->frame();  // frame 2
    stage->removeChild(clip);
    // On the stage these three ticks would have taken the clip from 2 to 5.
    for (int i = 0; i < 3; ++i) stage->frame();
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->gotoAndStop(3);  // off the stage: waits
    EXPECT_EQ(runs, 0);
    stage->addChild(clip);
    stage->frame();  // seen again: the frame it entered runs now
    EXPECT_EQ(runs, 1);
    // The clip is stopped on 3 and that entry has run its script, so a further tick adds nothing.
    stage->frame();
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, AClipRemovedByItsOwnScriptRunsNoMoreScripts) {
    auto stage = Stage::create();
    auto clip = clipOf(3);
    std::vector<int> ran;
    clip->addFrameScript(2, [&] {
        ran.push_back(1);
        // The local shared pointer keeps the clip alive while its own script takes it off the
        // stage. The second script on this frame is then skipped, although it was due in the same
        // tick.
        stage->removeChild(clip);
    });
    clip->addFrameScript(2, [&] { ran.push_back(2); });
    stage->addChild(clip);
    stage->frame();
    stage->frame();
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(Timeline, ScriptsOfADroppedOwnerStop) {
    auto stage = Stage::create();
    auto clip = clipOf(2);
    auto owner = std::make_shared<int>(0);
    int runs = 0;
    // The script runs just as long as the owner lives. The lambda captures by reference and so
    // holds no share of the owner, which lets reset() below really end it.
    clip->addFrameScript(2, Owner(owner), [&] { ++runs; });
    stage->addChild(clip);
    stage->frame();
    stage->frame();  // 2
    EXPECT_EQ(runs, 1);
    owner.reset();
    stage->frame();  // 1
    stage->frame();  // 2 again, the owner is gone
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, ScriptsOnLabelsAndOutOfRangeFrames) {
    auto clip = clipOf(6, {{5, "angry"}});
    LogCapture log;
    // A result of 0 means nothing was attached. Frame 7 of this 6-frame clip is refused, whereas
    // gotoAndStop holds a frame past the end to the last one.
    EXPECT_NE(clip->addFrameScript("angry", [] {}), 0u);
    EXPECT_EQ(clip->addFrameScript("calm", [] {}), 0u);
    EXPECT_EQ(clip->addFrameScript(7, [] {}), 0u);
    EXPECT_TRUE(log.contains("no frame label \"calm\""));
    EXPECT_TRUE(log.contains("no frame 7"));
}

// --- Children placed by the timeline ---

std::shared_ptr<MovieClip> childrenClip(pxtest::TestTimeline** tl) {
    // Helmet stands on all four frames and moves 10 a frame, spark on 2 alone, and badge on 1 and
    // again on 3 to 4 as a separate placement. The clip returned owns the timeline, so the plain
    // pointer handed out through tl is valid while that clip lives.
    auto t = std::make_shared<pxtest::TestTimeline>(
        4, std::vector<FrameLabel>{},
        std::vector<Span>{{"helmet", 1, 4, 0, 10}, {"spark", 2, 2, 5, 0}, {"badge", 1, 1, 0, 0}, {"badge", 3, 4, 0, 0}});
    *tl = t.get();
    return std::make_shared<MovieClip>(t);
}

TEST(TimelineChildren, NamedChildrenPersistWhileTheirPlacementLasts) {
    pxtest::TestTimeline* tl = nullptr;
    auto clip = childrenClip(&tl);
    // The children of frame 1 are there as soon as the clip is made, without a stage or a tick.
    const auto helmet = clip->getChildByName("helmet");
    const auto firstBadge = clip->getChildByName("badge");
    ASSERT_TRUE(helmet);
    ASSERT_TRUE(firstBadge);
    EXPECT_FALSE(clip->getChildByName("spark"));

    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("helmet"), helmet);  // the same instance
    // One frame into its span: 0 + 10 * 1.
    EXPECT_DOUBLE_EQ(helmet->x(), 10);                   // moved by the timeline
    EXPECT_TRUE(clip->getChildByName("spark"));
    EXPECT_FALSE(clip->getChildByName("badge"));  // its first placement ended

    clip->gotoAndStop(3);
    EXPECT_FALSE(clip->getChildByName("spark"));
    const auto secondBadge = clip->getChildByName("badge");
    ASSERT_TRUE(secondBadge);
    EXPECT_NE(secondBadge, firstBadge);  // a new placement is a new instance

    clip->gotoAndStop(1);  // back across the whole span: helmet stays
    EXPECT_EQ(clip->getChildByName("helmet"), helmet);
    EXPECT_EQ(clip->getChildIndex(helmet), 0);  // kept at its depth
}

TEST(TimelineChildren, CodeTakesOverWhatItMovesAndWhatItRemoves) {
    pxtest::TestTimeline* tl = nullptr;
    auto clip = childrenClip(&tl);
    const auto helmet = clip->getChildByName("helmet");
    // Setting x from code takes the helmet away from the timeline, which would otherwise put it at
    // 0 + 10 * 2 = 20 on frame 3.
    helmet->setX(100);
    helmet->setVisible(false);
    clip->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(helmet->x(), 100);  // no longer moved by the timeline
    EXPECT_FALSE(helmet->visible());

    clip->removeChild(clip->getChildByName("badge"));
    // Read after the removal, so a badge made again for frame 4 would raise the count.
    const int made = tl->made;
    clip->gotoAndStop(4);
    EXPECT_FALSE(clip->getChildByName("badge"));  // stays away while its placement goes on
    EXPECT_EQ(tl->made, made);
}

TEST(TimelineChildren, CodeChildrenKeepTheirPlaceAboveTimelineChildren) {
    pxtest::TestTimeline* tl = nullptr;
    auto clip = childrenClip(&tl);
    auto mine = std::make_shared<Sprite>();
    clip->addChild(mine);
    // Spark has depth 1 and goes above helmet at depth 0, but below the code's child, though that
    // was added earlier. The first badge ended with frame 1, which leaves three children.
    clip->gotoAndStop(2);  // "spark" arrives between helmet and the code's child
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->getChildAt(0)->name(), "helmet");
    EXPECT_EQ(clip->getChildAt(1)->name(), "spark");
    EXPECT_EQ(clip->getChildAt(2), mine);
}

TEST(TimelineChildren, AMissingChildIsAnEmptyStandIn) {
    auto clip = clipOf(1);
    LogCapture log;
    // In place of null, the look-up gives a new clip that carries the name asked for and is added
    // as a child.
    auto c = clip->child<MovieClip>("music_on");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "music_on");
    EXPECT_EQ(clip->getChildByName("music_on"), c);  // later look-ups find the same one
    EXPECT_TRUE(log.contains("has no child \"music_on\""));
    EXPECT_EQ(clip->child<MovieClip>("music_on"), c);
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
