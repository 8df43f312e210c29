#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"

namespace px {

namespace art {
struct MapDef;
}

// The geometry a level builder reads off a map: "the level data".
enum class OutlineKind {
    Loop,      // one closed loop of points (the last joins the first)
    Polygons,  // a list of polygons, one fixture each
    Points,    // an open list of points (end points of a ledge, a marker)
};

struct Outline {
    OutlineKind kind = OutlineKind::Loop;
    std::vector<std::vector<Point>> pieces;  // one piece for a loop or a point list
};

// A level's clip, made from a level map: one frame whose children are the
// map's objects in layer and object order, each with its instance name. Its
// level data are the outlines of the map, by name: an outline named like a
// child is in that child's frame (origin at its registration point, axes
// turned with it, not scaled), any other in the level's coordinates.
class LevelClip : public MovieClip {
public:
    explicit LevelClip(std::shared_ptr<const art::MapDef> map);

    // Every outline of that name, in the order of their groups (empty when none).
    const std::vector<Outline>& levelData(const std::string& name) const;
    // The points of outline `index` of that name (its first piece); empty,
    // after one line on stderr, when the map has none.
    std::vector<Point> points(const std::string& name, std::size_t index = 0) const;
    // The pieces of outline `index` of that name; empty, after one line on
    // stderr, when the map has none.
    std::vector<std::vector<Point>> polygons(const std::string& name, std::size_t index = 0) const;
    std::vector<std::string> levelDataNames() const;
    // The map's file, for messages.
    const std::string& mapFile() const;

    std::string describe() const override;

private:
    const Outline* find(const std::string& name, std::size_t index) const;
    std::shared_ptr<const art::MapDef> map_;
};

using LevelClipPtr = std::shared_ptr<LevelClip>;

} // namespace px
