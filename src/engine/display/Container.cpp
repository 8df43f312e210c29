/*
 * Keeps an ordered list of children, back to front, and passes drawing, bounds, pointer hits and
 * stage membership down through it. Children enter through attach and leave through detach, which
 * dispatch events in the middle of the change. Handlers may change the tree again, so the state is
 * checked anew after dispatching. The list shares ownership of the children, while parent_ is a
 * plain link back that must be cleared when a child leaves.
 */
#include "engine/display/Container.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Stage.h"

namespace px {

namespace {
// Lists parents before their children, the order in which stage events go out. The copied pointers
// keep the objects alive while handlers change the tree.
void collectSubtree(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
    out.push_back(o);
    if (const Container* c = o->asContainer())
        for (const auto& child : c->children()) collectSubtree(child, out);
}

} // namespace

// Children may live on through other shared pointers, so their links to this container and its
// stage must not stay behind.
Container::~Container() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->setStageRecursive(nullptr);
    }
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) {
        logError("display: cannot add a missing child to " + describe());
        return nullptr;
    }
    // contains counts the container itself, so adding it to itself is refused too. Either case
    // would close a loop that walks up or down the tree never leave.
    if (const Container* c = child->asContainer(); c && c->contains(this)) {
        logError("display: cannot add " + child->describe() + " to its own subtree");
        return nullptr;
    }
    if (child->parent_ == this) {
        // Adding a child again only moves it, without events. With three children, the index 3
        // that addChild passes becomes 2, the last place.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    // Tested before the child leaves its old parent, so a refused index leaves it where it was.
    if (index < 0 || index > numChildren()) {
        logError("display: child index " + std::to_string(index) + " is out of range for " + describe());
        return nullptr;
    }
    if (Container* old = child->parent_) {
        old->removeChild(child);
        if (child->parent_) return nullptr;  // a handler put it back elsewhere
        // Handlers run by the removal may have shortened this list, which would put the index past
        // its end.
        index = std::min(index, numChildren());
    }
    attach(child, index);
    return child;
}

void Container::attach(const DisplayObjectPtr& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    Stage* s = stage();
    child->dispatchEvent(EventType::Added);
    if (s && child->parent_ == this) {
        // The whole subtree gets its stage before the first AddedToStage goes out, so a handler
        // can already reach the stage from the other objects in it.
        child->setStageRecursive(s);
        std::vector<DisplayObjectPtr> subtree;
        collectSubtree(child, subtree);
        for (const auto& o : subtree) {
            if (o->stage() != s) continue;  // left again inside an earlier handler
            Event e(EventType::AddedToStage);
            o->dispatchEvent(e);
        }
    }
}

DisplayObjectPtr Container::detach(int index) {
    // The copy keeps the child alive after it is erased from the list, and is what the caller
    // receives.
    DisplayObjectPtr child = children_[std::size_t(index)];
    child->dispatchEvent(EventType::Removed);
    // Departure is announced while the subtree can still reach its stage,
    // so handlers can unsubscribe from it.
    if (child->parent_ == this && child->stage()) {
        std::vector<DisplayObjectPtr> subtree;
        collectSubtree(child, subtree);
        for (const auto& o : subtree) {
            if (!o->stage()) continue;  // already taken off by an earlier handler
            Event e(EventType::RemovedFromStage);
            o->dispatchEvent(e);
        }
    }
    // A handler may have moved it already.
    const int now = getChildIndex(child.get());
    // The position is looked up again because handlers may have shifted the siblings. When the
    // child is gone from here, its new parent and stage must be left alone.
    if (now < 0) return child;
    children_.erase(children_.begin() + now);
    child->parent_ = nullptr;
    child->setStageRecursive(nullptr);
    return child;
}

DisplayObjectPtr Container::removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }

DisplayObjectPtr Container::removeChild(const DisplayObject* child) {
    const int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return detach(i);
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        logError("display: child index " + std::to_string(index) + " is out of range for " + describe());
        return nullptr;
    }
    return detach(index);
}

// Both ends are inclusive, and a negative or too large end means the last child: with five
// children, 1 and -1 remove those at 1 to 4. An empty list gives end -1 and returns at once.
void Container::removeChildren(int begin, int end) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    begin = std::max(0, begin);
    if (begin > end) return;
    // Taken out one by one from a copy, so handlers that change the list are harmless.
    std::vector<DisplayObjectPtr> doomed(children_.begin() + begin, children_.begin() + end + 1);
    for (const auto& c : doomed) removeChild(c.get());
}

DisplayObjectPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[std::size_t(index)];
}

DisplayObjectPtr Container::getChildByName(std::string_view name) const {
    // A text that has no Name yet ends the search without a walk through the children.
    const std::optional<Name> id = Name::find(name);
    return id ? getChildByName(*id) : nullptr;
}

DisplayObjectPtr Container::getChildByName(Name name) const {
    for (const auto& c : children_)
        if (c->nameId() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

void Container::setChildIndex(const DisplayObjectPtr& child, int index) {
    const int from = getChildIndex(child.get());
    if (from < 0) {
        logError("display: " + (child ? child->describe() : std::string("(none)")) + " is not a child of " +
                 describe());
        return;
    }
    if (index < 0 || index >= numChildren()) {
        logError("display: child index " + std::to_string(index) + " is out of range for " + describe());
        return;
    }
    // The index is the place after the move: in A B C D, moving A to 2 first leaves B C D, then
    // gives B C A D.
    DisplayObjectPtr keep = children_[std::size_t(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
}

void Container::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    const int ia = getChildIndex(a.get()), ib = getChildIndex(b.get());
    if (ia < 0 || ib < 0) {
        logError("display: cannot swap objects that are not children of " + describe());
        return;
    }
    std::swap(children_[std::size_t(ia)], children_[std::size_t(ib)]);
}

void Container::reportMissingChild(const std::string& name, bool wrongKind) const {
    logError("art: " + describe() + (wrongKind ? " has a child \"" + name + "\" of another kind than expected"
                                                : " has no child \"" + name + "\"") +
             "; an empty stand-in is used");
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

// Own content is drawn first, so the children cover it, and later children cover earlier ones.
void Container::renderWith(RenderContext& ctx, const Matrix& m, double alpha) const {
    drawContent(ctx, m, alpha);
    for (const auto& c : children_) c->render(ctx, m, alpha);
}

void Container::accumulateBounds(const Matrix& m, Rect& out) const {
    DisplayObject::accumulateBounds(m, out);
    // The product applies the child's transform first and then m, taking the child's coordinates
    // straight to those of the result.
    for (const auto& c : children_) c->accumulateBounds(m * c->transform(), out);
}

// Children are asked from last to first, the reverse of drawing, so the frontmost hit wins. A
// child that answers Content leaves the pointer to its parent, and this container then becomes the
// target if it is mouse-enabled. Its own content is tried last, as it lies behind the children.
PointerHit Container::pointerHit(Point inParent) {
    if (!visible()) return {};
    const Point local = transform().inverted().apply(inParent);
    const bool self = mouseEnabled();
    if (!mouseChildren_) {
        // The subtree is one surface: this container takes it or lets it through.
        if (!self || !drawsAt(inParent, true)) return {};
        return {PointerHit::Kind::Target, shared_from_this()};
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        PointerHit h = (*it)->pointerHit(local);
        if (h.kind == PointerHit::Kind::Target) return h;
        if (h.kind == PointerHit::Kind::Content && self) return {PointerHit::Kind::Target, shared_from_this()};
        // Plain content of a container that takes no pointer input lets the pointer through.
    }
    if (contentHit(local) && self) return {PointerHit::Kind::Target, shared_from_this()};
    return {};
}

// With shape set, the container's own content is tested by contentHit; otherwise its bounding box
// is enough.
bool Container::drawsAt(Point inParent, bool shape) const {
    if (!visible()) return false;
    const Point local = transform().inverted().apply(inParent);
    for (const auto& c : children_)
        if (c->drawsAt(local, shape)) return true;
    return shape ? contentHit(local) : contentBounds().contains(local);
}

// This container is updated before its children, so the stage spreads from the top down.
void Container::setStageRecursive(Stage* stage) {
    DisplayObject::setStageRecursive(stage);
    for (const auto& c : children_) c->setStageRecursive(stage);
}

} // namespace px
