#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Name.h"

namespace px {

class MovieClip;

// One child that a timeline shows on a frame.
struct Placement {
    int depth = 0;     // drawing order among the timeline's children, low first
    Name slot;         // identity: the same slot on two frames is the same instance
    Name name;         // the instance name (may be empty)
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;              // only when the instance is made
    const void* content = nullptr;    // what to build; the timeline's own business
};

struct FrameLabel {
    FrameLabel() = default;
    FrameLabel(int frame, std::string_view name) : frame(frame), name(name) {}
    int frame = 1;
    Name name;
};

// The frames of a clip as the art describes them. The display runtime asks
// it what stands on a frame and has it build the instances; the art library
// implements it (engine/art), tests may write their own.
class Timeline {
public:
    virtual ~Timeline() = default;
    virtual int totalFrames() const = 0;
    // Sorted by frame.
    virtual const std::vector<FrameLabel>& labels() const = 0;
    // Every child of the frame (1-based, within range), in depth order. The
    // list stays the same, at the same address, as long as the timeline
    // lives: clips read it on every frame they show and keep the last one.
    virtual const std::vector<Placement>& placements(int frame) const = 0;
    // A new instance of what a placement shows (never none: a placeholder at worst).
    virtual DisplayObjectPtr instantiate(const Placement& placement) const = 0;
    // The art's own frame actions (stop, go to a label), run before the
    // frame scripts that code registered.
    virtual void runFrameActions(int /*frame*/, MovieClip& /*clip*/) const {}
    // "package/Symbol", for messages.
    virtual std::string describe() const = 0;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

} // namespace px
