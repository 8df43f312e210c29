/*
 * Runs the display tree frame by frame and turns raw pointer, key and application input into
 * events. Work that can run scripts or listeners follows one pattern: walk the tree to collect
 * shared pointers into a list, then act on the list, checking again that each object is still on
 * this stage. Mouse input finds its target, updates the hover and then sends its own event, while
 * the primary finger is passed on through the same mouse methods. Hover and press are held weakly,
 * so they do not keep removed objects alive.
 */
#include "engine/display/Stage.h"

#include <cmath>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/RenderContext.h"
#include "engine/render/Renderer.h"

namespace px {

namespace {
// Clips that start other clips from their first frame's scripts, which start
// yet others: a sane art tree settles within a few rounds.
constexpr int kMaxStartRounds = 16;

// Parents before their children, in display order.
template <class F>
void walk(const DisplayObjectPtr& o, const F& visit) {
    // The loop below runs over the live child list, so a visitor may only collect. Running a
    // script here could change the list under the iteration.
    visit(o);
    if (const Container* c = o->asContainer())
        for (const auto& child : c->children()) walk(child, visit);
}

// Lists the object first and its ancestors after it, outermost last. Both the click search and the
// hover events depend on this order.
std::vector<DisplayObjectPtr> pathUp(const DisplayObjectPtr& o) {
    std::vector<DisplayObjectPtr> out;
    if (!o) return out;
    out.push_back(o);
    for (Container* p = o->parent(); p; p = p->parent())
        if (auto sp = p->weak_from_this().lock()) out.push_back(std::move(sp));
    return out;
}

bool holds(const std::vector<DisplayObjectPtr>& path, const DisplayObject* o) {
    for (const auto& p : path)
        if (p.get() == o) return true;
    return false;
}
} // namespace

std::shared_ptr<Stage> Stage::create(int width, int height) { return std::shared_ptr<Stage>(new Stage(width, height)); }

Stage::Stage(int width, int height) : width_(width), height_(height) {
    setName("stage");
    // The root counts as its own stage, because the checks of stage() against this also meet the
    // stage itself, as when the pointer is over nothing.
    stage_ = this;
}

Stage::~Stage() = default;

void Stage::frame() {
    ++frames_;
    // Holds a reference for the whole tick, as scripts and listeners may drop the last one
    // elsewhere.
    const DisplayObjectPtr self = shared_from_this();
    advanceTimelines();
    {
        auto listening = objectLists_.borrow();
        startNewClipsAndCollectListeners(*listening);
        dispatchEnterFrame(*listening);
    }
    startNewClips();
    // Scripts may have moved things under a resting pointer. Before the first mouse event there is
    // no real position to test, so hover is left alone.
    if (mouseSeen_) updateHover(targetAt(mouse_));
}

void Stage::advanceTimelines() {
    auto clips = clipLists_.borrow();
    walk(shared_from_this(), [&](const DisplayObjectPtr& o) {
        if (MovieClip* c = o->asMovieClip(); c && c->started())
            clips->push_back(std::shared_ptr<MovieClip>(o, c));
    });
    // An earlier clip's scripts may have taken this one off the stage since the walk, so both
    // conditions are tested again.
    for (const auto& c : *clips)
        if (c->stage() == this && c->started()) c->advance();
}

void Stage::startNewClipsAndCollectListeners(std::vector<DisplayObjectPtr>& listening) {
    const DisplayObjectPtr self = shared_from_this();
    auto fresh = clipLists_.borrow();
    for (int round = 0;; ++round) {
        // Round 0 may start two clips. If they add no others, round 1 does not look for clips,
        // finds fresh empty and leaves with the listeners it just gathered. After 16 looking
        // rounds the next walk only gathers listeners, and a flag still set is left for
        // startNewClips().
        const bool look = clipsJoined_ && round < kMaxStartRounds;
        // Cleared before any clip starts, so a clip that joins during start() sets it again and
        // gets another round.
        if (look) clipsJoined_ = false;
        // Gathered anew each round, since the scripts just started may have added or removed
        // listeners or objects.
        listening.clear();
        walk(self, [&](const DisplayObjectPtr& o) {
            if (o->hasEventListener(EventType::EnterFrame)) listening.push_back(o);
            if (!look) return;
            if (MovieClip* c = o->asMovieClip(); c && !c->started()) fresh->push_back(std::shared_ptr<MovieClip>(o, c));
        });
        if (fresh->empty()) return;
        for (const auto& c : *fresh)
            if (c->stage() == this) c->start();
        fresh->clear();
    }
}

void Stage::dispatchEnterFrame(const std::vector<DisplayObjectPtr>& listening) {
    for (const auto& o : listening) {
        // A listener called earlier in this loop may have removed the object.
        if (o->stage() != this) continue;
        Event e(EventType::EnterFrame);
        o->dispatchEvent(e);
    }
}

void Stage::startNewClips() {
    const DisplayObjectPtr self = shared_from_this();
    auto fresh = clipLists_.borrow();
    for (int round = 0; round < kMaxStartRounds && clipsJoined_; ++round) {
        clipsJoined_ = false;
        walk(self, [&](const DisplayObjectPtr& o) {
            if (MovieClip* c = o->asMovieClip(); c && !c->started()) fresh->push_back(std::shared_ptr<MovieClip>(o, c));
        });
        if (fresh->empty()) return;
        for (const auto& c : *fresh)
            if (c->stage() == this) c->start();
        fresh->clear();
    }
}

void Stage::render(Renderer& renderer) {
    renderer.clear(color_);
    const Matrix& view = renderer.viewTransform();
    // The root of the area factor gives one scale for both axes: a view that doubles width and
    // height has determinant 4 and yields 2.
    RenderContext ctx{renderer, std::sqrt(std::abs(view.determinant()))};
    renderWith(ctx, Matrix{}, 1.0);
}

bool Stage::dispatchKey(const KeyEvent& k) {
    Event e(k.down ? EventType::KeyDown : EventType::KeyUp);
    e.keyCode = k.keyCode;
    e.repeat = k.repeat;
    dispatchEvent(e);
    return e.isDefaultPrevented();
}

void Stage::app(AppEvent a) {
    const EventType t = a == AppEvent::Activate     ? EventType::Activate
                        : a == AppEvent::Deactivate ? EventType::Deactivate
                                                    : EventType::Exiting;
    dispatchEvent(t);
}

DisplayObjectPtr Stage::targetAt(Point p) {
    // The stage's own transform is the identity, so stage points are its local points.
    PointerHit h = Container::pointerHit(p);
    if (h.kind == PointerHit::Kind::Target && h.target) return h.target;
    return shared_from_this();
}

void Stage::pointer(const PointerEvent& e) {
    if (e.touch) {
        touch(e);
        return;
    }
    const Point p{e.x, e.y};
    switch (e.type) {
    case PointerEvent::Type::Move: mouseMoveTo(p); break;
    case PointerEvent::Type::Down: mouseDown(p); break;
    case PointerEvent::Type::Up: mouseUp(p); break;
    }
}

void Stage::dispatchPointer(EventType type, const DisplayObjectPtr& target, Point p, int touchId, bool primary,
                            const DisplayObjectPtr& related) {
    if (!target) return;
    Event e(type);
    e.target = target;
    e.stagePoint = p;
    e.touchPointId = touchId;
    e.primaryTouch = primary;
    e.relatedObject = related;
    target->dispatchEvent(e);
}

void Stage::mouseMoveTo(Point p) {
    mouse_ = p;
    mouseSeen_ = true;
    const DisplayObjectPtr target = targetAt(p);
    // Hover events go out before the move itself, so a listener for the move finds the new target
    // already entered.
    updateHover(target);
    dispatchPointer(EventType::MouseMove, target, p);
}

void Stage::mouseDown(Point p) {
    mouse_ = p;
    mouseSeen_ = true;
    const DisplayObjectPtr target = targetAt(p);
    updateHover(target);
    pressed_ = target;
    dispatchPointer(EventType::MouseDown, target, p);
}

void Stage::mouseUp(Point p) {
    mouse_ = p;
    mouseSeen_ = true;
    const DisplayObjectPtr target = targetAt(p);
    updateHover(target);
    // Taken and cleared before any MouseUp listener runs, so one press can give at most one click.
    const DisplayObjectPtr pressed = pressed_.lock();
    pressed_.reset();
    dispatchPointer(EventType::MouseUp, target, p);
    // The MouseUp listeners may have removed either object, and then there is no click.
    if (!pressed || pressed->stage() != this || target->stage() != this) return;
    // The click goes to the innermost object that holds both the press and
    // the release, so a button whose parts change under the pointer still
    // clicks; a press and a release on unrelated objects click nothing.
    const std::vector<DisplayObjectPtr> up = pathUp(target);
    // Press on an icon and release on a label of the same button: the paths are icon, button,
    // stage and label, button, stage, so the first shared object is the button.
    DisplayObjectPtr common;
    for (const auto& o : pathUp(pressed))
        if (holds(up, o.get())) {
            common = o;
            break;
        }
    if (!common) return;
    // The stage is an ancestor of everything on it, so it would match any two objects. It is
    // clicked only when both press and release hit the stage itself.
    if (common.get() == this && (pressed.get() != this || target.get() != this)) return;
    dispatchPointer(EventType::Click, common, p);
}

void Stage::updateHover(const DisplayObjectPtr& target) {
    DisplayObjectPtr old = hover_.lock();
    if (old == target) return;
    // An object that has left the stage gets no MouseOut or RollOut.
    if (old && old->stage() != this) old.reset();
    // Stored before events go out, so a listener that causes another hover update compares against
    // the new target.
    hover_ = target;
    const std::vector<DisplayObjectPtr> oldPath = pathUp(old), newPath = pathUp(target);
    if (old) {
        dispatchPointer(EventType::MouseOut, old, mouse_, 0, false, target);
        // Moving from A to its sibling B rolls out of A and stops at their shared parent, which
        // the pointer has not left.
        for (const auto& o : oldPath) {
            if (holds(newPath, o.get())) break;
            Event e(EventType::RollOut);
            e.target = o;
            e.stagePoint = mouse_;
            e.relatedObject = target;
            o->dispatchEvent(e);
        }
    }
    if (target) {
        // Goes backwards through the path, so outer objects are entered before the ones inside
        // them.
        for (auto it = newPath.rbegin(); it != newPath.rend(); ++it) {
            if (holds(oldPath, it->get())) continue;
            Event e(EventType::RollOver);
            e.target = *it;
            e.stagePoint = mouse_;
            e.relatedObject = old;
            (*it)->dispatchEvent(e);
        }
        dispatchPointer(EventType::MouseOver, target, mouse_, 0, false, old);
    }
}

void Stage::touch(const PointerEvent& e) {
    const Point p{e.x, e.y};
    const DisplayObjectPtr target = targetAt(p);
    switch (e.type) {
    case PointerEvent::Type::Down: {
        bool primaryTaken = false;
        // A finger becomes primary when no primary one is down, even if others are: with fingers 1
        // and 2 down, lifting 1 lets a later finger 3 take the role, while 2 stays secondary.
        for (const auto& [id, t] : touches_) primaryTaken = primaryTaken || t.primary;
        const bool primary = !primaryTaken;
        touches_[e.id] = {target, primary};
        dispatchPointer(EventType::TouchBegin, target, p, e.id, primary);
        if (primary) {
            // A finger arrives without hovering, so a move to its position comes before the press.
            mouseMoveTo(p);
            mouseDown(p);
        }
        break;
    }
    case PointerEvent::Type::Move: {
        const auto it = touches_.find(e.id);
        const bool primary = it != touches_.end() && it->second.primary;
        dispatchPointer(EventType::TouchMove, target, p, e.id, primary);
        if (primary) mouseMoveTo(p);
        break;
    }
    case PointerEvent::Type::Up: {
        const auto it = touches_.find(e.id);
        // Read before the erase, which invalidates the iterator.
        const bool primary = it != touches_.end() && it->second.primary;
        if (it != touches_.end()) touches_.erase(it);
        dispatchPointer(EventType::TouchEnd, target, p, e.id, primary);
        if (primary) mouseUp(p);
        break;
    }
    }
}

} // namespace px
