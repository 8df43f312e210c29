/*
 * Turns frames of play into walkthrough text that Walkthrough::parse can read. Each call of frame
 * either lengthens the last stretch or, when the held keys change, begins a new one where the last
 * ended, so the stretches cover the run without gaps. draft then writes a header and one step per
 * stretch, choosing between an "until" and a "for" step by where the ball went. Frames must come
 * in the order they were played, since a stretch's extremes are gathered as it grows.
 */
#include "devtools/WalkthroughRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "devtools/Walkthrough.h"
#include "devtools/WalkthroughRunner.h"

namespace devtools {

namespace {

// The order a draft names held keys in, as the hand-written walkthroughs do
// ("jump+right").
const char* const kKeyNames[] = {"jump", "left", "right", "pause", "reset"};

// Where a step's comment starts, so that a draft's comments line up.
constexpr std::size_t kCommentColumn = 44;

std::string place(const WalkthroughRecorder::Moment& m) {
    if (!m.x || !m.y) return "no ball";
    char text[48];
    std::snprintf(text, sizeof text, "x %.1f y %.1f", *m.x, *m.y);
    return text;
}

std::string oneDecimal(double v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// For bounds that are whole already: drops the decimals std::to_string would give a double, "183"
// instead of "183.000000".
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

} // namespace

// A missing place stays empty, so that "no ball" differs from x 0; the other values fall back to
// 0, which for status reads as play.
WalkthroughRecorder::Moment WalkthroughRecorder::Moment::of(const PlaySubject& play) {
    Moment m;
    m.x = play.observe("x");
    m.y = play.observe("y");
    m.ground = play.observe("ground").value_or(0) != 0;
    m.checkpoint = int(play.observe("checkpoint").value_or(0));
    m.status = int(play.observe("status").value_or(0));
    return m;
}

WalkthroughRecorder::WalkthroughRecorder(std::string chapter, int level, int checkPoint, const Moment& atStart)
    : chapter_(std::move(chapter)), level_(level), checkPoint_(checkPoint), atStart_(atStart) {}

// Half as much again, but at least 10 frames: 8 gives 18, 60 gives 90.
int WalkthroughRecorder::withMargin(int frames) { return frames + std::max(10, frames / 2); }

void WalkthroughRecorder::frame(const std::vector<int>& keys, const Moment& after) {
    if (won()) return;
    // Counted before the stretch is touched, as both helpers below take frames_ for the number of
    // this frame.
    ++frames_;
    // Put in a fixed order so that the same keys pressed in another order do not begin a new
    // stretch.
    const std::vector<int> held = inNameOrder(keys);
    if (stretches_.empty() || stretches_.back().keys != held) beginStretch(held, after);
    else extendStretch(after);
}

void WalkthroughRecorder::beginStretch(const std::vector<int>& keys, const Moment& after) {
    Stretch s;
    s.keys = keys;
    s.first = s.last = frames_;
    s.start = stretches_.empty() ? atStart_ : stretches_.back().end;
    s.end = after;
    s.ballThroughout = s.start.x && after.x;
    // Only the start goes in, not `after`: that may prove to be the last frame, which the extremes
    // must leave out.
    if (s.start.x) s.leftmost = s.rightmost = *s.start.x;
    s.lost = after.status == kLost;
    stretches_.push_back(s);
}

void WalkthroughRecorder::extendStretch(const Moment& after) {
    Stretch& s = stretches_.back();
    // The old end is no longer the last frame, so it joins the extremes now, before s.end is
    // overwritten below.
    if (s.end.x) {
        s.leftmost = std::min(s.leftmost, *s.end.x);
        s.rightmost = std::max(s.rightmost, *s.end.x);
    }
    s.last = frames_;
    s.end = after;
    s.ballThroughout = s.ballThroughout && after.x;
    s.lost = s.lost || after.status == kLost;
}

std::string WalkthroughRecorder::draft() const {
    std::string text = header();
    for (const Stretch& s : stretches_) {
        std::string line = stepText(s);
        // Pads to the comment column, or by a single space when the step is already that long.
        line.resize(std::max(line.size() + 1, kCommentColumn), ' ');
        text += line + comment(s) + "\n";
    }
    return text;
}

std::string WalkthroughRecorder::header() const {
    char file[32];
    if (checkPoint_ == 0) std::snprintf(file, sizeof file, "level%02d.txt", level_);
    else std::snprintf(file, sizeof file, "level%02d-cp%d.txt", level_, checkPoint_);
    const std::string outcome = won() ? "won" : "not won";
    return "# A draft recorded by play_level: " + chapter_ + ", level " + std::to_string(level_) +
           " from checkpoint " + std::to_string(checkPoint_) + ", " + std::to_string(frames_) + " frames, " +
           outcome + ".\n# Tidy it by hand (docs/walkthroughs.md), then keep it as tests/walkthroughs/" + chapter_ +
           "/" + file + ".\nlevel " + std::to_string(level_) + "\ncheckpoint " + std::to_string(checkPoint_) +
           "\nbudget " + std::to_string(withMargin(frames_)) + "\n\n";
}

std::string WalkthroughRecorder::stepText(const Stretch& s) {
    const std::string keys = keysText(s.keys);
    const std::string within = " within " + std::to_string(withMargin(s.frames()));
    // The win comes first, even where a crossing would do. Only the last stretch can end this way,
    // since frame stops recording after it.
    if (s.end.status == kWon) return keys + " until status = won" + within;
    if (const auto condition = crossing(s)) return keys + " until " + *condition + within;
    return keys + " for " + std::to_string(s.frames());
}

// The whole pixel the ball crossed on the stretch's last frame, past every
// place it had been before in the stretch, so that the condition first
// holds where the stretch ended; none for a short stretch, one that barely
// moved, or one that did not end at its farthest.
std::optional<std::string> WalkthroughRecorder::crossing(const Stretch& s) {
    if (s.frames() < kShortFrames || !s.ballThroughout) return std::nullopt;
    const double x = *s.end.x;
    const double travel = x - *s.start.x;
    if (travel >= kMovedPx) {
        // The greatest whole number strictly below x: 183.4 gives 183, and 183.0 gives 182, as "x
        // > 183" would not hold there. With an earlier rightmost of 179.2 the step becomes "x >
        // 183"; with 183.1 the condition would have held too early, so there is none. The leftward
        // case mirrors this.
        const double bound = std::ceil(x) - 1;
        if (bound >= s.rightmost) return "x > " + whole(bound);
    } else if (travel <= -kMovedPx) {
        const double bound = std::floor(x) + 1;
        if (bound <= s.leftmost) return "x < " + whole(bound);
    }
    return std::nullopt;
}

std::string WalkthroughRecorder::comment(const Stretch& s) {
    std::string text = "# frames " + std::to_string(s.first) + "-" + std::to_string(s.last) + ": " + place(s.start) +
                       " to " + place(s.end);
    if (s.end.x) text += s.end.ground ? ", on the ground" : ", in the air";
    // A timed step that went somewhere: where it got to is what a tidier
    // condition would name.
    if (s.ballThroughout && s.frames() > 1 && !crossing(s)) {
        // The extreme on the side of the net travel. A ball that goes from 100 out to 180 and back
        // to 150 has no crossing, and as 30 px lie between, the note says "farthest at x 180.0".
        const double farthest = *s.end.x >= *s.start.x ? s.rightmost : s.leftmost;
        if (std::abs(farthest - *s.end.x) >= kMovedPx) text += ", farthest at x " + oneDecimal(farthest);
    }
    if (s.end.checkpoint != s.start.checkpoint) text += ", checkpoint " + std::to_string(s.end.checkpoint);
    if (s.lost) text += ", the ball lost";
    return text;
}

// The reverse of parseKeys: names in kKeyNames order joined by "+", and "none" for no keys, so the
// text reads back as the same set.
std::string WalkthroughRecorder::keysText(const std::vector<int>& keys) {
    std::string text;
    for (const char* name : kKeyNames)
        if (std::find(keys.begin(), keys.end(), Walkthrough::keyCode(name)) != keys.end())
            text += (text.empty() ? "" : "+") + std::string(name);
    return text.empty() ? "none" : text;
}

// Walks the names rather than the codes, so duplicates collapse and codes without a name are
// dropped.
std::vector<int> WalkthroughRecorder::inNameOrder(const std::vector<int>& keys) {
    std::vector<int> out;
    for (const char* name : kKeyNames)
        if (const int code = Walkthrough::keyCode(name); std::find(keys.begin(), keys.end(), code) != keys.end())
            out.push_back(code);
    return out;
}

} // namespace devtools
