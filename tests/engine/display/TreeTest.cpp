#include <gtest/gtest.h>

#include <ostream>

#include "TestTimeline.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"

using namespace px;
using pxtest::square;

namespace {

bool near(const Rect& a, const Rect& b, double tol = 1e-6) {
    return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.width - b.width) < tol &&
           std::abs(a.height - b.height) < tol;
}

TEST(Tree, ChildOrderAndIndices) {
    auto root = std::make_shared<Sprite>();
    auto a = square(0, 0, 1, 0, "a"), b = square(0, 0, 1, 0, "b"), c = square(0, 0, 1, 0, "c");
    root->addChild(a);
    root->addChild(c);
    root->addChildAt(b, 1);
    EXPECT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildIndex(b), 1);
    EXPECT_EQ(root->getChildByName("c"), c);
    EXPECT_EQ(root->getChildAt(0), a);
    EXPECT_FALSE(root->getChildAt(3));
    root->setChildIndex(a, 2);
    EXPECT_EQ(root->getChildAt(2), a);
    root->swapChildren(a, b);
    EXPECT_EQ(root->getChildAt(0), a);
    EXPECT_EQ(root->getChildAt(2), b);
    EXPECT_TRUE(root->contains(b.get()));
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_EQ(root->removeChild(b), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(root->removeChild(b));
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Tree, AddingMovesAChildAndRefusesCycles) {
    auto p1 = std::make_shared<Sprite>(), p2 = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    p1->addChild(child);
    p2->addChild(child);
    EXPECT_EQ(child->parent(), p2.get());
    EXPECT_EQ(p1->numChildren(), 0);

    LogCapture log;
    EXPECT_FALSE(child->addChild(p2));  // p2 holds child: a cycle
    EXPECT_FALSE(p2->addChild(p2));
    EXPECT_FALSE(p2->addChildAt(std::make_shared<Sprite>(), 5));
    EXPECT_FALSE(p2->addChild(nullptr));
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.contains("out of range"));
}

TEST(Tree, AChildOutlivingItsParentForgetsIt) {
    auto child = std::make_shared<Sprite>();
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

struct BoundsCase {
    const char* name;
    // Parent transform, then child transform; the child is a 10 by 20 box at (0,0).
    double px, py, prot, psx, psy;
    double cx, cy, crot, csx, csy;
    Rect inRoot;
};

// Names the case in test listings.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class Bounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(Bounds, OfNestedTransforms) {
    const BoundsCase& b = GetParam();
    auto root = std::make_shared<Sprite>();
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    child->graphics().beginFill(0);
    child->graphics().drawRect(0, 0, 10, 20);
    child->graphics().endFill();
    parent->setPosition(b.px, b.py);
    parent->setRotation(b.prot);
    parent->setScaleX(b.psx);
    parent->setScaleY(b.psy);
    child->setPosition(b.cx, b.cy);
    child->setRotation(b.crot);
    child->setScaleX(b.csx);
    child->setScaleY(b.csy);
    parent->addChild(child);
    root->addChild(parent);
    EXPECT_PRED2([](Rect a, Rect e) { return near(a, e); }, child->getBounds(root.get()), b.inRoot);
    EXPECT_PRED2([](Rect a, Rect e) { return near(a, e); }, parent->getBounds(root.get()), b.inRoot);
    EXPECT_PRED2([](Rect a, Rect e) { return near(a, e); }, child->getBounds(child.get()), Rect({0, 0, 10, 20}));
    // Local and global are inverse of each other.
    const Point p = child->localToGlobal({3, 7});
    const Point back = child->globalToLocal(p);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 7, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bounds,
    ::testing::Values(BoundsCase{"Plain", 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, {0, 0, 10, 20}},
                      BoundsCase{"Moved", 5, -3, 0, 1, 1, 2, 2, 0, 1, 1, {7, -1, 10, 20}},
                      BoundsCase{"Negative", -100, -50, 0, 1, 1, -10, 0, 0, 1, 1, {-110, -50, 10, 20}},
                      BoundsCase{"RotatedClockwise", 0, 0, 90, 1, 1, 0, 0, 0, 1, 1, {-20, 0, 20, 10}},
                      BoundsCase{"RotatedBothLevels", 0, 0, 45, 1, 1, 0, 0, 45, 1, 1, {-20, 0, 20, 10}},
                      BoundsCase{"Scaled", 0, 0, 0, 2, 3, 1, 1, 0, 0.5, 1, {2, 3, 10, 60}},
                      BoundsCase{"Mirrored", 0, 0, 0, -1, 1, 0, 0, 0, 1, 1, {-10, 0, 10, 20}},
                      BoundsCase{"ScaledThenRotated", 10, 10, 180, 2, 2, 0, 0, 0, 1, 1, {-10, -30, 20, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tree, BoundsCountInvisibleObjectsAndAnyTargetSpace) {
    auto root = std::make_shared<Sprite>();
    auto a = square(0, 0, 10), b = square(100, 0, 10);
    b->setVisible(false);
    root->addChild(a);
    root->addChild(b);
    EXPECT_TRUE(near(root->localBounds(), {0, 0, 110, 10}));
    EXPECT_TRUE(near(b->getBounds(a.get()), {100, 0, 10, 10}));
    auto other = std::make_shared<Sprite>();
    other->setPosition(50, 50);
    EXPECT_TRUE(near(a->getBounds(other.get()), {-50, -50, 10, 10}));  // trees apart share the root's space
    EXPECT_DOUBLE_EQ(root->width(), 110);
    b->setWidth(30);
    EXPECT_DOUBLE_EQ(b->scaleX(), 3);
    EXPECT_TRUE(std::make_shared<Sprite>()->localBounds().empty());
}

TEST(Tree, RotationIsKeptInTheHalfOpenTurn) {
    auto s = std::make_shared<Sprite>();
    s->setRotation(270);
    EXPECT_DOUBLE_EQ(s->rotation(), -90);
    s->setRotation(-180);
    EXPECT_DOUBLE_EQ(s->rotation(), 180);
    s->setRotation(725);
    EXPECT_NEAR(s->rotation(), 5, 1e-9);
}

} // namespace
