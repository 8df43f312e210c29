// Walkthrough drafts recorded from play: the step each kind of stretch
// becomes, and a recorded run of level 1 replayed from its draft.
#include "GameFixture.h"

#include <sstream>

#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRecorder.h"
#include "devtools/WalkthroughRunner.h"

using devtools::Walkthrough;
using devtools::WalkthroughRecorder;
using devtools::WalkthroughRunner;
using Moment = WalkthroughRecorder::Moment;

namespace {

constexpr int kLeft = 37, kJump = 38, kRight = 39;

// A moment with a ball at a fixed height of 400; a status of 1 means won. A default Moment{}
// stands for a frame without a ball.
Moment at(double x, bool ground = true, int status = 0) {
    Moment m;
    m.x = x;
    m.y = 400;
    m.ground = ground;
    m.status = status;
    return m;
}

// The draft's step lines without their comments.
std::vector<std::string> stepLines(const std::string& draft) {
    std::vector<std::string> out;
    std::istringstream in(draft);
    for (std::string line; std::getline(in, line);) {
        // Without a '#' find gives npos, and erasing from there would throw; min turns it into the
        // line's length, where erase does nothing.
        line.erase(std::min(line.find('#'), line.size()));
        // On a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased and then skipped as empty.
        line.erase(line.find_last_not_of(' ') + 1);
        const bool header = line.rfind("level ", 0) == 0 || line.rfind("checkpoint ", 0) == 0 ||
                            line.rfind("budget ", 0) == 0;
        if (!line.empty() && !header) out.push_back(line);
    }
    return out;
}

} // namespace

TEST(WalkthroughRecorderTest, WritesOneStepPerStretchByHowFarAndHowLongItWent) {
    struct Case {
        const char* stretch;
        std::vector<int> keys;
        int frames;
        double perFrame;    // px the ball moves each frame
        int stopsAfter;     // frames it moves before something stops it; 0: never stops
        bool wins;          // the level is won on the stretch's last frame
        // A crossing is set 1 px short of where the stretch ended, and its limit leaves a margin
        // over the frames it took: 60 give 90, 40 give 60, 20 give 30.
        const char* step;
    };
    // The first push ends at 60 * 5.25 = 315, so the step waits for x > 314; frame 59 is still at
    // 309.75, so a replay crosses in the same frame. The direction comes from the movement, not
    // the key: braking left while rolling right to 40 gives x > 39. A hop of 6 frames, a drift of
    // 12 px and a stand are timed instead. So is the push into a wall, as its place is reached at
    // frame 10 and a crossing would drop the other 20 frames.
    const Case cases[] = {
        {"a long push right", {kRight}, 60, 5.25, 0, false, "right until x > 314 within 90"},
        {"a long roll left", {kLeft}, 40, -4.5, 0, false, "left until x < -179 within 60"},
        {"braking while still rolling right", {kLeft}, 20, 2.0, 0, false, "left until x > 39 within 30"},
        {"a short hop", {kRight, kJump}, 6, 6.0, 0, false, "jump+right for 6"},
        {"standing still", {}, 45, 0.0, 0, false, "none for 45"},
        {"barely moving", {kRight}, 30, 0.4, 0, false, "right for 30"},
        {"pushing against a wall", {kRight}, 30, 5.0, 10, false, "right for 30"},
        {"the last stretch, won", {kRight}, 20, 5.0, 0, true, "right until status = won within 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stretch);
        // The recorder takes the state before the first frame, since the first stretch's movement
        // is measured from there.
        WalkthroughRecorder recorder("chapter1", 1, 0, at(0));
        double x = 0;
        for (int f = 1; f <= c.frames; ++f) {
            if (c.stopsAfter == 0 || f <= c.stopsAfter) x += c.perFrame;
            recorder.frame(c.keys, at(x, true, c.wins && f == c.frames ? 1 : 0));
        }
        std::string error;
        // The draft as a whole, comments and headers included, must be readable by the parser, not
        // just hold the right step line.
        ASSERT_TRUE(Walkthrough::parse(recorder.draft(), error)) << error << "\n" << recorder.draft();
        EXPECT_EQ(stepLines(recorder.draft()), std::vector<std::string>{c.step}) << recorder.draft();
    }
}

TEST(WalkthroughRecorderTest, DraftNamesWhatWasPlayedAndEndsAtTheWin) {
    WalkthroughRecorder recorder("chapter2", 3, 1, at(100));
    for (int f = 0; f < 4; ++f) recorder.frame({}, at(100));
    // The same keys named in another order are the same stretch.
    recorder.frame({kJump, kRight}, at(105, false));
    recorder.frame({kRight, kJump}, at(110, false));
    recorder.frame({kRight}, at(115, true, 1));
    recorder.frame({kLeft}, at(90));  // after the win: the next level's
    EXPECT_TRUE(recorder.won());
    // 4 frames standing, 2 in the air and the winning one. The frame given after the win is not
    // counted and adds no step.
    EXPECT_EQ(recorder.frames(), 7);

    const std::string draft = recorder.draft();
    std::string error;
    const auto wt = Walkthrough::parse(draft, error);
    ASSERT_TRUE(wt) << error << "\n" << draft;
    EXPECT_EQ(wt->level, 3);
    EXPECT_EQ(wt->checkpoint, 1);
    EXPECT_EQ(wt->budget, WalkthroughRecorder::withMargin(7));
    EXPECT_GT(wt->budget, 7);
    // Both orders of the two keys come out under one name, "jump+right". The last stretch took a
    // single frame yet may take 11, so the margin weighs more for short stretches than the half
    // added to the long ones above.
    EXPECT_EQ(stepLines(draft), (std::vector<std::string>{"none for 4", "jump+right for 2",
                                                          "right until status = won within 11"}));
    EXPECT_NE(draft.find("tests/walkthroughs/chapter2/level03-cp1.txt"), std::string::npos) << draft;
    // Frames are numbered from 1 over the whole recording. A stretch starts where the one before
    // it ended, so this one begins at x 100 and not at 105, its own first frame.
    EXPECT_NE(draft.find("# frames 5-6: x 100.0 y 400.0 to x 110.0 y 400.0, in the air"), std::string::npos)
        << draft;
    EXPECT_NE(draft.find("# frames 7-7:"), std::string::npos) << draft;
}

TEST(WalkthroughRecorderTest, WithoutABallAStretchIsTimedOnly) {
    WalkthroughRecorder recorder("chapter1", 1, 0, at(0));
    // The ball moves 70 px in the first 14 frames and is then gone. A stretch that ends without a
    // ball has no place to cross, so it is written by its length, and so is the next one, which
    // starts without a ball.
    for (int f = 1; f <= 30; ++f) recorder.frame({kRight}, f < 15 ? at(5.0 * f) : Moment{});
    recorder.frame({kRight, kJump}, at(0));
    EXPECT_EQ(stepLines(recorder.draft()), (std::vector<std::string>{"right for 30", "jump+right for 1"}));
    EXPECT_NE(recorder.draft().find("to no ball"), std::string::npos) << recorder.draft();
}

class RecordedWalkthrough : public ch1test::GameTest {
protected:
    void relaunch() {
        TearDown();
        SetUp();
    }
};

TEST_F(RecordedWalkthrough, GameInputIsReadAsTheWalkthroughsKeys) {
    devtools::GamePlay play(stage, 1, 0);
    press('A');
    press(' ');
    press('P');
    // Keys that double for a direction are reported under the walkthrough's own code: A as 37, D
    // as 39, space and W as 38. Others, such as P and R, keep their code. The second list below
    // has 39 before 38, so the result is not sorted by code.
    EXPECT_EQ(play.heldKeys(), (std::vector<int>{kLeft, kJump, 80}));
    release('A');
    release(' ');
    release('P');
    press('D');
    press('W');
    press('R');
    EXPECT_EQ(play.heldKeys(), (std::vector<int>{kRight, kJump, 82}));
}

TEST_F(RecordedWalkthrough, DraftOfLevel1ReplaysFrameForFrameToTheSameWin) {
    std::string error;
    const auto scripted =
        Walkthrough::load(std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level01.txt", error);
    ASSERT_TRUE(scripted) << error;
    std::string draft;
    int frames = 0, score = 0, medal = 0;
    {
        devtools::GamePlay play(stage, 1, 0);
        // The starting moment is taken before the runner plays its first frame, and the callback
        // then adds one moment per frame with the keys held during it.
        WalkthroughRecorder recorder("chapter1", 1, 0, Moment::of(play));
        const auto result = WalkthroughRunner::run(*scripted, play, [&](int, const Walkthrough::Step&) {
            recorder.frame(play.heldKeys(), Moment::of(play));
        });
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_TRUE(recorder.won());
        // The draft and the results are copied out here because the play and the recorder end with
        // this block.
        draft = recorder.draft();
        frames = result.frames;
        score = record()["scores"][0].get<int>();
        medal = chapter1::Game::LevelMedal(1);
    }
    const auto recorded = Walkthrough::parse(draft, error);
    ASSERT_TRUE(recorded) << error << "\n" << draft;
    // A push right that moved the ball ends on a crossing, not on a count of frames.
    EXPECT_NE(draft.find("right until x > "), std::string::npos) << draft;

    // The first play is already gone, so the fixture can be taken down and set up again without
    // anything still using its stage. The second run then starts from a new launch.
    relaunch();
    devtools::GamePlay play(stage, 1, 0);
    const auto result = WalkthroughRunner::run(*recorded, play);
    ASSERT_TRUE(result.ok) << result.message << "\n" << draft;
    // Equal frame counts are a strict check: a crossing met one frame early or late would shift
    // the steps after it, and the score and medal could then differ.
    EXPECT_EQ(result.frames, frames);
    EXPECT_EQ(play.observe("status"), chapter1::Level::WIN);
    EXPECT_EQ(record()["scores"][0].get<int>(), score);
    EXPECT_EQ(chapter1::Game::LevelMedal(1), medal);
}
