/*
 * Builds timelines, clips and square sprites for tests from plain numbers. From a frame count,
 * labels and spans, the timeline works out which placements stand on a frame, and makes the
 * instance for a placement when asked. A placement points back into the timeline's own spans, so
 * it is valid just as long as the timeline; clipOf gives the clip a shared pointer to it.
 */
#pragma once
// A timeline written in code, so display tests need no art files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Timeline.h"

namespace pxtest {

// One instance on frames first..last, moving right by dx per frame.
struct Span {
    std::string name;
    int first = 1;
    int last = 1;
    double x = 0;
    double dx = 0;
    std::function<px::DisplayObjectPtr()> make;  // default: an empty clip
};

class TestTimeline final : public px::Timeline {
public:
    TestTimeline(int frames, std::vector<px::FrameLabel> labels = {}, std::vector<Span> spans = {})
        : frames_(frames), labels_(std::move(labels)), spans_(std::move(spans)) {}

    int totalFrames() const override { return frames_; }
    const std::vector<px::FrameLabel>& labels() const override { return labels_; }
    const std::vector<px::Placement>& placements(int frame) const override {
        if (const auto it = placed_.find(frame); it != placed_.end()) return it->second;
        std::vector<px::Placement>& out = placed_[frame];
        for (std::size_t i = 0; i < spans_.size(); ++i) {
            const Span& s = spans_[i];
            if (frame < s.first || frame > s.last) continue;
            px::Placement p;
            // The index in spans_ is the depth, so later spans lie above earlier ones.
            p.depth = int(i);
            // The first frame in the slot tells apart two spans of one name: a badge on frame 1
            // and another from frame 3 become "badge@1" and "badge@3".
            p.slot = px::Name(s.name + "@" + std::to_string(s.first));
            p.name = px::Name(s.name);
            // With x 0, dx 10 and first 1, frame 3 gives 0 + 10 * 2 = 20.
            p.x = s.x + s.dx * (frame - s.first);
            p.content = &s;
            out.push_back(p);
        }
        return out;
    }
    px::DisplayObjectPtr instantiate(const px::Placement& p) const override {
        const auto* s = static_cast<const Span*>(p.content);
        ++made;
        return s->make ? s->make() : std::make_shared<px::MovieClip>();
    }
    std::string describe() const override { return "test/clip"; }

    // Counts the instances made, so a test can tell a kept child from a rebuilt one; mutable
    // because instantiate is const.
    mutable int made = 0;

private:
    int frames_;
    std::vector<px::FrameLabel> labels_;
    std::vector<Span> spans_;
    mutable std::map<int, std::vector<px::Placement>> placed_;  // node-based: the lists stay put
};

inline std::shared_ptr<px::MovieClip> clipOf(int frames, std::vector<px::FrameLabel> labels = {},
                                             std::vector<Span> spans = {}) {
    return std::make_shared<px::MovieClip>(std::make_shared<TestTimeline>(frames, std::move(labels), std::move(spans)));
}

// A filled square sprite, handy for hits and bounds.
inline std::shared_ptr<px::Sprite> square(double x, double y, double size, std::uint32_t rgb = 0xFF0000,
                                          const std::string& name = "") {
    auto s = std::make_shared<px::Sprite>();
    s->setName(name);
    s->graphics().beginFill(rgb);
    // Drawn from the local origin and moved afterwards, so x and y are the sprite's position.
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

} // namespace pxtest
