#pragma once
#include <map>
#include <memory>

#include "engine/core/FrameClient.h"
#include "engine/display/Container.h"
#include "engine/display/ScratchLists.h"
#include "engine/render/Color.h"

namespace px {

class MovieClip;

// The root of the display tree and what the frame loop drives.
//
// One tick (frame()), always in this order:
//  1. timelines: every started clip on the stage advances one frame if it
//     plays and runs the scripts of the frame it entered (parents before
//     their children, in display order);
//  2. clips that joined the stage since they were last seen are started:
//     they run the scripts of the frame they stand on;
//  3. per-frame listeners (EnterFrame) of every object on the stage, parents
//     before children, in display order;
//  4. clips that joined the stage during the listeners are started as in 2;
//     when none joined, there is nothing to look for;
//  5. the pointer's hover is brought up to date with what now lies under it.
// render() then draws the tree. Objects created or added during a phase take
// part from the next phase that collects them.
//
// Pointer events go to the topmost visible object under the pointer that
// takes pointer input (see Container::mouseChildren), and bubble to its
// ancestors; over nothing, the stage itself is the target. The first finger
// down also acts as the mouse (down, up, click, over, out), as touch screens
// do. Key and application events go to the stage's own listeners.
class Stage : public Container, public FrameClient {
public:
    static std::shared_ptr<Stage> create(int width = 640, int height = 480);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Cleared to before drawing.
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    long frameCount() const { return frames_; }

    // FrameClient
    void key(const KeyEvent& e) override { dispatchKey(e); }
    void pointer(const PointerEvent& e) override;
    void app(AppEvent e) override;
    void frame() override;
    void render(Renderer& renderer) override;

    // Answers whether a listener prevented the key's default action.
    bool dispatchKey(const KeyEvent& e);
    // The pointer target at a point in stage coordinates (the stage when nothing takes it).
    DisplayObjectPtr targetAt(Point p);
    // Where the mouse was last seen.
    Point mousePosition() const { return mouse_; }

    // Starts every clip on the stage that has not been started (phases 2 and 4).
    void startNewClips();

private:
    friend class MovieClip;
    explicit Stage(int width, int height);
    void advanceTimelines();
    // Phase 2 and the walk of phase 3 in one: the walk that finds no new
    // clip to start also finds the per-frame listeners, as nothing can run
    // between the two.
    void startNewClipsAndCollectListeners(std::vector<DisplayObjectPtr>& listening);
    void dispatchEnterFrame(const std::vector<DisplayObjectPtr>& listening);
    // Called by a clip that joins the stage: only then can a walk find one to start.
    void clipJoined() { clipsJoined_ = true; }
    void mouseMoveTo(Point p);
    void mouseDown(Point p);
    void mouseUp(Point p);
    void updateHover(const DisplayObjectPtr& target);
    void touch(const PointerEvent& e);
    void dispatchPointer(EventType type, const DisplayObjectPtr& target, Point p, int touchId = 0,
                         bool primary = false, const DisplayObjectPtr& related = nullptr);

    int width_;
    int height_;
    Color color_{255, 255, 255, 255};
    long frames_ = 0;
    Point mouse_;
    bool mouseSeen_ = false;
    std::weak_ptr<DisplayObject> hover_;
    std::weak_ptr<DisplayObject> pressed_;
    struct TouchPoint {
        std::weak_ptr<DisplayObject> began;
        bool primary = false;
    };
    std::map<int, TouchPoint> touches_;
    bool clipsJoined_ = false;
    ScratchLists<std::shared_ptr<MovieClip>> clipLists_;
    ScratchLists<DisplayObjectPtr> objectLists_;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace px
