/*
 * Moves a clip through its timeline in two steps: buildFrame makes the children match a frame's
 * placements, then enterFrame runs that frame's scripts if the clip is live. Ticks and go-tos both
 * take this path. A frame entered while the clip is not live is caught up by start, which compares
 * scriptedFrame_ with current_. A jump made inside a script builds its frame at once but leaves
 * the scripts to the loop already running in runScripts.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/display/Stage.h"

namespace px {

namespace {
// Scripts that keep jumping to other frames (a frame sends the clip to a
// frame that sends it back) are cut off after this many jumps in one go.
constexpr int kMaxScriptJumps = 100;
std::atomic<MovieClip::ScriptId> nextScriptId{1};

const std::vector<FrameLabel>& noLabels() {
    static const std::vector<FrameLabel> none;
    return none;
}
} // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(TimelinePtr timeline) { setTimeline(std::move(timeline)); }

void MovieClip::setTimeline(TimelinePtr timeline) {
    timeline_ = std::move(timeline);
    // The old frames' children have no placement in the new timeline.
    for (int i = numChildren() - 1; i >= 0; --i) {
        const DisplayObjectPtr c = getChildAt(i);
        if (c && c->placedByTimeline()) removeChild(c);
    }
    // The list belongs to the old timeline and may have gone with it. With none set, every
    // placement of frame 1 counts as new.
    placed_ = nullptr;
    current_ = 1;
    scriptedFrame_ = 0;
    buildFrame(1);
}

int MovieClip::totalFrames() const { return timeline_ ? std::max(1, timeline_->totalFrames()) : 1; }

const std::vector<FrameLabel>& MovieClip::labels() const { return timeline_ ? timeline_->labels() : noLabels(); }

Name MovieClip::currentLabelId() const {
    Name found;
    for (const auto& l : labels()) {
        // Relies on labels sorted by frame. With labels on frames 1 and 10, frame 7 answers the
        // one on 1.
        if (l.frame > current_) break;
        found = l.name;
    }
    return found;
}

Name MovieClip::currentFrameLabelId() const {
    for (const auto& l : labels())
        if (l.frame == current_) return l.name;
    return {};
}

int MovieClip::frameOfLabel(std::string_view label) const {
    // A text that was never made into a Name cannot be a label, so the search ends here. Frames
    // count from 1, which leaves 0 free to mean none.
    const std::optional<Name> id = Name::find(label);
    return id ? frameOfLabel(*id) : 0;
}

int MovieClip::frameOfLabel(Name label) const {
    for (const auto& l : labels())
        if (l.name == label) return l.frame;
    return 0;
}

std::string MovieClip::describe() const {
    std::string out = timeline_ ? "symbol " + timeline_->describe() : std::string("clip");
    if (!name().empty()) out += " (instance \"" + name() + "\")";
    return out;
}

int MovieClip::clampFrame(int frame) const { return std::clamp(frame, 1, totalFrames()); }

void MovieClip::gotoAndPlay(int frame) { goTo(clampFrame(frame), true); }
void MovieClip::gotoAndStop(int frame) { goTo(clampFrame(frame), false); }

void MovieClip::gotoAndPlay(const std::string& label) {
    if (const int f = frameOfLabel(label)) goTo(f, true);
    else logError("display: " + describe() + " has no frame label \"" + label + "\"");
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (const int f = frameOfLabel(label)) goTo(f, false);
    else logError("display: " + describe() + " has no frame label \"" + label + "\"");
}

void MovieClip::nextFrame() { goTo(std::min(current_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { goTo(std::max(current_ - 1, 1), false); }

void MovieClip::goTo(int frame, bool play) {
    // Set before the scripts run, so a play() or stop() in the target frame's script has the last
    // word. It also takes effect when the frame stays the same.
    playing_ = play;
    if (frame == current_) return;
    buildFrame(frame);
    enterFrame();
}

void MovieClip::advance() {
    if (!playing_) return;
    const int total = totalFrames();
    if (total <= 1) return;
    buildFrame(current_ >= total ? 1 : current_ + 1);
    enterFrame();
}

void MovieClip::start() {
    if (started_ || !onStage()) return;
    // Must come before runScripts, whose loop goes on only while the clip is live.
    started_ = true;
    // A clip whose scripts ran on frame 3, taken off the stage and put back, does not run them
    // again; sent to frame 5 in between, it runs those of frame 5.
    if (scriptedFrame_ != current_) runScripts();
}

void MovieClip::stageChanged(Stage* /*previous*/) {
    // Joining only tells the stage, and no script runs here. Leaving clears the mark, so the clip
    // has to be started again when it returns.
    if (Stage* s = stage()) s->clipJoined();
    else started_ = false;
}

void MovieClip::enterFrame() {
    if (live()) runScripts();
}

// Children are matched to placements by slot: ended ones go, those still there are moved, new ones
// are made. It runs no scripts itself; callers that want them follow it with enterFrame.
void MovieClip::buildFrame(int frame) {
    current_ = frame;
    if (!timeline_) return;
    const std::vector<Placement>& now = timeline_->placements(frame);
    removeEndedPlacements(now);
    for (const Placement& p : now) {
        if (DisplayObject* existing = timelineChild(p.slot)) {
            if (!existing->scriptedTransform_)
                existing->applyTimelineTransform(p.x, p.y, p.rotation, p.scaleX, p.scaleY, p.alpha);
            continue;
        }
        // Taken away by code while its placement goes on: it stays away.
        if (wasPlaced(p.slot)) continue;
        place(p);
    }
    // Set last, because wasPlaced needs the list of the frame built before this one.
    placed_ = &now;
}

void MovieClip::removeEndedPlacements(const std::vector<Placement>& now) {
    const auto placedNow = [&now](Name slot) {
        return std::any_of(now.begin(), now.end(), [slot](const Placement& p) { return p.slot == slot; });
    };
    for (int i = numChildren() - 1; i >= 0; --i) {
        const DisplayObjectPtr c = getChildAt(i);
        if (c && c->placedByTimeline() && !placedNow(c->timelineSlot())) removeChild(c);
    }
}

DisplayObject* MovieClip::timelineChild(Name slot) const {
    for (const auto& c : children())
        if (c->timelineSlot() == slot) return c.get();
    return nullptr;
}

bool MovieClip::wasPlaced(Name slot) const {
    if (!placed_) return false;
    return std::any_of(placed_->begin(), placed_->end(), [slot](const Placement& p) { return p.slot == slot; });
}

void MovieClip::place(const Placement& p) {
    DisplayObjectPtr made = timeline_->instantiate(p);
    if (!made) return;
    made->timelineSlot_ = p.slot;
    made->timelineDepth_ = p.depth;
    made->scriptedTransform_ = false;
    if (!p.name.empty()) made->setName(p.name);
    // Visibility and name are given only here; later frames of the same placement update just the
    // transform and alpha.
    made->setVisible(p.visible);
    made->applyTimelineTransform(p.x, p.y, p.rotation, p.scaleX, p.scaleY, p.alpha);
    // Below the first timeline child that lies deeper, else above the
    // last timeline child; children that code added keep their places.
    int index = -1, lastTimeline = -1;
    for (int i = 0; i < numChildren(); ++i) {
        const DisplayObject& c = *children()[std::size_t(i)];
        if (!c.placedByTimeline()) continue;
        if (c.timelineDepth() > p.depth) {
            index = i;
            break;
        }
        lastTimeline = i;
    }
    // With timeline depths 1 and 5 and a code child on top, depth 3 goes to index 1 and depth 7 to
    // index 2, still under the code child. Without timeline children the index is 0, beneath
    // everything code added.
    if (index < 0) index = lastTimeline + 1;
    addChildAt(made, index);
}

MovieClip::ScriptId MovieClip::addFrameScript(int frame, FrameScript script) {
    return addFrameScript(frame, Owner(), std::move(script));
}

MovieClip::ScriptId MovieClip::addFrameScript(const std::string& label, FrameScript script) {
    return addFrameScript(label, Owner(), std::move(script));
}

MovieClip::ScriptId MovieClip::addFrameScript(int frame, Owner owner, FrameScript script) {
    if (!script) return 0;
    if (frame < 1 || frame > totalFrames()) {
        logError("display: " + describe() + " has no frame " + std::to_string(frame) + " for a frame script");
        return 0;
    }
    const ScriptId id = nextScriptId++;
    // Kept by frame number, in a list apart from the timeline, so setTimeline leaves the scripts
    // in place.
    scripts_[frame].push_back(std::make_shared<Script>(Script{id, std::move(owner), std::move(script)}));
    return id;
}

MovieClip::ScriptId MovieClip::addFrameScript(const std::string& label, Owner owner, FrameScript script) {
    const int f = frameOfLabel(label);
    if (!f) {
        logError("display: " + describe() + " has no frame label \"" + label + "\" for a frame script");
        return 0;
    }
    return addFrameScript(f, std::move(owner), std::move(script));
}

void MovieClip::removeFrameScript(ScriptId id) {
    for (auto& [frame, list] : scripts_)
        for (auto& s : list)
            if (s->id == id) s->removed = true;
}

void MovieClip::removeFrameScripts(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    for (auto& s : it->second) s->removed = true;
}

void MovieClip::runScripts() {
    if (inScripts_) {
        // A go-to inside a script: the new frame's scripts run once it returns.
        rerun_ = true;
        return;
    }
    // Scripts may drop the last other reference to the clip.
    const DisplayObjectPtr keep = weak_from_this().lock();
    inScripts_ = true;
    int jumps = 0;
    do {
        rerun_ = false;
        const int frame = current_;
        scriptedFrame_ = frame;
        if (timeline_) timeline_->runFrameActions(frame, *this);
        // Here continue goes to the loop's condition, so a jump made by the timeline's own actions
        // still leads to another pass.
        if (current_ != frame || !live()) continue;
        auto it = scripts_.find(frame);
        if (it == scripts_.end()) continue;
        std::erase_if(it->second, [](const auto& s) { return s->removed; });
        // A copy, because a script may add to this frame's list while it is walked; the addition
        // waits for the next run. The records are shared, so a removal made meanwhile is still
        // seen.
        const std::vector<std::shared_ptr<Script>> list = it->second;
        for (const auto& s : list) {
            if (s->removed) continue;
            const std::shared_ptr<const void> guard = s->owner.lock();
            if (!guard) {
                s->removed = true;
                continue;
            }
            s->run();
            if (current_ != frame || !live()) break;
        }
    } while (rerun_ && live() && ++jumps < kMaxScriptJumps);
    inScripts_ = false;
    if (rerun_ && jumps >= kMaxScriptJumps) {
        rerun_ = false;
        logError("display: the frame scripts of " + describe() + " keep jumping between frames; stopped at frame " +
                 std::to_string(current_));
    }
}

} // namespace px
