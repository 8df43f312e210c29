#pragma once
#include <optional>
#include <string>
#include <vector>

namespace devtools {

class PlaySubject;

// Writes what was played as a walkthrough draft, to be tidied by hand: one
// step per stretch of unchanged held keys, ending on the whole pixel the
// ball crossed on the stretch's last frame, so the draft replays the run
// frame for frame before anyone loosens it. Fed one frame at a time, it
// needs no window. The format and the tidying are in docs/walkthroughs.md.
class WalkthroughRecorder {
public:
    // What a frame left to be seen.
    struct Moment {
        std::optional<double> x, y;  // the ball's place; none without a ball
        bool ground = false;
        int checkpoint = 0;
        int status = 0;  // play, won or lost, as the walkthrough's "status" reads

        static Moment of(const PlaySubject& play);
    };

    // Fewer frames than this make a step "for N": a hop, a tap.
    static constexpr int kShortFrames = 10;
    // Less travel than this, px, reads as standing still.
    static constexpr double kMovedPx = 16.0;

    // `chapter` names the walkthroughs' folder ("chapter1"); `atStart` is
    // what could be seen before the first frame.
    WalkthroughRecorder(std::string chapter, int level, int checkPoint, const Moment& atStart);

    // One frame played with these walkthrough key codes held, and what it
    // left. Frames after the win are not recorded: the draft ends there.
    void frame(const std::vector<int>& keys, const Moment& after);

    bool won() const { return !stretches_.empty() && stretches_.back().end.status == kWon; }
    int frames() const { return frames_; }
    // The draft as walkthrough text (no step before the first frame).
    std::string draft() const;

    // The frames a step may take: its own and a margin, for a step that
    // took `frames` when it was recorded.
    static int withMargin(int frames);

private:
    // The values of "status" (Walkthrough::wordValue).
    static constexpr int kWon = 1, kLost = 2;

    struct Stretch {
        std::vector<int> keys;
        int first = 0, last = 0;  // frames, from 1
        Moment start, end;        // before its first frame, after its last
        // How far the ball had gone each way before the last frame, the
        // start included: a condition on x must not hold any earlier.
        double leftmost = 0, rightmost = 0;
        bool ballThroughout = true;
        bool lost = false;  // the ball was lost on one of its frames
        int frames() const { return last - first + 1; }
    };

    void beginStretch(const std::vector<int>& keys, const Moment& after);
    void extendStretch(const Moment& after);
    std::string header() const;
    static std::string stepText(const Stretch& s);
    static std::optional<std::string> crossing(const Stretch& s);
    static std::string comment(const Stretch& s);
    static std::string keysText(const std::vector<int>& keys);
    static std::vector<int> inNameOrder(const std::vector<int>& keys);

    std::string chapter_;
    int level_;
    int checkPoint_;
    Moment atStart_;
    std::vector<Stretch> stretches_;
    int frames_ = 0;
};

} // namespace devtools
