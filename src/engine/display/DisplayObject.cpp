/*
 * Implements the tree node's geometry, hit testing, rendering entry and event dispatch, along with
 * the ownership handles that listeners use. Geometry climbs the parent pointers and multiplies
 * matrices, and bounds, hit tests and mouse coordinates are derived from those products. Rendering
 * and pointer tests take coordinates or matrices from the parent and apply the object's own
 * transform once. Scripted setters mark the object as detached from its timeline, while the
 * timeline's own entry point does not. Owner handles depend on a token that the object creates in
 * its constructor and drops in its destructor.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Stage.h"

namespace px {

// --- Event ---

const char* eventTypeName(EventType type) {
    switch (type) {
    case EventType::EnterFrame: return "enterFrame";
    case EventType::Added: return "added";
    case EventType::Removed: return "removed";
    case EventType::AddedToStage: return "addedToStage";
    case EventType::RemovedFromStage: return "removedFromStage";
    case EventType::Click: return "click";
    case EventType::MouseDown: return "mouseDown";
    case EventType::MouseUp: return "mouseUp";
    case EventType::MouseMove: return "mouseMove";
    case EventType::MouseOver: return "mouseOver";
    case EventType::MouseOut: return "mouseOut";
    case EventType::RollOver: return "rollOver";
    case EventType::RollOut: return "rollOut";
    case EventType::TouchBegin: return "touchBegin";
    case EventType::TouchMove: return "touchMove";
    case EventType::TouchEnd: return "touchEnd";
    case EventType::KeyDown: return "keyDown";
    case EventType::KeyUp: return "keyUp";
    case EventType::Activate: return "activate";
    case EventType::Deactivate: return "deactivate";
    case EventType::Exiting: return "exiting";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new event type lacks a name.
    return "?";
}

// Supplies the initial `bubbles` of each Event, so a type not listed here reaches only its target
// unless the caller changes that field.
bool eventTypeBubbles(EventType type) {
    switch (type) {
    case EventType::Added:
    case EventType::Removed:
    case EventType::Click:
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::MouseOver:
    case EventType::MouseOut:
    case EventType::TouchBegin:
    case EventType::TouchMove:
    case EventType::TouchEnd:
        return true;
    default:
        return false;
    }
}

Point Event::localPoint() const {
    return currentTarget ? currentTarget->globalToLocal(stagePoint) : stagePoint;
}

// --- Owner ---

namespace {
const char kAlways = 0;
template <class W>
bool hasControlBlock(const W& w) {
    // owner_before compares control blocks, so an expired pointer still differs from an empty one,
    // which expired() alone cannot tell.
    const W empty;
    return w.owner_before(empty) || empty.owner_before(w);
}
} // namespace

Owner::Owner(const DisplayObject* object) : object_(object) {
    if (object) token_ = object->lifeToken();
}

bool Owner::hasWeak_() const { return hasControlBlock(weak_); }

std::shared_ptr<const void> Owner::lock() const {
    if (object_) {
        // The token must be checked first: once it has expired, object_ dangles and must not be
        // dereferenced.
        std::shared_ptr<const void> token = token_.lock();
        if (!token) return nullptr;
        const std::weak_ptr<const DisplayObject> self = object_->weak_from_this();
        if (hasControlBlock(self)) return self.lock();  // none while it is being destroyed
        // No shared pointer has taken the object yet, as inside its constructor; this guard is
        // non-null but keeps only the token alive, not the object.
        return token;
    }
    if (hasWeak_()) return weak_.lock();
    // The aliasing constructor gives a non-null pointer that owns nothing, so a subscription
    // without an owner passes the same null check.
    return std::shared_ptr<const void>(std::shared_ptr<const void>(), &kAlways);
}

bool Owner::expired() const {
    if (object_) {
        if (token_.expired()) return true;
        const std::weak_ptr<const DisplayObject> self = object_->weak_from_this();
        return hasControlBlock(self) && self.expired();
    }
    return hasWeak_() && weak_.expired();
}

// Objects named by raw pointer compare by address, others by control block. An owner made from a
// raw pointer therefore never equals one made from a shared pointer, even for the same object; two
// owners of nobody are equal.
bool Owner::same(const Owner& other) const {
    if (object_ || other.object_) return object_ == other.object_;
    return !weak_.owner_before(other.weak_) && !other.weak_.owner_before(weak_);
}

// --- DisplayObject ---

DisplayObject::DisplayObject() : token_(std::make_shared<char>(0)) {}

// Derived destructors have already run when the token goes, which is why Owner also checks whether
// the shared pointer has expired.
DisplayObject::~DisplayObject() { token_.reset(); }

void DisplayObject::setRotation(double degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90, and -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    rotation_ = r;
    detachFromTimeline();
}

void DisplayObject::setAlpha(double v) {
    // clamp would let a NaN through, so it is replaced by full opacity first.
    alpha_ = std::isnan(v) ? 1.0 : std::clamp(v, 0.0, 1.0);
    detachFromTimeline();
}

// Writes the fields directly because the setters would set scriptedTransform_ and end timeline
// control. The rotation is stored as given, without wrapping.
void DisplayObject::applyTimelineTransform(double x, double y, double rotation, double sx, double sy, double alpha) {
    x_ = x;
    y_ = y;
    rotation_ = rotation;
    scaleX_ = sx;
    scaleY_ = sy;
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

double DisplayObject::width() const { return parent_ ? getBounds(parent_).width : transform().applyToRect(localBounds()).width; }
double DisplayObject::height() const { return parent_ ? getBounds(parent_).height : transform().applyToRect(localBounds()).height; }

void DisplayObject::setWidth(double w) {
    const double own = localBounds().width;
    // Local bounds leave out the object's own scale, so the quotient is the new absolute scale:
    // content 50 wide set to 100 gets scaleX 2, whatever it was before. Content without width
    // keeps its scale, which avoids dividing by zero.
    if (own > 0) setScaleX(w / own);
}

void DisplayObject::setHeight(double h) {
    const double own = localBounds().height;
    if (own > 0) setScaleY(h / own);
}

std::string DisplayObject::describe() const {
    return name_.empty() ? std::string("an unnamed object") : "\"" + name_.str() + "\"";
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transform();
    // Each ancestor multiplies on the left, so a point passes through the object's own transform
    // first and the root's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transform() * m;
    return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    if (space == this) return {};
    if (!space) return concatenatedMatrix();
    // A parent asks for the children's placement all the time: skip the climb.
    if (space == parent_) return transform();
    // Goes up to the root and back down into `space`, so both objects need the same root for the
    // result to be meaningful.
    return space->concatenatedMatrix().inverted() * concatenatedMatrix();
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Rect out;
    // A null space yields the box in the root's coordinates, which the hit tests below rely on;
    // only the object itself yields the untransformed box.
    accumulateBounds(space == this ? Matrix{} : transformTo(space), out);
    return out;
}

void DisplayObject::accumulateBounds(const Matrix& m, Rect& out) const {
    const Rect own = contentBounds();
    if (!own.empty()) out = out.united(m.applyToRect(own));
}

bool DisplayObject::hitTestPoint(Point global, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(global);
    // Undoes the ancestors' transforms only, since drawsAt undoes the object's own.
    const Point inParent = parent_ ? parent_->concatenatedMatrix().inverted().apply(global) : global;
    return drawsAt(inParent, true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const Rect a = getBounds(nullptr), b = other.getBounds(nullptr);
    if (a.empty() || b.empty()) return false;
    // The comparisons are strict, so boxes that merely touch do not overlap: spans 0 to 10 and 10
    // to 20 fail at 10 < 10.
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

void DisplayObject::drawContent(RenderContext&, const Matrix&, double) const {}

void DisplayObject::render(RenderContext& ctx, const Matrix& parentMatrix, double parentAlpha) const {
    if (!visible_) return;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25, and a product of zero skips
    // the whole subtree.
    const double a = parentAlpha * alpha_;
    if (a <= 0.0) return;
    renderWith(ctx, parentMatrix * transform(), a);
}

void DisplayObject::renderWith(RenderContext& ctx, const Matrix& m, double alpha) const { drawContent(ctx, m, alpha); }

PointerHit DisplayObject::pointerHit(Point inParent) {
    if (!visible_) return {};
    const Point local = transform().inverted().apply(inParent);
    if (!contentHit(local)) return {};
    // Content carries no target, leaving the caller to choose an ancestor, whereas a disabled
    // interactive object reports no hit at all.
    if (!isInteractive()) return {PointerHit::Kind::Content, nullptr};
    if (!mouseEnabled_) return {};
    // Throws std::bad_weak_ptr if no shared pointer owns the object.
    return {PointerHit::Kind::Target, shared_from_this()};
}

bool DisplayObject::drawsAt(Point inParent, bool shape) const {
    if (!visible_) return false;
    const Point local = transform().inverted().apply(inParent);
    return shape ? contentHit(local) : contentBounds().contains(local);
}

void DisplayObject::setStageRecursive(Stage* stage) {
    Stage* previous = stage_;
    // Stored before the hook runs, so stageChanged sees the new stage through stage() and the old
    // one as its argument; setting the same stage again does not call it.
    stage_ = stage;
    if (previous != stage) stageChanged(previous);
}

void DisplayObject::dispatchEvent(EventType type) {
    Event e(type);
    dispatchEvent(e);
}

void DisplayObject::dispatchEvent(Event& event) {
    // Locking the weak pointer gives null for an object without a shared owner, where
    // shared_from_this would throw.
    const DisplayObjectPtr self = weak_from_this().lock();
    // A target set by the caller is kept.
    if (!event.target) event.target = self;
    if (!event.bubbles) {
        // The path is the object alone (every frame's EnterFrame): no list to build.
        event.currentTarget = self;
        invokeListeners(event);
        return;
    }
    // The whole path is held strongly before anything runs.
    std::vector<DisplayObjectPtr> path;
    if (self) path.push_back(self);
    // The ancestors are collected up front, so a handler that moves or removes an object does not
    // change who receives this event.
    for (Container* p = parent_; p; p = p->parent())
        if (DisplayObjectPtr sp = p->weak_from_this().lock()) path.push_back(std::move(sp));
    if (path.empty()) {
        // Not held by a shared pointer (only possible in odd test set-ups).
        invokeListeners(event);
        return;
    }
    for (const DisplayObjectPtr& o : path) {
        event.currentTarget = o;
        o->invokeListeners(event);
        // Checked after the listeners ran, so the object that stops the event is the last one
        // reached.
        if (event.propagationStopped()) break;
    }
}

} // namespace px
