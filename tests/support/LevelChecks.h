#pragma once
// What every level of every chapter must hold, checked against its manifest
// (tests/levels/<chapter>/levelNN.json: the level's facts as the design
// states them, written by hand, never by the map generator, so that the
// test compares two sources). A chapter's every-level test builds each
// level at each checkpoint and runs these checks on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chapter1/GameObjects/GameObject.h"
#include "chapter1/GameObjects/LiveObject.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/Star.h"
#include "chapter1/Levels/Level.h"
#include "chapter1/Levels/LevelTable.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Fixture.h"

namespace leveltest {

// One body the level binds to a named art child.
struct BodyFacts {
    std::string name;
    px::BodyType type = px::BodyType::Static;
    chapter1::Material material;
    bool sensor = false;
    int edgePoints = -1;            // an edge loop of that many points
    std::vector<int> piecePoints;   // or a polygon list, points per piece
    double circle = 0;              // or a circle of that diameter
};

struct Manifest {
    std::string file;
    int level = 0;
    std::string map;
    int extraCheckPoints = 0;
    int stars = 0;
    std::vector<std::string> children;  // named children besides the bodies'
    std::vector<BodyFacts> bodies;
};

inline px::BodyType bodyType(const std::string& s) {
    if (s == "dynamic") return px::BodyType::Dynamic;
    if (s == "kinematic") return px::BodyType::Kinematic;
    return px::BodyType::Static;
}

inline Manifest LoadManifest(const std::string& path) {
    Manifest m;
    m.file = path;
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "no manifest " << path;
        return m;
    }
    const nlohmann::json j = nlohmann::json::parse(in);
    m.level = j.at("level").get<int>();
    m.map = j.at("map").get<std::string>();
    m.extraCheckPoints = j.value("extraCheckPoints", 0);
    m.stars = j.at("stars").get<int>();
    m.children = j.value("children", std::vector<std::string>{});
    for (const auto& [name, b] : j.at("bodies").items()) {
        BodyFacts f;
        f.name = name;
        f.type = bodyType(b.at("type").get<std::string>());
        const auto mat = b.at("material").get<std::vector<double>>();
        f.material = {mat.at(0), mat.at(1), mat.at(2)};
        f.sensor = b.value("sensor", false);
        f.edgePoints = b.value("edge", -1);
        f.piecePoints = b.value("pieces", std::vector<int>{});
        f.circle = b.value("circle", 0.0);
        m.bodies.push_back(f);
    }
    return m;
}

// The art child a body carries, itself or through its game object.
inline const px::DisplayObject* artOf(const px::Body& body) {
    if (const auto* object = body.userPointer<chapter1::GameObject>()) return object->sprite.get();
    return body.userPointer<px::DisplayObject>();
}

// The first body built on the child: a child may carry more (a rack's
// ledges after its wood), and the world lists the newest first.
inline px::Body* bodyOn(const chapter1::Level& level, const std::string& child) {
    px::Body* first = nullptr;
    for (px::Body* b : level.world->bodies())
        if (const px::DisplayObject* art = artOf(*b); art && art->name() == child) first = b;
    return first;
}

// The body on a named child, the ball's for "playerBall" (its sprite is bound
// to the level's object, not through the art).
inline px::Body* bodyCalled(const chapter1::Level& level, const std::string& child) {
    if (child == "playerBall") return level.player->body();
    return bodyOn(level, child);
}

// A body put at a level point, at rest and awake, as a test's starting position.
inline void putAt(px::Body* body, double x, double y) {
    body->setTransform(chapter1::Level::CTV(x, y), 0);
    body->setLinearVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setAwake(true);
}

// Every named child is in the art, and every body the manifest names is
// built on its child as stated.
inline void ExpectChildrenAndBodiesAsStated(const chapter1::Level& level, const Manifest& m) {
    for (const std::string& name : m.children) EXPECT_TRUE(level.clip->getChildByName(name)) << name;
    for (const BodyFacts& f : m.bodies) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(level.clip->getChildByName(f.name)) << "the art lacks it";
        px::Body* b = bodyOn(level, f.name);
        ASSERT_TRUE(b) << "no body carries it";
        EXPECT_EQ(b->type(), f.type);
        ASSERT_FALSE(b->fixtures().empty());
        const px::Fixture& first = *b->fixtures().front();
        EXPECT_NEAR(first.density(), f.material.density, 1e-9);
        EXPECT_NEAR(first.friction(), f.material.friction, 1e-9);
        EXPECT_NEAR(first.restitution(), f.material.restitution, 1e-9);
        EXPECT_EQ(first.isSensor(), f.sensor);
        if (f.edgePoints >= 0) {
            EXPECT_EQ(first.kind(), px::FixtureKind::Edge);
            EXPECT_EQ(int(b->fixtures().size()), f.edgePoints) << "one edge per point of the loop";
            EXPECT_EQ(int(level.clip->points(f.name).size()), f.edgePoints) << "the map's outline";
        } else if (!f.piecePoints.empty()) {
            EXPECT_EQ(first.kind(), px::FixtureKind::Polygon);
            EXPECT_EQ(b->fixtures().size(), f.piecePoints.size()) << "one fixture per piece";
            const auto pieces = level.clip->levelData(f.name).empty() ? std::vector<std::vector<px::Point>>{}
                                                                      : level.clip->polygons(f.name);
            if (!pieces.empty()) {  // a shape of the level class's own needs no outline in the map
                ASSERT_EQ(pieces.size(), f.piecePoints.size()) << "the map's outline";
                for (std::size_t i = 0; i < pieces.size(); ++i)
                    EXPECT_EQ(int(pieces[i].size()), f.piecePoints[i]) << "piece " << i;
            }
        } else if (f.circle > 0) {
            EXPECT_EQ(first.kind(), px::FixtureKind::Circle);
            // The engine keeps its bounds in float: a few hundred-thousandths of a pixel off.
            EXPECT_NEAR((first.worldAabb().upper.x - first.worldAabb().lower.x) * chapter1::Level::PTM, f.circle,
                        1e-3);
        }
    }
}

// From the start, the stars and the enemies hold exactly the level's maximum score.
inline void ExpectPointsMakeTheMaximum(const chapter1::Level& level, const Manifest& m, int maxScore) {
    int stars = 0, points = 0;
    for (px::Body* b : level.world->bodies()) {
        const auto* object = b->userPointer<chapter1::GameObject>();
        if (const auto* star = dynamic_cast<const chapter1::Star*>(object)) ++stars, points += star->score;
        if (const auto* box = dynamic_cast<const chapter1::RollBox*>(object)) points += box->Points();
    }
    EXPECT_EQ(stars, m.stars);
    EXPECT_EQ(points, maxScore) << "stars and enemies";
}

// Every body bound to an art child lies within that child's picture (both
// measured from their own origins: the ball's body is put at a checkpoint
// before its sprite follows).
inline void ExpectOutlinesWithinArt(const chapter1::Level& level) {
    constexpr double kSlack = 2.0;  // px: strokes drawn inside, the engine's skin outside
    const double pt = chapter1::Level::PTM;
    for (px::Body* b : level.world->bodies()) {
        const px::DisplayObject* art = artOf(*b);
        if (!art || b->fixtures().empty() || !art->parent()) continue;
        const px::Rect shown = art->getBounds(level.clip.get());
        const double ax = art->x(), ay = art->y();
        const double bx = b->position().x * pt, by = b->position().y * pt;
        for (const px::Fixture* f : b->fixtures()) {
            const px::Aabb box = f->worldAabb();
            const double left = box.lower.x * pt - bx, right = box.upper.x * pt - bx;
            const double top = box.lower.y * pt - by, bottom = box.upper.y * pt - by;
            EXPECT_TRUE(left >= shown.left() - ax - kSlack && right <= shown.right() - ax + kSlack &&
                        top >= shown.top() - ay - kSlack && bottom <= shown.bottom() - ay + kSlack)
                << art->name() << ": from its origin its body reaches (" << left << ", " << top << ")-(" << right
                << ", " << bottom << "), its art (" << shown.left() - ax << ", " << shown.top() - ay << ")-("
                << shown.right() - ax << ", " << shown.bottom() - ay << ")";
        }
    }
}

// The ball, left alone at the checkpoint the attempt starts at, lands on
// the ground there (a checkpoint stands a little above it).
inline void ExpectBallLandsAtCheckPoint(chapter1::Level& level) {
    const px::Point at = level.checkPoints[std::size_t(chapter1::Level::checkPoint)];
    for (int i = 0; i < 30; ++i) level.Update();
    EXPECT_EQ(level.player->condition, chapter1::LiveObject::LAND);
    EXPECT_NEAR(level.player->sprite->x(), at.x, 5);
    EXPECT_NEAR(level.player->sprite->y(), at.y, 30) << "the checkpoint stands far from the ground";
}

// A few frames with nobody at the keys: no level rule finds the attempt lost.
inline void ExpectNoRuleHoldsAtBuild(chapter1::Level& level) {
    px::LogCapture log;
    for (int i = 0; i < 3; ++i) level.Update();
    EXPECT_EQ(level.status, chapter1::Level::PLAY);
    EXPECT_FALSE(log.contains("first frame"));
}

// Where the ball enters from the level before: 30 px right of the frame's
// left edge, at its own start's height. It must enter clear of the land:
// a ball put inside a land loop falls through the level.
inline void ExpectBallEntersClearOfLand(const chapter1::Level& level) {
    const px::Body* ball = level.player->body();
    ASSERT_TRUE(ball);
    const double pt = chapter1::Level::PTM;
    const px::Aabb box = ball->fixtures().front()->worldAabb();
    const double r = (box.upper.x - box.lower.x) * pt / 2;
    const double ex = level.frame.left() + 30, ey = level.checkPoints.front().y;
    for (const px::Body* b : level.world->bodies()) {
        const px::DisplayObject* art = artOf(*b);
        if (!art || b == ball) continue;
        for (const px::Fixture* f : b->fixtures()) {
            if (f->isSensor()) continue;
            if (f->kind() == px::FixtureKind::Polygon) {
                for (int k = 0; k <= 8; ++k) {  // the middle and eight points of the rim
                    const double a = k * M_PI / 4, d = k == 8 ? 0 : r;
                    EXPECT_FALSE(f->testPoint({(ex + d * std::cos(a)) / pt, (ey + d * std::sin(a)) / pt}))
                        << "the ball enters inside " << art->name();
                }
            }
        }
        if (b->fixtures().front()->kind() != px::FixtureKind::Edge) continue;
        const std::vector<px::Point> loop = level.clip->points(art->name());
        bool inside = false;
        double nearest = 1e9;
        for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            const double x1 = loop[j].x + art->x(), y1 = loop[j].y + art->y();
            const double x2 = loop[i].x + art->x(), y2 = loop[i].y + art->y();
            if ((y1 > ey) != (y2 > ey) && ex < x1 + (ey - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
            const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(((ex - x1) * dx + (ey - y1) * dy) / len2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(ex - (x1 + t * dx), ey - (y1 + t * dy)));
        }
        EXPECT_FALSE(inside) << "the ball enters inside " << art->name() << " at (" << ex << ", " << ey << ")";
        EXPECT_GE(nearest, r - 0.5) << "the ball enters cutting " << art->name() << " at (" << ex << ", " << ey << ")";
    }
}

// With the ball carried across the frame, the view never shows left of the
// level's left border or past the frame's right edge, and its middle stays between top and bottom.
inline void ExpectViewInsideFrame(chapter1::Level& level) {
    if (level.IsBossLevel()) return;  // the camera stands still there
    px::Body* ball = level.player->body();
    ASSERT_TRUE(ball);
    const px::Rect f = level.frame;
    for (double x = level.leftBorder + 20; x < f.right() - 20; x += 40) {
        ball->setTransform(chapter1::Level::CTV(x, f.top() + 10), 0);
        ball->setLinearVelocity({0, 0});
        level.camera->Update();
        const double left = -level.clip->x(), middle = 240 - level.clip->y();
        ASSERT_GE(left, level.leftBorder - 1e-6) << "ball at x " << x;
        ASSERT_LE(left + 640, f.right() + 1e-6) << "ball at x " << x;
        ASSERT_GE(middle, f.top() - 1e-6) << "ball at x " << x;
        ASSERT_LE(middle, f.bottom() + 1e-6) << "ball at x " << x;
    }
}

// A chapter's level n, built by its class at each of its checkpoints,
// against its manifest: every check above, the points at the start only.
inline void ExpectLevelHoldsItsManifest(chapter1::LevelFactory (*classOf)(int), const std::string& manifest, int n,
                                        int maxScore) {
    const Manifest m = LoadManifest(manifest);
    ASSERT_EQ(m.level, n);
    for (int cp = 0; cp <= m.extraCheckPoints; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        chapter1::Level::checkPoint = cp;
        std::unique_ptr<chapter1::Level> level;
        {
            px::LogCapture log;
            level = classOf(n)();
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        }
        ASSERT_EQ(int(level->checkPoints.size()), 1 + m.extraCheckPoints);
        ExpectChildrenAndBodiesAsStated(*level, m);
        // The boss fight's points are its waves' boxes, dropped in during the
        // fight: its gold walkthrough banks them.
        if (cp == 0 && !level->IsBossLevel()) ExpectPointsMakeTheMaximum(*level, m, maxScore);
        ExpectOutlinesWithinArt(*level);
        ExpectNoRuleHoldsAtBuild(*level);
        // Level 1 is entered standing; every later one with the last one's momentum.
        if (cp == 0 && n > 1 && !level->IsBossLevel()) ExpectBallEntersClearOfLand(*level);
        ExpectBallLandsAtCheckPoint(*level);
        ExpectViewInsideFrame(*level);
    }
}

} // namespace leveltest
