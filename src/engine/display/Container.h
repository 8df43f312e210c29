#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace px {

// A display object with children, drawn in order: the last child on top.
// Adding a child that already has a parent moves it. Every index is checked:
// a bad one gets one line on stderr and changes nothing.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    // Adds on top; answers the child (none for a null or impossible child).
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    // Adds at an index from 0 (bottom) to numChildren() (top).
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Answers the removed child, none when it was not a child.
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    // Removes the children from `begin` up to `end` inclusive (all by default).
    void removeChildren(int begin = 0, int end = -1);

    int numChildren() const { return int(children_.size()); }
    DisplayObjectPtr getChildAt(int index) const;
    // The first child of that name, none if there is none.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    DisplayObjectPtr getChildByName(Name name) const;
    template <class T>
    std::shared_ptr<T> getChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // The named child, or, when the art lacks it (or it is of another kind),
    // one line on stderr and an empty stand-in, so the game goes on. A
    // missing child's stand-in is added on top under that name, so every
    // later look-up finds the same object.
    template <class T>
    std::shared_ptr<T> child(const std::string& name) {
        const DisplayObjectPtr found = getChildByName(name);
        if (auto c = std::dynamic_pointer_cast<T>(found)) return c;
        reportMissingChild(name, found != nullptr);
        auto standIn = std::make_shared<T>();
        standIn->setName(name);
        if (!found) addChild(standIn);
        return standIn;
    }
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const DisplayObjectPtr& child) const { return getChildIndex(child.get()); }
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    // Whether the object is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;
    bool contains(const DisplayObjectPtr& object) const { return contains(object.get()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Whether children can be pointer targets; when not, the container takes
    // the events for its whole subtree (if mouseEnabled) or lets them through.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }
    bool isInteractive() const override { return true; }
    void renderWith(RenderContext& ctx, const Matrix& m, double alpha) const override;
    void accumulateBounds(const Matrix& m, Rect& out) const override;
    PointerHit pointerHit(Point inParent) override;
    bool drawsAt(Point inParent, bool shape) const override;

private:
    void reportMissingChild(const std::string& name, bool wrongKind) const;
    void setStageRecursive(Stage* stage) override;
    void attach(const DisplayObjectPtr& child, int index);
    DisplayObjectPtr detach(int index);

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

} // namespace px
