/*
 * Reads JSON art data into the definitions that display objects are later built from. readTimeline
 * goes down through layers and keyframes to readItems and readItem, which use readShape and
 * readText for inline content. The where text grows on the way down, so a message can name the
 * exact element; a faulty element is reported and then dropped or given a default, and reading
 * goes on. Order matters at the end: item keys must be assigned before spans are linked, and the
 * frame count must be final before the last keyframes get their end.
 */
#include "engine/art/ArtParse.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace px::art {

namespace {

std::optional<Color> colorWithAlpha(const Json& value, double alpha) {
    auto c = parseColor(value);
    // The alpha scales the colour's own: 128 with 0.5 gives 64. The clamp keeps the product within
    // a byte. An unreadable colour comes back empty, for the caller to report.
    if (c) c->a = std::uint8_t(std::lround(c->a * std::clamp(alpha, 0.0, 1.0)));
    return c;
}

bool readPoint(const Json& j, Point& out) {
    // Type and size are tested first, since indexing a const Json array past its end is undefined.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<double>(), j[1].get<double>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// On false, out may be partly filled; callers pass a scratch array and drop it then.
bool numbers(const Json& j, std::size_t n, double* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<double>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// Null and "none" give a default Paint without a message. The alpha is worked into the solid
// colour or into each gradient stop, so Paint needs no separate opacity.
Paint readPaint(const Json& j, double alpha, const JsonRead& in, const std::string& where, const char* what) {
    Paint p;
    if (j.is_null()) return p;
    if (j.is_string() && j.get<std::string>() == "none") return p;
    if (!j.is_object()) {
        // Anything that is not an object is tried as a colour, so a wrong type ends in the same
        // message as a misspelt colour.
        if (auto c = colorWithAlpha(j, alpha)) {
            p.kind = Paint::Kind::Solid;
            p.color = *c;
        } else {
            in.error(where, std::string("the ") + what + " " + j.dump() + " is not a colour");
        }
        return p;
    }
    double v[4];
    if (const auto it = j.find("linear"); it != j.end()) {
        if (!numbers(*it, 4, v)) {
            in.error(where, std::string("the ") + what + "'s \"linear\" needs [x1, y1, x2, y2]");
            return p;
        }
        p.kind = Paint::Kind::Linear;
        p.from = {v[0], v[1]};
        p.to = {v[2], v[3]};
    } else if (const auto r = j.find("radial"); r != j.end()) {
        if (!numbers(*r, 3, v)) {
            in.error(where, std::string("the ") + what + "'s \"radial\" needs [cx, cy, r]");
            return p;
        }
        p.kind = Paint::Kind::Radial;
        // The focus starts at the centre, which is what a gradient without "focus" keeps.
        p.center = p.focus = {v[0], v[1]};
        p.radius = std::abs(v[2]);
        if (const auto f = j.find("focus"); f != j.end() && !readPoint(*f, p.focus))
            in.error(where, std::string("the ") + what + "'s \"focus\" needs [x, y]");
    } else {
        in.error(where, std::string("the ") + what + " needs \"linear\" or \"radial\"");
        return p;
    }
    const Json* stops = in.array(j, "stops", where);
    if (stops)
        for (const auto& s : *stops) {
            GradientStop gs;
            if (!s.is_array() || s.size() < 2 || s.size() > 3 || !s[0].is_number()) {
                in.error(where, "a gradient stop needs [offset, colour] or [offset, colour, alpha]");
                continue;
            }
            const double a = s.size() == 3 && s[2].is_number() ? s[2].get<double>() : 1.0;
            // The stop's own alpha multiplies the paint's: 0.5 in the stop and 0.5 in fillAlpha
            // leave a quarter of the colour's opacity. A third element that is not a number counts
            // as 1.
            auto c = colorWithAlpha(s[1], a * alpha);
            if (!c) {
                in.error(where, "the gradient stop colour " + s[1].dump() + " is not a colour");
                continue;
            }
            gs.offset = std::clamp(s[0].get<double>(), 0.0, 1.0);
            gs.color = *c;
            p.stops.push_back(gs);
        }
    // Stable, because two stops at the same offset make a hard edge and their order in the file
    // decides which colour lies on which side.
    std::stable_sort(p.stops.begin(), p.stops.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    // Stops dropped above can leave none. The paint is then switched off, so a gradient kind comes
    // with at least one stop.
    if (p.stops.empty()) {
        in.error(where, std::string("the ") + what + " gradient has no stops");
        p.kind = Paint::Kind::None;
    }
    return p;
}

void addRect(std::vector<PathStep>& out, double x, double y, double w, double h, double r) {
    using K = PathStep::Kind;
    // At most half the shorter side, so opposite corners cannot overlap: a 100 by 40 box with
    // radius 30 gets 20. A negative radius becomes 0.
    r = std::clamp(r, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
    // Without a radius the curves would have no length, so four plain corners do.
    if (r <= 0) {
        out.push_back({K::Move, {}, {}, {x, y}});
        out.push_back({K::Line, {}, {}, {x + w, y}});
        out.push_back({K::Line, {}, {}, {x + w, y + h}});
        out.push_back({K::Line, {}, {}, {x, y + h}});
        out.push_back({K::Close, {}, {}, {x, y}});
        return;
    }
    const double k = r * 0.5523;  // the circle's cubic approximation
    // Starts just past the top left corner and goes along the top first, a line and then a corner
    // curve for each side. With r = 10 the handles reach 5.523 from the curve's ends towards the
    // corner.
    out.push_back({K::Move, {}, {}, {x + r, y}});
    out.push_back({K::Line, {}, {}, {x + w - r, y}});
    out.push_back({K::Cubic, {x + w - r + k, y}, {x + w, y + r - k}, {x + w, y + r}});
    out.push_back({K::Line, {}, {}, {x + w, y + h - r}});
    out.push_back({K::Cubic, {x + w, y + h - r + k}, {x + w - r + k, y + h}, {x + w - r, y + h}});
    out.push_back({K::Line, {}, {}, {x + r, y + h}});
    out.push_back({K::Cubic, {x + r - k, y + h}, {x, y + h - r + k}, {x, y + h - r}});
    out.push_back({K::Line, {}, {}, {x, y + r}});
    out.push_back({K::Cubic, {x, y + r - k}, {x + r - k, y}, {x + r, y}});
    out.push_back({K::Close, {}, {}, {x + r, y}});
}

void addEllipse(std::vector<PathStep>& out, double cx, double cy, double rx, double ry) {
    using K = PathStep::Kind;
    // Each quarter is one cubic whose handles are 0.5523 of the radius long, the same factor as in
    // addRect. The outline starts at cx + rx and goes to cy + ry first; a circle passes one radius
    // twice.
    const double kx = rx * 0.5523, ky = ry * 0.5523;
    out.push_back({K::Move, {}, {}, {cx + rx, cy}});
    out.push_back({K::Cubic, {cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}});
    out.push_back({K::Cubic, {cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}});
    out.push_back({K::Cubic, {cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}});
    out.push_back({K::Cubic, {cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}});
    out.push_back({K::Close, {}, {}, {cx + rx, cy}});
}

// The first key found in the order d, rect, circle, ellipse, points decides, and the others are
// not looked at. False makes readShape leave out the path.
bool readGeometry(const Json& j, const JsonRead& in, const std::string& where, std::vector<PathStep>& out) {
    double v[4];
    if (const auto d = j.find("d"); d != j.end()) {
        if (!d->is_string()) {
            in.error(where, "\"d\" is not a text");
            return false;
        }
        PathParse parsed = parseSvgPath(d->get<std::string>());
        // A parse error does not drop the path: the steps the parser still returned are used, and
        // only an empty result fails.
        if (!parsed.error.empty()) in.error(where, "path data: " + parsed.error);
        out = std::move(parsed.steps);
        return !out.empty();
    }
    if (const auto r = j.find("rect"); r != j.end()) {
        if (!numbers(*r, 4, v)) {
            in.error(where, "\"rect\" needs [x, y, width, height]");
            return false;
        }
        addRect(out, v[0], v[1], v[2], v[3], in.number(j, "radius", 0, where));
        return true;
    }
    if (const auto c = j.find("circle"); c != j.end()) {
        if (!numbers(*c, 3, v)) {
            in.error(where, "\"circle\" needs [cx, cy, r]");
            return false;
        }
        addEllipse(out, v[0], v[1], v[2], v[2]);
        return true;
    }
    if (const auto e = j.find("ellipse"); e != j.end()) {
        if (!numbers(*e, 4, v)) {
            in.error(where, "\"ellipse\" needs [cx, cy, rx, ry]");
            return false;
        }
        addEllipse(out, v[0], v[1], v[2], v[3]);
        return true;
    }
    if (const auto pts = j.find("points"); pts != j.end()) {
        if (!pts->is_array()) {
            in.error(where, "\"points\" is not a list");
            return false;
        }
        for (const auto& pj : *pts) {
            Point p;
            if (!readPoint(pj, p)) {
                in.error(where, "a point needs [x, y]");
                // One bad point drops the whole path, since leaving out a corner would draw
                // another outline.
                return false;
            }
            // The empty list marks the first point, which must be a Move; the rest are lines from
            // it.
            out.push_back({out.empty() ? PathStep::Kind::Move : PathStep::Kind::Line, {}, {}, p});
        }
        // Points are closed unless "closed" says otherwise. The Close step carries the starting
        // point, as it does in addRect and addEllipse.
        if (in.flag(j, "closed", true, where) && !out.empty()) out.push_back({PathStep::Kind::Close, {}, {}, out[0].to});
        return !out.empty();
    }
    in.error(where, "a path needs one of \"d\", \"rect\", \"circle\", \"ellipse\" or \"points\"");
    return false;
}

TextField::Font fontOf(const std::string& s, const JsonRead& in, const std::string& where) {
    if (s == "sans") return TextField::Font::Sans;
    if (s == "serif") return TextField::Font::Serif;
    if (s == "mono") return TextField::Font::Mono;
    if (s == "condensed") return TextField::Font::Condensed;
    // An unknown font is reported and drawn as sans, so the text still shows.
    in.error(where, "unknown font \"" + s + "\" (sans, serif, mono or condensed)");
    return TextField::Font::Sans;
}

} // namespace

// Looks at the path one step at a time, so "img/../x.png" is refused for its middle step while
// "a..b.png" passes. Absolute paths and backslashes are refused before that.
bool safeRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (path.compare(start, slash - start, "..") == 0) return false;
        // After the last step this becomes size + 1, which ends the loop; a path with a trailing
        // slash still gets its empty last step compared.
        start = slash + 1;
    }
    return true;
}

// Returns a shape in every case, an empty one if the list is wrong, and calls finish() on both
// ways out, so callers need no null test.
VectorShapePtr readShape(const Json& paths, const JsonRead& in, const std::string& where) {
    auto shape = std::make_shared<VectorShape>();
    if (!paths.is_array()) {
        in.error(where, "\"paths\" is not a list");
        shape->finish();
        return shape;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Json& pj = paths[i];
        const std::string at = where + " path " + std::to_string(i + 1);
        if (!pj.is_object()) {
            in.error(at, "a path is not an object");
            continue;
        }
        VectorPath p;
        // Only this path is lost; the ones after it are still read, and messages keep counting by
        // place in the list.
        if (!readGeometry(pj, in, at, p.steps)) continue;
        // Without a "fill" key the path keeps its default paint. Both alphas default to 1, and
        // fillAlpha and strokeAlpha work apart from each other.
        if (const auto f = pj.find("fill"); f != pj.end()) p.fill = readPaint(*f, in.number(pj, "fillAlpha", 1, at), in, at, "fill");
        if (const auto s = pj.find("stroke"); s != pj.end())
            p.stroke = readPaint(*s, in.number(pj, "strokeAlpha", 1, at), in, at, "stroke");
        // A negative width becomes 0.
        p.strokeWidth = std::max(0.0, in.number(pj, "strokeWidth", 1, at));
        const std::string cap = in.text(pj, "cap", "round", at), join = in.text(pj, "join", "round", at);
        // A value that matches neither name falls to round; the test below then reports it unless
        // it was "round". The join and the fill rule work the same way.
        p.cap = cap == "butt" ? VectorPath::Cap::Butt : cap == "square" ? VectorPath::Cap::Square : VectorPath::Cap::Round;
        if (cap != "butt" && cap != "square" && cap != "round") in.error(at, "unknown cap \"" + cap + "\"");
        p.join = join == "miter" ? VectorPath::Join::Miter : join == "bevel" ? VectorPath::Join::Bevel : VectorPath::Join::Round;
        if (join != "miter" && join != "bevel" && join != "round") in.error(at, "unknown join \"" + join + "\"");
        const std::string rule = in.text(pj, "fillRule", "nonzero", at);
        p.evenOdd = rule == "evenodd";
        if (rule != "evenodd" && rule != "nonzero") in.error(at, "unknown fill rule \"" + rule + "\"");
        shape->paths.push_back(std::move(p));
    }
    shape->finish();
    return shape;
}

// Gives a TextDef with default values when the JSON is not an object, so the item still becomes a
// text field.
std::shared_ptr<const TextDef> readText(const Json& j, const JsonRead& in, const std::string& where) {
    auto t = std::make_shared<TextDef>();
    if (!j.is_object()) {
        in.error(where, "\"text\" is not an object");
        return t;
    }
    t->text = in.text(j, "text", "", where);
    t->font = fontOf(in.text(j, "font", "sans", where), in, where);
    t->size = in.number(j, "size", 12, where);
    t->bold = in.flag(j, "bold", false, where);
    if (const auto c = j.find("color"); c != j.end()) {
        // Only the rgb part is kept, so an alpha in the colour has no effect; a text is faded
        // through its item's "alpha".
        if (auto col = parseColor(*c)) t->color = col->rgb();
        else in.error(where, "the text colour " + c->dump() + " is not a colour");
    }
    const std::string align = in.text(j, "align", "left", where);
    t->align = align == "center" ? TextField::Align::Center : align == "right" ? TextField::Align::Right : TextField::Align::Left;
    if (align != "left" && align != "center" && align != "right") in.error(where, "unknown alignment \"" + align + "\"");
    const std::string as = in.text(j, "autoSize", "none", where);
    t->autoSize = as == "left"     ? TextField::AutoSize::Left
                  : as == "center" ? TextField::AutoSize::Center
                  : as == "right"  ? TextField::AutoSize::Right
                                   : TextField::AutoSize::None;
    if (as != "none" && as != "left" && as != "center" && as != "right") in.error(where, "unknown autoSize \"" + as + "\"");
    t->wordWrap = in.flag(j, "wordWrap", false, where);
    // The box size is set before pictureSize, which may replace it with the one from the JSON.
    t->width = 100;
    t->height = 20;
    in.pictureSize(j, t->width, t->height, where);
    return t;
}

// False means the item must be dropped: out may already be partly filled by then.
bool readItem(const Json& j, const JsonRead& in, const std::string& where, ItemDef& out) {
    if (!j.is_object()) {
        in.error(where, "an item is not an object");
        return false;
    }
    // Counts which content keys are present. Without the count an item with two of them would
    // quietly become the later one in this order.
    int kinds = 0;
    if (const auto s = j.find("symbol"); s != j.end()) {
        ++kinds;
        out.kind = ItemDef::Kind::Symbol;
        out.symbol = in.text(j, "symbol", "", where);
    }
    if (const auto p = j.find("paths"); p != j.end()) {
        ++kinds;
        out.kind = ItemDef::Kind::Shape;
        out.shape = readShape(*p, in, where);
    }
    if (const auto t = j.find("text"); t != j.end()) {
        ++kinds;
        out.kind = ItemDef::Kind::Text;
        out.text = readText(*t, in, where);
    }
    if (const auto i = j.find("image"); i != j.end()) {
        ++kinds;
        out.kind = ItemDef::Kind::Image;
        out.image = in.text(j, "image", "", where);
        // Tested on the path as written, before the image base is put in front of it.
        if (!safeRelativePath(out.image)) {
            in.error(where, "the image \"" + out.image + "\" is not a path below the art folder");
            return false;
        }
        out.image = in.imageBase() + out.image;
    }
    if (kinds != 1) {
        in.error(where, kinds ? "an item has more than one of \"symbol\", \"paths\", \"text\" and \"image\""
                              : "an item needs one of \"symbol\", \"paths\", \"text\" or \"image\"");
        return false;
    }
    if (out.kind == ItemDef::Kind::Symbol && out.symbol.empty()) {
        in.error(where, "an item's \"symbol\" is empty");
        return false;
    }
    out.name = in.text(j, "name", "", where);
    // May stay empty here; assignKeys then finds a key once the whole keyframe is read.
    out.key = in.text(j, "id", "", where);
    out.x = in.number(j, "x", 0, where);
    out.y = in.number(j, "y", 0, where);
    out.rotation = in.number(j, "rotation", 0, where);
    // "scale" is the default for both axes: scale 2 with scaleX 3 gives 3 across and 2 down.
    const double scale = in.number(j, "scale", 1, where);
    out.scaleX = in.number(j, "scaleX", scale, where);
    out.scaleY = in.number(j, "scaleY", scale, where);
    // Clamped here, so mixing two item alphas in a tween stays within 0..1 as well.
    out.alpha = std::clamp(in.number(j, "alpha", 1, where), 0.0, 1.0);
    out.visible = in.flag(j, "visible", true, where);
    return true;
}

namespace {

bool readAction(const Json& a, const JsonRead& in, const std::string& where, FrameAction& out) {
    if (a.is_string()) {
        const std::string s = a.get<std::string>();
        if (s == "stop") out.kind = FrameAction::Kind::Stop;
        else if (s == "play") out.kind = FrameAction::Kind::Play;
        else {
            in.error(where, "unknown action \"" + s + "\"");
            return false;
        }
        return true;
    }
    // Exactly one member, so begin() is valid and there is no question which go-to is meant.
    if (a.is_object() && a.size() == 1) {
        const auto first = a.begin();
        const std::string key = first.key();
        const Json& value = first.value();
        if (key == "gotoAndStop") out.kind = FrameAction::Kind::GotoAndStop;
        else if (key == "gotoAndPlay") out.kind = FrameAction::Kind::GotoAndPlay;
        else {
            in.error(where, "unknown action \"" + key + "\"");
            return false;
        }
        // The range is tested as long long before the cast, so a huge number cannot wrap into a
        // valid int.
        if (value.is_number_integer() && value.get<long long>() >= 1 && value.get<long long>() < 1000000) {
            out.frame = int(value.get<long long>());
        } else if (value.is_string() && !value.get<std::string>().empty()) {
            // The label is stored as text; the clip looks it up when the action runs. Just one of
            // frame and label is set, and runFrameActions tells them apart by the empty label.
            out.label = value.get<std::string>();
        } else {
            in.error(where, "a go-to needs a frame number or a label");
            return false;
        }
        return true;
    }
    in.error(where, "an action is \"stop\", \"play\", {\"gotoAndStop\": frame or label} or {\"gotoAndPlay\": ...}");
    return false;
}

// Items with the same identity on neighbouring keyframes of a layer are one
// instance; a keyframe without it ends the instance.
void linkSpans(LayerDef& layer) {
    for (std::size_t k = 0; k < layer.keys.size(); ++k) {
        KeyframeDef& key = layer.keys[k];
        // Each item first counts as new on its own keyframe; spanStart runs parallel to items and
        // must keep the same length.
        key.spanStart.assign(key.items.size(), key.frame);
        if (k == 0) continue;
        const KeyframeDef& prev = layer.keys[k - 1];
        for (std::size_t i = 0; i < key.items.size(); ++i) {
            const ItemDef& item = key.items[i];
            if (item.kind != ItemDef::Kind::Symbol) continue;  // inline content is new on every keyframe
            // The previous keyframe is already linked, so its start carries on: the same ball on
            // keys 1, 5 and 9 starts at 1 on all three. Missing on key 5, it starts at 9 on key 9.
            // The symbol must match too, as another symbol under the same key needs a new
            // instance.
            for (std::size_t j = 0; j < prev.items.size(); ++j)
                if (prev.items[j].key == item.key && prev.items[j].kind == ItemDef::Kind::Symbol &&
                    prev.items[j].symbol == item.symbol) {
                    key.spanStart[i] = prev.spanStart[j];
                    break;
                }
        }
    }
}

void assignKeys(std::vector<ItemDef>& items) {
    std::set<std::string> used;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemDef& it = items[i];
        // The id goes first, then the name, then the symbol, and at last the place among the
        // accepted items. Keys tie an item to its partner on the next keyframe, for tweens and for
        // spans.
        std::string key = !it.key.empty()                      ? it.key
                          : !it.name.empty()                   ? it.name
                          : it.kind == ItemDef::Kind::Symbol   ? "symbol:" + it.symbol
                                                               : "#" + std::to_string(i);
        std::string unique = key;
        // Two unnamed Coin symbols become "symbol:Coin" and "symbol:Coin#2", so they pair up
        // across keyframes by order. Giving them ids keeps the pairs right when the order changes.
        for (int n = 2; used.count(unique); ++n) unique = key + "#" + std::to_string(n);
        used.insert(unique);
        it.key = unique;
    }
}

std::vector<ItemDef> readItems(const Json& list, const JsonRead& in, const std::string& where) {
    std::vector<ItemDef> out;
    if (!list.is_array()) {
        in.error(where, "\"items\" is not a list");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        ItemDef item;
        // A rejected item is left out but still counts in the message numbers, which follow the
        // list in the file.
        if (readItem(list[i], in, where + " item " + std::to_string(i + 1), item)) out.push_back(std::move(item));
    }
    assignKeys(out);
    return out;
}

} // namespace

void readTimeline(const Json& s, const JsonRead& in, const std::string& where, TimelineDef& out) {
    // "frames" is a lower limit: keyframes, labels and actions further on raise it, so 10 frames
    // with a key at 25 make 25.
    int total = std::max(1, in.integer(s, "frames", 1, where));
    if (const Json* layers = in.array(s, "layers", where)) {
        for (std::size_t l = 0; l < layers->size(); ++l) {
            const Json& lj = (*layers)[l];
            const std::string lw = where + " layer " + std::to_string(l + 1);
            LayerDef layer;
            layer.name = in.text(lj, "name", "", lw);
            const Json* keys = in.array(lj, "keys", lw);
            if (!keys) {
                in.error(lw, "a layer needs \"keys\"");
                // The layer is not stored, so the layers after it move down one index, and with it
                // their depth.
                continue;
            }
            for (std::size_t k = 0; k < keys->size(); ++k) {
                const Json& kj = (*keys)[k];
                KeyframeDef key;
                // The default 0 makes a missing "frame" fail the test below.
                key.frame = in.integer(kj, "frame", 0, lw + " key " + std::to_string(k + 1));
                const std::string kw = lw + " frame " + std::to_string(key.frame);
                if (key.frame < 1 || key.frame >= 1000000) {
                    in.error(lw + " key " + std::to_string(k + 1), "a keyframe needs a \"frame\" from 1");
                    continue;
                }
                // Equal frames are refused as well. framePlacements searches the keys by halving,
                // which needs them sorted, and the ends set below need each key to start after the
                // one before.
                if (!layer.keys.empty() && layer.keys.back().frame >= key.frame) {
                    in.error(kw, "keyframes must come in rising frame order");
                    continue;
                }
                if (const auto items = kj.find("items"); items != kj.end()) key.items = readItems(*items, in, kw);
                const auto tw = kj.find("tween");
                // A tween is true or "linear"; any other text or type is reported and leaves the
                // keyframe still.
                key.tween = tw != kj.end() && ((tw->is_boolean() && tw->get<bool>()) || (tw->is_string() && tw->get<std::string>() == "linear"));
                if (tw != kj.end() && !tw->is_boolean() && !(tw->is_string() && tw->get<std::string>() == "linear"))
                    in.error(kw, "\"tween\" is true, false or \"linear\"");
                // eased weighs its curve by the size of this value, and beyond 1 the straight part
                // would turn negative.
                key.ease = std::clamp(in.number(kj, "ease", 0, kw), -1.0, 1.0);
                total = std::max(total, key.frame);
                layer.keys.push_back(std::move(key));
            }
            out.layers.push_back(std::move(layer));
        }
    } else if (const auto items = s.find("items"); items != s.end()) {
        // A still clip: one layer, one keyframe.
        LayerDef layer;
        KeyframeDef key;
        key.items = readItems(*items, in, where);
        layer.keys.push_back(std::move(key));
        out.layers.push_back(std::move(layer));
    }
    if (const Json* labels = in.object(s, "labels", where)) {
        for (const auto& [name, f] : labels->items()) {
            if (!f.is_number_integer() || f.get<long long>() < 1 || f.get<long long>() >= 1000000) {
                in.error(where, "the label \"" + name + "\" needs a frame number from 1");
                continue;
            }
            out.labels.push_back({int(f.get<long long>()), name});
            total = std::max(total, int(f.get<long long>()));
        }
        // The object's members need not come in frame order. Stable, so labels on the same frame
        // keep the order they were read in.
        std::stable_sort(out.labels.begin(), out.labels.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    }
    if (const Json* actions = in.object(s, "actions", where)) {
        for (const auto& [frameText, a] : actions->items()) {
            char* end = nullptr;
            const long f = std::strtol(frameText.c_str(), &end, 10);
            // The whole key must be a number: "12a" stops at the a, an empty key gives 0, and a
            // number too large for long comes back as its limit and fails the upper bound.
            if (!end || *end || f < 1 || f >= 1000000) {
                in.error(where, "the action key \"" + frameText + "\" is not a frame number");
                continue;
            }
            FrameAction act;
            if (readAction(a, in, where + " action at frame " + frameText, act)) {
                // "5" and "05" mean the same frame, and the one read later replaces the other. A
                // rejected action does not lengthen the timeline.
                out.actions[int(f)] = act;
                total = std::max(total, int(f));
            }
        }
    }
    // Only now is the count final, since a label or action can lie beyond the last keyframe.
    out.totalFrames = total;
    for (auto& layer : out.layers) {
        // A keyframe holds until the frame before the next one, and the last until the end: keys
        // at 1 and 10 in 24 frames end at 9 and 24.
        for (std::size_t k = 0; k < layer.keys.size(); ++k)
            layer.keys[k].end = k + 1 < layer.keys.size() ? layer.keys[k + 1].frame - 1 : total;
        linkSpans(layer);
    }
}

} // namespace px::art
