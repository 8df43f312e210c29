// The walkthrough format and its runner, on a subject of its own.
#include <gtest/gtest.h>

#include <map>

#include "devtools/WalkthroughRunner.h"

using devtools::PlaySubject;
using devtools::Walkthrough;
using devtools::WalkthroughRunner;

namespace {

// A ball that moves 10 px right per frame while "right" is held.
struct CountingSubject : PlaySubject {
    // The last set of keys the runner asked for. Each call replaces the whole set, so an empty
    // list means that nothing is held, which is how the runner tests check the final release.
    std::vector<int> held;
    double x = 0;
    int frames = 0;
    void holdKeys(const std::vector<int>& codes) override { held = codes; }
    void frame() override {
        ++frames;
        for (int c : held)
            if (c == 39) x += 10;
    }
    // The status becomes 1, the number that "won" is read as, once x reaches 100: ten frames of
    // right from the start. Any name but x and status gives nullopt, so a name the parser accepts
    // can still be unobservable here.
    std::optional<double> observe(const std::string& what) const override {
        if (what == "x") return x;
        if (what == "status") return x >= 100 ? 1 : 0;
        return std::nullopt;
    }
};

} // namespace

TEST(WalkthroughFormat, ReadsHeadersStepsConditionsAndComments) {
    std::string error;
    const auto wt = Walkthrough::parse("# a comment\n"
                                       "level 3\ncheckpoint 1\nbudget 500\n\n"
                                       "right until x > 150 within 40   # with a note\n"
                                       "right+jump for 8\n"
                                       "none until ground and vy >= 0 and box1.rotation < 45\n"
                                       "left until status = won within 90\n",
                                       error);
    ASSERT_TRUE(wt) << error;
    EXPECT_EQ(wt->level, 3);
    EXPECT_EQ(wt->checkpoint, 1);
    EXPECT_EQ(wt->budget, 500);
    ASSERT_EQ(wt->steps.size(), 4u);
    // Lines are counted as in the file, with comments and blank ones included: the comment, three
    // headers and the empty line take 1 to 5. Error messages and the runner's callback rely on
    // this number.
    EXPECT_EQ(wt->steps[0].line, 6);
    EXPECT_EQ(wt->steps[0].keys, (std::vector<int>{39}));
    EXPECT_EQ(wt->steps[0].within, 40);
    ASSERT_EQ(wt->steps[0].until.size(), 1u);
    EXPECT_EQ(wt->steps[0].until[0].op, Walkthrough::Op::Greater);
    // The keys keep the order in which they were written, right before jump; the vectors would
    // differ if they were sorted.
    EXPECT_EQ(wt->steps[1].keys, (std::vector<int>{39, 38}));
    EXPECT_EQ(wt->steps[1].forFrames, 8);
    EXPECT_TRUE(wt->steps[2].keys.empty());
    EXPECT_EQ(wt->steps[2].until.size(), 3u);
    // A bare word is a condition by itself, without a comparison, and counts as one of the three
    // joined by "and".
    EXPECT_EQ(wt->steps[2].until[0].what, "ground");
    EXPECT_EQ(wt->steps[2].until[2].what, "box1.rotation");
    EXPECT_EQ(wt->steps[3].until[0].value, 1);  // "won"
}

TEST(WalkthroughFormat, ReadsTheBossAndItsWords) {
    std::string error;
    const auto wt = Walkthrough::parse("level 15\nbudget 50\n"
                                       "none until boss.mood = tired and boss.conduct = hop and boss.dx > -170\n"
                                       "right until boss.health = 0 and health >= 20 and boss.y < 305\n",
                                       error);
    ASSERT_TRUE(wt) << error;
    const auto& first = wt->steps[0].until;
    ASSERT_EQ(first.size(), 3u);
    // Words are turned into numbers while parsing, so a condition can be compared with the plain
    // double that a subject observes: "tired" becomes 2 and "hop" becomes 4.
    EXPECT_EQ(first[0].value, 2);
    EXPECT_EQ(first[1].value, 4);
    EXPECT_EQ(first[2].what, "boss.dx");
    EXPECT_EQ(wt->steps[1].until[1].what, "health");
}

TEST(WalkthroughFormat, NamesTheLineAndTheProblem) {
    // The problem is a fragment looked for anywhere in the message, so the wording around it may
    // change. Where the place matters, the fragment includes the line number.
    struct Case { const char* text; const char* problem; };
    // The faulty steps follow a valid budget line, so the error has to come from the step. The
    // later cases cover headers that are misplaced, malformed or out of range, and texts that lack
    // a budget or any step. A count of 0 and one of 2.5 are both refused, so "for" needs a whole
    // number of at least 1.
    const Case cases[] = {
        {"budget 10\nright until", "line 2: a step is"},
        {"budget 10\nrigth until x > 1", "line 2: \"rigth\" is no key"},
        {"budget 10\nright until x >", "line 2: an unfinished condition"},
        {"budget 10\nright until x ~ 1", "line 2: \"~\" is no comparison"},
        {"budget 10\nright until height > 1", "nothing called \"height\""},
        {"budget 10\nright until boss.rotation > 1", "nothing called \"boss.rotation\""},
        {"budget 10\nright until x > far", "\"far\" is no number"},
        {"budget 10\nright until x > 1 or y < 2", "expected \"and\""},
        {"budget 10\nright until x > 1 and", "a condition must follow"},
        {"budget 10\nright for 0", "\"for\" takes one whole number"},
        {"budget 10\nright for 2.5", "\"for\" takes one whole number"},
        {"budget 10\nright until x > 1 within -3", "\"within\" takes"},
        {"budget 10\nright sometimes x > 1", "expected \"until\" or \"for\""},
        {"budget 10\nright for 3\nlevel 2", "line 3: \"level\" belongs before"},
        {"level two\nbudget 10\nright for 3", "line 1: \"level\" takes one whole number"},
        {"level 16\nbudget 10\nright for 3", "between 1 and 15"},
        {"right for 3", "needs a \"budget\""},
        {"budget 10\n# nothing", "no step"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Walkthrough::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    // A file that can't be opened is reported the same way as a bad text: an empty result and a
    // message, not an exception.
    EXPECT_FALSE(Walkthrough::load("/no/such/walkthrough.txt", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(WalkthroughRunnerTest, PlaysStepsInOrderAndHoldsOnlyTheirKeys) {
    std::string error;
    const auto wt = Walkthrough::parse("budget 100\nright until x >= 50\nnone for 5\nright until status = won within 10\n",
                                       error);
    ASSERT_TRUE(wt) << error;
    CountingSubject s;
    std::map<int, int> framesPerLine;
    // The callback is called once per frame with the step being played, so counting by the step's
    // line shows how the frames were shared out.
    const auto result = WalkthroughRunner::run(*wt, s, [&](int, const Walkthrough::Step& step) { ++framesPerLine[step.line]; });
    EXPECT_TRUE(result.ok) << result.message;
    // At 10 px a frame the first step ends after 5 frames, when x is 50. The second waits 5 frames
    // with no key held and x stays put. The third needs 5 more to reach 100, where the status
    // turns to won, well within its 10.
    EXPECT_EQ(result.frames, 15);
    EXPECT_EQ(framesPerLine[2], 5);
    EXPECT_EQ(framesPerLine[3], 5);
    EXPECT_EQ(framesPerLine[4], 5);
    EXPECT_TRUE(s.held.empty());  // every key let go at the end
}

TEST(WalkthroughRunnerTest, FailsOnAStepsOwnLimitTheBudgetOrSomethingUnobservable) {
    struct Case { const char* text; const char* message; int frames; };
    // The frame counts follow from 10 px a frame. With no key x stays 0, so the first runs out its
    // own 7 frames. The second spends 10 frames on "right for 10" and has 2 left of its 12. The
    // third is cut off in the middle of a timed step. The fourth shows that an unobservable name
    // does not fail at once: the step waits its 3 frames and then says that there was nothing to
    // observe.
    const Case cases[] = {
        {"budget 100\nnone until x > 10 within 7\n", "line 2 (none): \"x > 10\" did not come within 7 frames", 7},
        {"budget 12\nright for 10\nnone until x > 200\n", "within the budget of 12 frames", 12},
        {"budget 5\nright for 10\n", "the budget of 5 frames ran out", 5},
        {"budget 50\nright until box9.x > 0 within 3\n", "nothing to observe as \"box9.x\"", 3},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto wt = Walkthrough::parse(c.text, error);
        ASSERT_TRUE(wt) << error;
        CountingSubject s;
        const auto result = WalkthroughRunner::run(*wt, s);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_EQ(result.frames, c.frames) << c.text;
        // The keys are let go after a failure too, so a failed run leaves nothing held on its
        // subject.
        EXPECT_TRUE(s.held.empty());
    }
}
