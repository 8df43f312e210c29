#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Timeline.h"

namespace px {

// A sprite with a timeline: frames numbered from 1, labels, children that
// the frames place (the same instance for as long as the timeline keeps a
// placement), and frame scripts.
//
// Playing: on the stage, a playing clip advances one frame per tick and
// wraps from its last frame to frame 1; a one-frame clip stays. Clips off
// the stage do not advance and run no scripts. Invisible clips on the stage
// advance like any other.
//
// Frame scripts run when the clip enters a frame: by advancing, or by a
// go-to (which runs the target frame's scripts at once when the clip is live,
// that is on the stage and started). A go-to to the current frame changes
// nothing and runs nothing. A go-to from inside a frame script finishes that
// script first; then the scripts of the new frame run (the rest of the old
// frame's scripts are skipped). A clip that enters a frame while it is not
// live runs that frame's scripts when it is started: at the end of the
// stage's timeline phase or of its tick, the first time the clip is seen on
// the stage. So a new clip runs frame 1's scripts before it is first drawn,
// also when it is invisible, and advances from the tick after.
//
// A child whose position, rotation, scale or alpha code has set is no
// longer moved by the timeline (it still comes and goes with its placement).
// A timeline child that code removed stays away while its placement lasts.
class MovieClip : public Sprite {
public:
    using FrameScript = std::function<void()>;
    using ScriptId = std::uint64_t;

    MovieClip();  // one empty frame, for code to fill
    explicit MovieClip(TimelinePtr timeline);

    // Replaces the frames: the old timeline's children go, frame 1 is built.
    void setTimeline(TimelinePtr timeline);
    const TimelinePtr& timeline() const { return timeline_; }

    int currentFrame() const { return current_; }
    int totalFrames() const;
    // The label of the nearest labelled frame at or before the current one ("" if none).
    const std::string& currentLabel() const { return currentLabelId().str(); }
    Name currentLabelId() const;
    // The label of the current frame itself ("" if it has none).
    const std::string& currentFrameLabel() const { return currentFrameLabelId().str(); }
    Name currentFrameLabelId() const;
    const std::vector<FrameLabel>& labels() const;
    // The frame of a label; 0 when there is none.
    int frameOfLabel(std::string_view label) const;
    int frameOfLabel(Name label) const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frames out of range are held to the first or the last; an unknown
    // label gets one line on stderr and changes nothing.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string(label)); }
    void gotoAndStop(const char* label) { gotoAndStop(std::string(label)); }
    // One frame on or back, and stop; nothing beyond the ends.
    void nextFrame();
    void prevFrame();

    // Scripts that belong to the clip itself (registered by its own class):
    // they live as long as the clip. Several scripts on one frame run in the
    // order they were added.
    ScriptId addFrameScript(int frame, FrameScript script);
    ScriptId addFrameScript(const std::string& label, FrameScript script);
    // Scripts of someone else: they stop when the owner is gone.
    ScriptId addFrameScript(int frame, Owner owner, FrameScript script);
    ScriptId addFrameScript(const std::string& label, Owner owner, FrameScript script);
    void removeFrameScript(ScriptId id);
    void removeFrameScripts(int frame);

    std::string describe() const override;
    MovieClip* asMovieClip() override { return this; }
    const MovieClip* asMovieClip() const override { return this; }

    // --- Driven by the stage ---
    // On the stage and started: go-tos run scripts at once.
    bool live() const { return started_ && onStage(); }
    bool started() const { return started_; }
    // The tick: one frame on if playing.
    void advance();
    // First seen on the stage: runs the scripts of the frame it entered while not live.
    void start();

protected:
    void stageChanged(Stage* previous) override;

private:
    struct Script {
        ScriptId id;
        Owner owner;
        FrameScript run;
        bool removed = false;
    };
    void goTo(int frame, bool play);
    int clampFrame(int frame) const;
    void buildFrame(int frame);
    void removeEndedPlacements(const std::vector<Placement>& now);
    DisplayObject* timelineChild(Name slot) const;
    bool wasPlaced(Name slot) const;
    void place(const Placement& p);
    void enterFrame();
    void runScripts();

    TimelinePtr timeline_;
    int current_ = 1;
    bool playing_ = true;
    bool started_ = false;
    int scriptedFrame_ = 0;  // the frame whose scripts ran last
    bool inScripts_ = false;
    bool rerun_ = false;
    std::map<int, std::vector<std::shared_ptr<Script>>> scripts_;
    // What the timeline placed on the frame built last (the timeline keeps
    // the list): a slot in it whose child is missing was taken away by code.
    const std::vector<Placement>* placed_ = nullptr;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace px
