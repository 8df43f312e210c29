/*
 * Turns a Tiled JSON map into a MapDef: a list of children in layer and object order, and named
 * outlines sorted by group number. A Reader walks the layer tree, adding up layer offsets on the
 * way. Objects of ordinary layers become children at once, and most of them also give an outline
 * in their own frame. Objects of layers marked as data only give outlines; these wait in a list
 * until the whole tree is read, because the child whose frame they take may come later. Faulty
 * input is reported and replaced by a default or left out, so both entry points return a map, at
 * worst an empty one.
 */
#include "engine/art/LevelMap.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/art/ArtParse.h"
#include "engine/core/Log.h"

namespace px::art {

namespace fs = std::filesystem;

namespace {

// Fields read without trusting their kinds: a wrong kind reads as absent.
bool boolField(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

std::string stringField(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The id is only used to build messages, so a missing or non-integer one becomes "?" instead of an
// error.
std::string idOf(const Json& o) {
    const auto it = o.find("id");
    return it != o.end() && it->is_number_integer() ? std::to_string(it->get<long long>()) : std::string("?");
}

// Tiled keeps custom properties as a list of {name, type, value}.
const Json* property(const Json& o, const char* name) {
    // The result points into the JSON document and holds only as long as that does. The first
    // entry of the name decides: if it has no "value", the property counts as absent even when a
    // later entry has one.
    const auto props = o.find("properties");
    if (props == o.end() || !props->is_array()) return nullptr;
    for (const auto& p : *props)
        if (p.is_object() && stringField(p, "name") == name) {
            const auto v = p.find("value");
            return v == p.end() ? nullptr : &*v;
        }
    return nullptr;
}

// Unlike stringField, a value of the wrong kind is reported before the fallback is used; an absent
// property gives the fallback silently.
std::string textProperty(const Json& o, const char* name, const std::string& fallback, const JsonRead& in,
                         const std::string& where) {
    const Json* v = property(o, name);
    if (!v) return fallback;
    if (!v->is_string()) {
        in.error(where, std::string("the property \"") + name + "\" is not a text");
        return fallback;
    }
    return v->get<std::string>();
}

double numberProperty(const Json& o, const char* name, double fallback, const JsonRead& in, const std::string& where) {
    const Json* v = property(o, name);
    if (!v) return fallback;
    // Infinity and NaN are refused along with non-numbers, so callers can round, clamp and cast
    // the result.
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        in.error(where, std::string("the property \"") + name + "\" is not a number");
        return fallback;
    }
    return v->get<double>();
}

// A whole number within the range JsonRead::integer takes.
int integerProperty(const Json& o, const char* name, int fallback, const JsonRead& in, const std::string& where) {
    const double v = numberProperty(o, name, fallback, in, where);
    // 2.0 passes and becomes 2, while 2.5 is reported and gives the fallback. The limit of 1e9
    // keeps the cast below within a 32-bit int.
    if (v != std::floor(v) || std::abs(v) > 1e9) {
        in.error(where, std::string("the property \"") + name + "\" is not a whole number");
        return fallback;
    }
    return int(v);
}

bool boolProperty(const Json& o, const char* name, bool fallback, const JsonRead& in, const std::string& where) {
    const Json* v = property(o, name);
    if (!v) return fallback;
    // Only a JSON boolean counts: 0, 1 or "true" are reported and give the fallback.
    if (!v->is_boolean()) {
        in.error(where, std::string("the property \"") + name + "\" is not true or false");
        return fallback;
    }
    return v->get<bool>();
}

// The outline an object describes by itself. Kind None means that it has no outline, as with text
// boxes, tile objects and objects without a size.
struct Geometry {
    enum class Kind { None, Point, Rect, Ellipse, Polygon, Polyline } kind = Kind::None;
    std::vector<Point> points;  // relative to the object's origin, before its rotation
};

// The tests run from the explicit marks to the implicit one: Tiled gives a rectangle no mark of
// its own, so it can only be told by the absence of the others.
Geometry readGeometry(const Json& o, const JsonRead& in, const std::string& where) {
    Geometry g;
    auto readList = [&](const Json& list) {
        for (const auto& p : list) {
            if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() || !p["y"].is_number()) {
                in.error(where, "a point needs x and y");
                // Only the faulty point is dropped; the rest still form the outline, joined across
                // the gap.
                continue;
            }
            g.points.push_back({p["x"].get<double>(), p["y"].get<double>()});
        }
    };
    double w = in.number(o, "width", 0, where), h = in.number(o, "height", 0, where);
    if (w < 0 || h < 0) {
        in.error(where, "the size " + Json(w).dump() + " x " + Json(h).dump() + " is negative; read as 0");
        w = std::max(0.0, w);
        h = std::max(0.0, h);
    }
    if (const auto poly = o.find("polygon"); poly != o.end() && poly->is_array()) {
        g.kind = Geometry::Kind::Polygon;
        readList(*poly);
    } else if (const auto line = o.find("polyline"); line != o.end() && line->is_array()) {
        g.kind = Geometry::Kind::Polyline;
        readList(*line);
    } else if (boolField(o, "point")) {
        g.kind = Geometry::Kind::Point;
        g.points = {{0, 0}};
    } else if (boolField(o, "ellipse")) {
        g.kind = Geometry::Kind::Ellipse;
        // The ellipse is inscribed in the object's box as 24 points, starting at its right end.
        // For a box of 100 x 40, i = 0 gives (100, 20) and i = 6, a quarter turn, gives (50, 40).
        constexpr int kPieces = 24;
        for (int i = 0; i < kPieces; ++i) {
            const double a = 2 * M_PI * i / kPieces;
            g.points.push_back({w / 2 + w / 2 * std::cos(a), h / 2 + h / 2 * std::sin(a)});
        }
    } else if (w > 0 && h > 0 && !o.contains("text") && !o.contains("gid")) {
        g.kind = Geometry::Kind::Rect;
        g.points = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    }
    return g;
}

// None also maps to Loop, which has no effect, since object() adds no outline for it.
OutlineKind defaultKind(Geometry::Kind k) {
    return k == Geometry::Kind::Polyline || k == Geometry::Kind::Point ? OutlineKind::Points : OutlineKind::Loop;
}

// On an unknown word `out` is left alone, so the caller keeps the kind it derived from the
// geometry.
bool readOutlineKind(const std::string& s, OutlineKind& out) {
    if (s == "loop") out = OutlineKind::Loop;
    else if (s == "polygons") out = OutlineKind::Polygons;
    else if (s == "points") out = OutlineKind::Points;
    else return false;
    return true;
}

// A vector picture of an object's own geometry, filled and stroked as its
// properties say; without either it draws nothing but keeps its bounds.
VectorShapePtr shapeOf(const Json& o, const Geometry& g, const JsonRead& in, const std::string& where) {
    auto shape = std::make_shared<VectorShape>();
    VectorPath p;
    // The first point starts the path and each later one draws a line to it.
    for (std::size_t i = 0; i < g.points.size(); ++i)
        p.steps.push_back({i ? PathStep::Kind::Line : PathStep::Kind::Move, {}, {}, g.points[i]});
    // All but polylines are closed back to their first point, so that a stroke covers the last
    // side too.
    if (g.kind != Geometry::Kind::Polyline && !g.points.empty())
        p.steps.push_back({PathStep::Kind::Close, {}, {}, g.points[0]});
    // A missing or unreadable colour returns before `out` is touched, so that paint stays as it
    // was by default.
    auto paint = [&](const char* colorName, const char* alphaName, Paint& out) {
        const Json* c = property(o, colorName);
        if (!c) return;
        auto col = parseColor(*c);
        if (!col) {
            in.error(where, std::string("the property \"") + colorName + "\" " + c->dump() + " is not a colour");
            return;
        }
        // The alpha property scales the colour's own alpha: 200 with a property of 0.5 gives 100.
        // Clamping the factor to 0..1 keeps the product from exceeding the colour's alpha.
        col->a = std::uint8_t(std::lround(col->a * std::clamp(numberProperty(o, alphaName, 1, in, where), 0.0, 1.0)));
        out.kind = Paint::Kind::Solid;
        out.color = *col;
    };
    // An open line has no inside, so its "fill" property is not even read.
    if (g.kind != Geometry::Kind::Polyline) paint("fill", "fillAlpha", p.fill);
    paint("stroke", "strokeAlpha", p.stroke);
    p.strokeWidth = std::max(0.0, numberProperty(o, "strokeWidth", 1, in, where));
    shape->paths.push_back(std::move(p));
    shape->finish();
    return shape;
}

// The state of one pass over a map. layers() must run to its end before resolvePending(), which
// relies on a complete `placed`. The first four fields are set by position in mapFromJson, so
// their order matters, and the two references must outlive the reader.
struct Reader {
    const JsonRead& in;
    std::string mapDir;
    std::string assetsDir;
    MapDef& map;
    // Objects of data layers, resolved once every child is known.
    struct Pending {
        std::string name;
        int group;
        OutlineKind kind;
        // Already turned and moved into level coordinates, layer offsets included.
        std::vector<Point> levelPoints;
        // "child", "level" or empty for automatic. Another word is reported but stored all the
        // same, and resolvePending then treats it as "level".
        std::string space;
        std::string where;
    };
    std::vector<Pending> pending;
    // A child's frame without its scale, since outlines are not scaled with their child.
    struct Placed {
        double x, y, rotation;
    };
    // Frames by instance name. Among objects of the same name the first one's frame is kept; an
    // image layer overwrites what is there.
    std::map<std::string, Placed> placed;
    // Keeps the message about tile layers to one per map.
    bool reportedTiles = false;

    // Adds one piece to the outlines of a name. Pieces from data layers are added last, so within
    // a group they follow those of ordinary layers.
    void addOutline(const std::string& name, int group, OutlineKind kind, std::vector<Point> pts, const std::string& where) {
        // Returning before the lookup keeps a name without usable points from appearing among the
        // outlines at all.
        if (pts.empty()) return;
        auto& list = map.outlines[name];
        // Groups in rising order; pieces of one group in map order.
        std::size_t i = 0;
        // Stops at the first group not below the new one. With groups 0 and 2 present, a piece of
        // group 1 stops at index 1 and is inserted there, giving 0, 1, 2; another piece of group 1
        // then joins that outline.
        for (; i < groups[name].size(); ++i)
            if (groups[name][i] >= group) break;
        if (i < groups[name].size() && groups[name][i] == group) {
            Outline& o = list[i];
            // The piece is still added; only its own kind is lost.
            if (o.kind != kind) in.error(where, "the outline \"" + name + "\" mixes kinds in one group; kept as the first");
            o.pieces.push_back(std::move(pts));
            return;
        }
        // Both lists get the new entry at the same index, because the search above finds an
        // outline by the position of its group number.
        groups[name].insert(groups[name].begin() + long(i), group);
        list.insert(list.begin() + long(i), Outline{kind, {std::move(pts)}});
    }
    // For each name the group numbers in rising order, entry for entry parallel to
    // map.outlines[name].
    std::map<std::string, std::vector<int>> groups;

    // Turns a path relative to the map's folder into one relative to the assets folder: from
    // assets/levels, "../art/sky.png" becomes "art/sky.png". An empty result means the picture was
    // refused and already reported.
    std::string resolveImage(const std::string& image, const std::string& where) {
        std::error_code ec;
        // Both paths are made canonical first, so ".." steps and symbolic links are resolved
        // before the prefixes are compared. The weak form also accepts a file that does not exist.
        const fs::path full = fs::weakly_canonical(fs::path(mapDir) / image, ec);
        const fs::path root = fs::weakly_canonical(fs::path(assetsDir), ec);
        // The closing slash makes the prefix test stop at a folder boundary; without it a sibling
        // such as "assets2" would pass as lying inside "assets".
        const std::string f = full.string(), r = root.string() + "/";
        if (image.empty() || ec || f.compare(0, r.size(), r) != 0) {
            in.error(where, "the image \"" + image + "\" lies outside the assets folder; left out");
            return {};
        }
        return f.substr(r.size());
    }

    void layers(const Json& list, double ox, double oy, const std::string& where) {
        if (!list.is_array()) {
            in.error(where, "\"layers\" is not a list");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) layer(list[i], ox, oy);
    }

    // The offsets come by value, so what a layer adds reaches its own content but not its
    // siblings. A layer offset by 5 inside a group offset by 10 places its objects 15 further on.
    void layer(const Json& l, double ox, double oy) {
        const std::string name = in.text(l, "name", "", "a layer");
        const std::string where = "layer \"" + name + "\"";
        const std::string type = in.text(l, "type", "", where);
        ox += in.number(l, "offsetx", 0, where);
        oy += in.number(l, "offsety", 0, where);
        if (type == "group") {
            if (const auto sub = l.find("layers"); sub != l.end()) layers(*sub, ox, oy, where);
        } else if (type == "objectgroup") {
            // A custom property of the layer, not a Tiled field: its objects then only supply
            // outlines and create no children.
            const bool data = boolProperty(l, "data", false, in, where);
            const Json* objects = in.array(l, "objects", where);
            if (!objects) return;
            for (std::size_t k = 0; k < objects->size(); ++k) object((*objects)[k], ox, oy, data, where);
        } else if (type == "imagelayer") {
            const std::string image = resolveImage(in.text(l, "image", "", where), where);
            // resolveImage has already reported the reason.
            if (image.empty()) return;
            MapDef::Child c;
            c.wrapped = true;
            c.item.kind = ItemDef::Kind::Image;
            c.item.image = image;
            c.item.name = name;
            c.item.x = ox;
            c.item.y = oy;
            c.item.alpha = std::clamp(numberProperty(l, "alpha", 1, in, where), 0.0, 1.0);
            // Lets an outline of a data layer take this picture's frame by the layer's name.
            placed[name] = {ox, oy, 0};
            map.children.push_back(std::move(c));
        } else if (type == "tilelayer") {
            if (!reportedTiles) in.error(where, "tile layers are not used by the game; left out");
            reportedTiles = true;
        } else {
            in.error(where, "unknown layer type \"" + type + "\"; left out");
        }
    }

    // Handles one object of an object layer: in a data layer it ends up in `pending`, otherwise in
    // map.children, with its frame in `placed` if it is the first of its name.
    void object(const Json& o, double ox, double oy, bool data, const std::string& layerWhere) {
        if (!o.is_object()) {
            in.error(layerWhere, "an object is not an object");
            return;
        }
        const std::string name = in.text(o, "name", "", layerWhere);
        const std::string where = layerWhere + " object " + idOf(o) +
                                  (name.empty() ? "" : " \"" + name + "\"");
        const double x = in.number(o, "x", 0, where) + ox, y = in.number(o, "y", 0, where) + oy;
        const double rotation = in.number(o, "rotation", 0, where);
        const Geometry g = readGeometry(o, in, where);
        // The geometry suggests a kind, and the "outline" property may override it. An unknown
        // word is reported and leaves the suggestion in force.
        OutlineKind kind = defaultKind(g.kind);
        const std::string kindText = textProperty(o, "outline", "", in, where);
        const bool noOutline = kindText == "none";
        if (!kindText.empty() && !noOutline && !readOutlineKind(kindText, kind))
            in.error(where, "the outline kind \"" + kindText + "\" is not loop, polygons, points or none");
        const int group = integerProperty(o, "group", 0, in, where);

        if (data) {
            if (name.empty()) {
                in.error(where, "an outline of the level data needs a name; left out");
                return;
            }
            if (g.kind == Geometry::Kind::None) {
                in.error(where, "an outline of the level data needs points, a polygon or a rectangle; left out");
                return;
            }
            // The points are relative to the object's origin, so they are turned about it and then
            // moved to its place in the level.
            const Matrix m = Matrix::compose(x, y, rotation, 1, 1);
            std::vector<Point> pts;
            for (const Point& p : g.points) pts.push_back(m.apply(p));
            const std::string space = textProperty(o, "space", "", in, where);
            if (!space.empty() && space != "child" && space != "level")
                in.error(where, "the space \"" + space + "\" is not child or level");
            // Whether a child of this name exists cannot be told yet, as its layer may still be to
            // come.
            pending.push_back({name, group, kind, std::move(pts), space, where});
            return;
        }
        if (o.contains("gid")) {
            in.error(where, "tile objects are not used by the game; left out");
            return;
        }

        MapDef::Child c;
        ItemDef& item = c.item;
        // The "symbol" property goes first, then Tiled's own type field, which may be stored as
        // "type" or "class". Any of them makes the object a symbol instance, even if it also holds
        // text or a shape.
        std::string symbol = textProperty(o, "symbol", "", in, where);
        if (symbol.empty()) symbol = stringField(o, "type");
        if (symbol.empty()) symbol = stringField(o, "class");
        if (!symbol.empty()) {
            item.kind = ItemDef::Kind::Symbol;
            // A bare name is taken from the map's package: with package "forest", "Tree" becomes
            // "forest/Tree", while "city/Tree" stays as it is. Without a package the bare name is
            // kept.
            item.symbol = symbol.find('/') == std::string::npos && !map.package.empty() ? map.package + "/" + symbol : symbol;
        } else if (const auto t = o.find("text"); t != o.end() && t->is_object()) {
            auto def = std::make_shared<TextDef>();
            def->text = in.text(*t, "text", "", where);
            def->size = in.number(*t, "pixelsize", 16, where);
            def->bold = in.flag(*t, "bold", false, where);
            def->wordWrap = in.flag(*t, "wrap", false, where);
            if (const auto col = t->find("color"); col != t->end()) {
                if (auto cc = parseColor(*col)) def->color = cc->rgb();
                else in.error(where, "the text colour " + col->dump() + " is not a colour");
            }
            const std::string h = in.text(*t, "halign", "left", where);
            // Any alignment other than center and right reads as left.
            def->align = h == "center" ? TextField::Align::Center : h == "right" ? TextField::Align::Right : TextField::Align::Left;
            def->width = 100;
            def->height = 20;
            in.pictureSize(o, def->width, def->height, where);
            item.kind = ItemDef::Kind::Text;
            item.text = def;
        } else {
            // A shape of the map itself: land drawn from its outline, a frame, a marker.
            c.wrapped = true;
            item.kind = ItemDef::Kind::Shape;
            // A point or an object without geometry has nothing to draw, yet it still becomes a
            // child, so its name and place can be looked up.
            item.shape = g.kind == Geometry::Kind::None || g.kind == Geometry::Kind::Point
                             ? std::make_shared<VectorShape>()
                             : shapeOf(o, g, in, where);
        }
        item.name = name;
        item.x = x;
        item.y = y;
        item.rotation = rotation;
        // "scale" is the fallback for both axes: scale 2 with scaleX 3 gives 3 across and 2 down.
        const double scale = numberProperty(o, "scale", 1, in, where);
        item.scaleX = numberProperty(o, "scaleX", scale, in, where);
        item.scaleY = numberProperty(o, "scaleY", scale, in, where);
        item.alpha = std::clamp(numberProperty(o, "alpha", 1, in, where), 0.0, 1.0);
        // This reads a custom property named "visible", not the object's own field of that name.
        item.visible = boolProperty(o, "visible", true, in, where);
        if (!name.empty() && !placed.count(name)) placed[name] = {x, y, rotation};
        // The object's own points are already in its frame.
        if (!name.empty() && !noOutline && g.kind != Geometry::Kind::None && !(g.kind == Geometry::Kind::Point && !symbol.empty()))
            addOutline(name, group, kind, g.points, where);
        map.children.push_back(std::move(c));
    }

    // Gives each outline of the data layers its final frame. Without a "space" property, a child
    // of the same name decides: if there is one its frame is used, otherwise the points stay in
    // level coordinates.
    void resolvePending() {
        for (auto& p : pending) {
            const auto it = placed.find(p.name);
            const bool toChild = p.space == "child" || (p.space.empty() && it != placed.end());
            if (toChild && it == placed.end()) {
                in.error(p.where, "no child \"" + p.name + "\" to take the outline's frame from; kept in level coordinates");
            } else if (toChild) {
                // Undoes the child's position and rotation: for an unrotated child at (100, 50),
                // the level point (130, 60) becomes (30, 10). The scale is passed as 1, so a
                // scaled child does not change its outline's size.
                const Matrix inv = Matrix::compose(it->second.x, it->second.y, it->second.rotation, 1, 1).inverted();
                for (Point& q : p.levelPoints) q = inv.apply(q);
            }
            addOutline(p.name, p.group, p.kind, std::move(p.levelPoints), p.where);
        }
    }
};

} // namespace

std::shared_ptr<const MapDef> mapFromJson(const std::string& name, const std::string& fileLabel, const Json& root,
                                          const std::string& mapDir, const std::string& assetsDir) {
    auto map = std::make_shared<MapDef>();
    map->name = name;
    map->file = fileLabel;
    JsonRead in(fileLabel);
    if (!root.is_object()) {
        in.error("", "the map is not a JSON object; the level is empty");
        return map;
    }
    // Set as soon as the root is an object, so a map without layers counts as readable though it
    // is empty.
    map->readable = true;
    // Must be read before the layers, since object() puts it in front of bare symbol names.
    map->package = textProperty(root, "package", "", in, "the map");
    Reader r{in, mapDir, assetsDir, *map};
    if (const auto layers = root.find("layers"); layers != root.end()) r.layers(*layers, 0, 0, "the map");
    else in.error("", "the map has no layers; the level is empty");
    r.resolvePending();
    return map;
}

// A file that cannot be read still gives a map with its name and path, so messages can tell which
// one it was; `readable` stays false.
std::shared_ptr<const MapDef> readMap(const std::string& name, const std::string& path, const std::string& assetsDir) {
    Json root;
    std::string error;
    if (!readJsonFile(path, root, error)) {
        logError("art: the level map " + path + " " + error + "; the level is empty");
        auto map = std::make_shared<MapDef>();
        map->name = name;
        map->file = path;
        return map;
    }
    // The map's own folder goes along because its picture paths are relative to it.
    return mapFromJson(name, path, root, fs::path(path).parent_path().string(), assetsDir);
}

} // namespace px::art
