#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Name.h"

namespace px {

class Container;
class MovieClip;
class Stage;
struct RenderContext;

// Where the pointer lands in a subtree: nowhere, on plain content (a shape
// or a bitmap, whose nearest interactive ancestor takes the event), or on a
// target that receives it.
struct PointerHit {
    enum class Kind { None, Content, Target };
    Kind kind = Kind::None;
    std::shared_ptr<DisplayObject> target;
};

// The base of everything on the display tree. Always made with
// std::make_shared (the tree, events and timelines rely on shared ownership).
// Positions are in the parent's coordinates (pixels, y down); rotation is in
// degrees, clockwise on the screen; the transform scales, then rotates, then
// moves. Invisible objects keep their place, bounds and timelines; they are
// neither drawn nor hit by the pointer.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_.str(); }
    // The instance name as the tree compares it.
    Name nameId() const { return name_; }
    void setName(std::string_view name) { name_ = Name(name); }
    void setName(Name name) { name_ = name; }

    // What kind of node this is, without a cast: the tree asks every node
    // on every frame. None for plain content.
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual MovieClip* asMovieClip() { return nullptr; }
    virtual const MovieClip* asMovieClip() const { return nullptr; }

    double x() const { return x_; }
    double y() const { return y_; }
    double rotation() const { return rotation_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v) { x_ = v; detachFromTimeline(); }
    void setY(double v) { y_ = v; detachFromTimeline(); }
    void setPosition(double x, double y) { x_ = x; y_ = y; detachFromTimeline(); }
    // Kept in (-180, 180], as the art editor's runtime did.
    void setRotation(double degrees);
    void setScaleX(double v) { scaleX_ = v; detachFromTimeline(); }
    void setScaleY(double v) { scaleY_ = v; detachFromTimeline(); }
    void setScale(double v) { scaleX_ = scaleY_ = v; detachFromTimeline(); }
    void setAlpha(double v);
    void setVisible(bool v) { visible_ = v; }

    // Width and height of the bounds in the parent's coordinates. Setting one
    // changes the scale so the unrotated bounds get that size.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // Whether the object itself can receive pointer events (its children are
    // governed by Container::mouseChildren).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    Container* parent() const { return parent_; }
    // The stage the object is shown on, or none while it is off the stage.
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    // The topmost ancestor (the stage when on it, else the root of its tree).
    const DisplayObject& root() const;

    // The transform from own coordinates to the parent's.
    Matrix transform() const { return Matrix::compose(x_, y_, rotation_, scaleX_, scaleY_); }
    // From own coordinates to the root's (the stage's when on it).
    Matrix concatenatedMatrix() const;
    // From own coordinates to `space`'s; none means the root's.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }
    Point globalToLocal(Point global) const { return concatenatedMatrix().inverted().apply(global); }

    // The box of everything the object and its children show (invisible ones
    // included), in `space`'s coordinates; none or itself: its own.
    Rect getBounds(const DisplayObject* space) const;
    Rect getBounds(const DisplayObject& space) const { return getBounds(&space); }
    Rect localBounds() const { return getBounds(this); }
    // Whether a point in the root's coordinates lies on what the visible
    // subtree draws (shapeFlag) or inside its bounds.
    bool hitTestPoint(Point global, bool shapeFlag = true) const;
    // Whether the two objects' bounds overlap, in the root's coordinates.
    bool hitTestObject(const DisplayObject& other) const;

    // For messages: the instance name and, for art, the symbol.
    virtual std::string describe() const;
    // "package/Symbol" of the art symbol this is an instance of; empty for
    // objects made by code. Level builders find their stars by it.
    const std::string& symbolName() const { return symbolName_; }
    void setSymbolName(std::string s) { symbolName_ = std::move(s); }

    // A handle that expires when the object is destroyed; Owner uses it.
    std::weak_ptr<const void> lifeToken() const { return token_; }

    // Dispatches the event at this object: its listeners, then (for a
    // bubbling event) its ancestors'. Everything on the way is held until
    // the dispatch ends.
    void dispatchEvent(Event& event);
    void dispatchEvent(EventType type);

    // --- For subclasses and the display tree ---

    // The box of the object's own content (not its children), in own coordinates.
    virtual Rect contentBounds() const { return {}; }
    // Whether a point in own coordinates lies on the own content.
    virtual bool contentHit(Point local) const { return contentBounds().contains(local); }
    // Draws the own content (not its children) with `m` from own coordinates to the target.
    virtual void drawContent(RenderContext& ctx, const Matrix& m, double alpha) const;
    // Plain content (shapes, bitmaps) passes pointer events to its parent.
    virtual bool isInteractive() const { return false; }

    // Draws the object and its visible children placed by `parentMatrix`;
    // nothing when it is invisible or fully transparent.
    void render(RenderContext& ctx, const Matrix& parentMatrix, double parentAlpha) const;
    // Draws content and children with `m` whatever the object's own
    // visibility, transform and alpha (snapshots and rasterising use it).
    virtual void renderWith(RenderContext& ctx, const Matrix& m, double alpha) const;
    // Accumulates the bounds of the subtree under `m` (own coordinates to the target space).
    virtual void accumulateBounds(const Matrix& m, Rect& out) const;
    // The pointer target under a point given in the parent's coordinates.
    virtual PointerHit pointerHit(Point inParent);
    // Whether the visible subtree draws at a point given in the parent's coordinates.
    virtual bool drawsAt(Point inParent, bool shape) const;

    // Timeline bookkeeping (MovieClip): which placement made this child.
    Name timelineSlot() const { return timelineSlot_; }
    bool placedByTimeline() const { return !timelineSlot_.empty(); }
    int timelineDepth() const { return timelineDepth_; }
    bool timelineControlled() const { return placedByTimeline() && !scriptedTransform_; }
    // Applies a transform without taking the object away from its timeline.
    void applyTimelineTransform(double x, double y, double rotation, double sx, double sy, double alpha);

protected:
    // Called after the object (with its subtree) joined or left a stage,
    // before the AddedToStage / RemovedFromStage events go out.
    virtual void stageChanged(Stage* /*previous*/) {}

private:
    friend class Container;
    friend class Stage;
    friend class MovieClip;
    void detachFromTimeline() { scriptedTransform_ = true; }
    // Sets the stage of the whole subtree without events.
    virtual void setStageRecursive(Stage* stage);

    Name name_;
    std::string symbolName_;
    double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::shared_ptr<char> token_;
    Name timelineSlot_;
    int timelineDepth_ = 0;
    bool scriptedTransform_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace px
