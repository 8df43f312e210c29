"""The game's art toolkit: palette, shapes, gradients, timelines, buttons,
panels, text and level-kit pieces, written as symbol-package JSON
(docs/art-format.md) in the house style (docs/art-style.md).

Python 3 standard library only. Every helper answers plain dicts and lists
that go straight into a package, so anything the helpers lack can be written
by hand next to them.

    import artkit as k
    pkg = k.Package("c4")
    pkg.shape("dot", k.circle(0, 0, 5, fill=k.HERO.base, stroke=k.HERO.dark, width=3))
    clip = k.Clip()
    clip.label("base", 1).stop(1)
    clip.layer("body").key(1, k.use("dot"))
    pkg.add("Dotty", clip)
    pkg.write("assets/art")          # usually make_art.py does this
"""

import json
import math
import os

# ---------------------------------------------------------------------------
# Numbers and colours


def num(v):
    """A coordinate as written: two decimals, whole numbers without a point."""
    v = round(float(v), 2)
    if v == int(v):
        return int(v)
    return v


def nums(seq):
    return [num(v) for v in seq]


class Tone:
    """Three tones of one colour: light (lit top), base (body), dark (outline)."""

    def __init__(self, light, base, dark):
        self.light, self.base, self.dark = light, base, dark

    def __repr__(self):
        return "Tone(%s, %s, %s)" % (self.light, self.base, self.dark)


def mix(a, b, t):
    """The colour t of the way from a to b (both "#rrggbb")."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def tiled(colour, alpha=1.0):
    """A colour as Tiled writes it: "#aarrggbb"."""
    return "#%02x%s" % (round(alpha * 255), colour[1:])


# Shared palette (docs/art-style.md, Palette).
INK = "#2b2233"
WHITE = "#ffffff"
EYE = Tone("#ffffff", "#f4f1ea", INK)
HERO = Tone("#ff8a6b", "#e8453c", "#8c1f22")
CHEEK = "#ff9f8f"
ENEMY = Tone("#b39cf5", "#7d5fd6", "#3b2a73")
STEEL = Tone("#eef2f6", "#9aa6b6", "#454e5c")
TRIM = Tone("#ffe27a", "#f2c230", "#8a6212")
GOLD = Tone("#fff27a", "#f5b800", "#a86a00")
FLAG = HERO
POLE = Tone("#ffffff", "#d9dde3", "#4a4f59")
WOOD = Tone("#e8b279", "#c98b4e", "#6b4122")
GRAIN = "#a86c37"
WATER_TOP, WATER_MID, WATER_DEEP = "#9fe3ff", "#3aa6e0", "#1d5fa8"
WATER_LINE = "#e6f9ff"
BUBBLE = Tone("#ffffff", "#bfefff", "#ffffff")

# Chapters: sky top and bottom, land fill, inner fill, edge (cap), edge light, outline.
CHAPTERS = {
    1: dict(sky=("#7fcff5", "#d9f4ff"), fill="#a8703f", inner="#8c5a31", cap="#7cc84a",
            cap_light="#a6e26a", cap_dark="#3e6e26", outline="#5a3a22",
            far=("#a6dc8f", "#86c97a")),
    2: dict(sky=("#f3d7a8", "#d9a86c"), fill="#b5793f", inner="#9a6432", cap="#a9b4c2",
            cap_light="#dfe5ec", cap_dark="#5e6876", outline="#4a3220",
            far=("#c99563", "#8a5a33")),
    3: dict(sky=("#34445e", "#5b7696"), fill="#7d8a9c", inner="#687587", cap="#f2c230",
            cap_light="#ffe27a", cap_dark="#222a36", outline="#222a36",
            far=("#4a5d78", "#5ce1e6")),
}

# Interface.
PANEL_FILL, PANEL_TOP, PANEL_LINE = "#fff4dc", "#fffaf0", "#5a3a22"
TITLE = Tone("#e8453c", "#c33a31", "#8c1f22")
BODY_TEXT = "#3a2a1e"
BUTTONS = {
    # style: (up light, up base), (over light, over base), (down light, down base), outline
    "primary": (("#ffc247", "#f28a1e"), ("#ffd66e", "#ff9f3a"), ("#e8962e", "#cf6a12"), "#7a4210"),
    "green": (("#9fe36a", "#4fae3a"), ("#b9f08a", "#66c24f"), ("#7fcf52", "#3d952c"), "#2f6a22"),
    "locked": (("#c9c3b8", "#9d968b"), ("#c9c3b8", "#9d968b"), ("#c9c3b8", "#9d968b"), "#5e5850"),
}
HEART = Tone("#ff5a5a", "#d92b3a", "#7a1420")
BOSS_HEART = Tone("#3b3347", "#1e1a24", "#000000")
MEDALS = {"gold": GOLD, "silver": Tone("#eef2f6", "#c9d2dc", "#6f7b88"),
          "bronze": Tone("#f0b07a", "#d08a4e", "#7a4a22")}

# Outline weights.
LINE = 3          # characters, props
LINE_LAND = 4
LINE_PANEL = 4
LINE_DETAIL = 2

# ---------------------------------------------------------------------------
# Gradients


def linear(x1, y1, x2, y2, *stops):
    """A linear gradient; a stop is (offset, colour) or (offset, colour, alpha)."""
    return {"linear": nums([x1, y1, x2, y2]), "stops": [_stop(s) for s in stops]}


def radial(cx, cy, r, *stops, focus=None):
    g = {"radial": nums([cx, cy, r]), "stops": [_stop(s) for s in stops]}
    if focus is not None:
        g["focus"] = nums(focus)
    return g


def _stop(s):
    out = [num(s[0]), s[1]]
    if len(s) > 2:
        out.append(num(s[2]))
    return out


def vgrad(tone, y0, y1, light=None, base=None):
    """The house body gradient: the light tone at y0 to the base tone at y1."""
    return linear(0, y0, 0, y1, (0, light or tone.light), (1, base or tone.base))


def ball_grad(cx, cy, r, tone):
    """A sphere lit from the upper left."""
    return radial(cx - r * 0.3, cy - r * 0.4, r * 1.45,
                  (0, tone.light), (0.5, tone.base), (1, mix(tone.base, tone.dark, 0.45)),
                  focus=(cx - r * 0.45, cy - r * 0.5))


# ---------------------------------------------------------------------------
# Paths


def _paint(p, fill=None, stroke=None, width=None, fill_alpha=None, stroke_alpha=None,
           cap=None, join=None, rule=None):
    if fill is not None:
        p["fill"] = fill
    if fill_alpha is not None:
        p["fillAlpha"] = num(fill_alpha)
    if stroke is not None:
        p["stroke"] = stroke
        p["strokeWidth"] = num(LINE if width is None else width)
    if stroke_alpha is not None:
        p["strokeAlpha"] = num(stroke_alpha)
    if cap is not None:
        p["cap"] = cap
    if join is not None:
        p["join"] = join
    if rule is not None:
        p["fillRule"] = rule
    return p


def circle(cx, cy, r, **paint):
    return _paint({"circle": nums([cx, cy, r])}, **paint)


def ellipse(cx, cy, rx, ry, **paint):
    return _paint({"ellipse": nums([cx, cy, rx, ry])}, **paint)


def rect(x, y, w, h, radius=0, **paint):
    p = {"rect": nums([x, y, w, h])}
    if radius:
        p["radius"] = num(radius)
    return _paint(p, **paint)


def poly(points, closed=True, **paint):
    p = {"points": [nums(pt) for pt in points]}
    if not closed:
        p["closed"] = False
    return _paint(p, **paint)


def path(d, **paint):
    return _paint({"d": d}, **paint)


def line(points, colour, width=LINE_DETAIL, alpha=None):
    """An open stroked line through the points, round caps."""
    return poly(points, closed=False, stroke=colour, width=width, stroke_alpha=alpha)


def d_curve(x0, y0, cx, cy, x1, y1):
    """SVG data of one quadratic curve (mouths, brows, grass tufts)."""
    return "M %s %s Q %s %s %s %s" % tuple(nums([x0, y0, cx, cy, x1, y1]))


def d_rounded(points, radius):
    """SVG data of a closed polygon whose corners are rounded by quadratic curves."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        out.append(("M" if i == 0 else "L") + " %s %s" % tuple(nums(a)))
        out.append("Q %s %s %s %s" % tuple(nums([p1[0], p1[1], b[0], b[1]])))
    return " ".join(out) + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    d = min(dist, length / 2)
    return (p[0] + dx / length * d, p[1] + dy / length * d)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def d_star(cx, cy, r_out, r_in, n=5, round_by=1.6, turn=-90):
    return d_rounded(star_points(cx, cy, r_out, r_in, n, turn), round_by)


def highlight(cx, cy, rx, ry, alpha=0.55):
    """The one white highlight of a body (upper left)."""
    return ellipse(cx, cy, rx, ry, fill=WHITE, fill_alpha=alpha)


def outlined(geometry, tone, y0, y1, width=LINE, **paint):
    """A body filled with the house gradient and outlined in its dark tone.
    geometry is a path dict without paint (circle(...), poly(...), ...)."""
    p = dict(geometry)
    return _paint(p, fill=vgrad(tone, y0, y1), stroke=tone.dark, width=width, **paint)


def bounds_of(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------------------
# Items and symbols


def use(symbol, name=None, id=None, x=0, y=0, rotation=0, scale=None, sx=None, sy=None,
        alpha=None, visible=None):
    """An item showing a symbol ("Name" or "package/Name")."""
    return _item({"symbol": symbol}, name, id, x, y, rotation, scale, sx, sy, alpha, visible)


def inline(paths, name=None, x=0, y=0, rotation=0, scale=None, sx=None, sy=None, alpha=None):
    """An item showing an inline shape (new on every keyframe: give code-bound parts a symbol)."""
    return _item({"paths": list(paths)}, name, None, x, y, rotation, scale, sx, sy, alpha, None)


def text_item(field, name=None, x=0, y=0, alpha=None, visible=None):
    return _item({"text": field}, name, None, x, y, 0, None, None, None, alpha, visible)


def _item(it, name, id, x, y, rotation, scale, sx, sy, alpha, visible):
    if name:
        it["name"] = name
    if id:
        it["id"] = id
    if x:
        it["x"] = num(x)
    if y:
        it["y"] = num(y)
    if rotation:
        it["rotation"] = num(rotation)
    if scale is not None and scale != 1:
        it["scale"] = num(scale)
    if sx is not None and sx != 1:
        it["scaleX"] = num(sx)
    if sy is not None and sy != 1:
        it["scaleY"] = num(sy)
    if alpha is not None and alpha != 1:
        it["alpha"] = num(alpha)
    if visible is False:
        it["visible"] = False
    return it


def shape(*paths):
    return {"paths": list(paths)}


def still(*items, cls=None):
    s = {"items": list(items)}
    if cls:
        s["class"] = cls
    return s


class Layer:
    def __init__(self, name):
        self.name = name
        self.keys = []

    def key(self, frame, *items, tween=False, ease=None):
        """A keyframe; tween=True or "linear" moves its items towards the next keyframe's."""
        if self.keys and frame <= self.keys[-1]["frame"]:
            raise ValueError("layer %s: keyframe %d after %d" % (self.name, frame, self.keys[-1]["frame"]))
        k = {"frame": frame}
        if items:
            k["items"] = [dict(i) for i in items]
        if tween:
            k["tween"] = tween
            if ease:
                k["ease"] = num(ease)
        self.keys.append(k)
        return self

    def empty(self, frame):
        return self.key(frame)

    def last_frame(self):
        return self.keys[-1]["frame"] if self.keys else 0

    def to_json(self):
        return {"name": self.name, "keys": self.keys}


class Clip:
    """A timeline clip: labels, actions and layers (bottom layer first)."""

    def __init__(self, frames=None, cls=None, base=None):
        self.frames = frames
        self.cls, self.base = cls, base
        self.labels, self.actions, self.layers = {}, {}, []

    def label(self, name, frame):
        if name in self.labels:
            raise ValueError("label %s twice" % name)
        self.labels[name] = frame
        return self

    def action(self, frame, act):
        self.actions[str(frame)] = act
        return self

    def stop(self, frame):
        return self.action(frame, "stop")

    def goto_stop(self, frame, target):
        return self.action(frame, {"gotoAndStop": target})

    def goto_play(self, frame, target):
        return self.action(frame, {"gotoAndPlay": target})

    def layer(self, name):
        lay = Layer(name)
        self.layers.append(lay)
        return lay

    def to_json(self):
        last = max([l.last_frame() for l in self.layers] + list(self.labels.values()) +
                   [int(f) for f in self.actions] + [1])
        s = {}
        if self.cls:
            s["class"] = self.cls
        if self.base:
            s["base"] = self.base
        s["frames"] = max(self.frames or 0, last)
        if self.labels:
            s["labels"] = dict(sorted(self.labels.items(), key=lambda kv: kv[1]))
        if self.actions:
            s["actions"] = dict(sorted(self.actions.items(), key=lambda kv: int(kv[0])))
        s["layers"] = [l.to_json() for l in self.layers]
        return s


class Poser:
    """Poses of a character clip, one call per keyframe, over named layers.

    Each pose names what some layers show (a symbol name, an item from use(),
    a list of items, or None for nothing); layers it does not name keep
    showing what they showed. The pose's body transform (x, y, sx, sy, rot)
    moves every layer listed in `bound` together, so a squash or a shake
    carries the face with the body. Every pose writes a keyframe on every
    layer, so an item that stays keeps its instance (same id and symbol)."""

    def __init__(self, clip, layers, bound=None):
        self.clip = clip
        self.layers = {n: clip.layer(n) for n in layers}
        self.order = list(layers)
        self.bound = set(bound if bound is not None else layers)
        self.state = {n: None for n in layers}

    def pose(self, frame, tween=False, ease=None, x=0, y=0, sx=1, sy=1, rot=0, **show):
        for n, v in show.items():
            if n not in self.layers:
                raise KeyError("no layer %s" % n)
            self.state[n] = v
        for n in self.order:
            items = self._items(self.state[n])
            if n in self.bound:
                items = [self._moved(i, x, y, sx, sy, rot) for i in items]
            self.layers[n].key(frame, *items, tween=tween, ease=ease)
        return self

    @staticmethod
    def _items(v):
        if v is None:
            return []
        if isinstance(v, str):
            return [use(v, id=v)]
        if isinstance(v, dict):
            return [v]
        return list(v)

    @staticmethod
    def _moved(it, x, y, sx, sy, rot):
        it = dict(it)
        ix, iy = it.get("x", 0), it.get("y", 0)
        a = math.radians(rot)
        px, py = ix * sx, iy * sy
        it["x"] = num(x + px * math.cos(a) - py * math.sin(a))
        it["y"] = num(y + px * math.sin(a) + py * math.cos(a))
        s = it.pop("scale", 1)
        isx, isy = it.pop("scaleX", s), it.pop("scaleY", s)
        if isx * sx != 1:
            it["scaleX"] = num(isx * sx)
        if isy * sy != 1:
            it["scaleY"] = num(isy * sy)
        r = it.get("rotation", 0) + rot
        it.pop("rotation", None)
        if r:
            it["rotation"] = num(r)
        for k in ("x", "y"):
            if it[k] == 0:
                del it[k]
        return it


# ---------------------------------------------------------------------------
# Text


def text(txt, size=22, bold=True, color=WHITE, align="center", width=200, height=None,
         font="sans", auto=None, wrap=False):
    """A text field (for a symbol's "text" or an item's)."""
    f = {"text": txt, "size": num(size), "color": color, "align": align,
         "width": num(width), "height": num(height if height is not None else round(size * 1.35))}
    if bold:
        f["bold"] = True
    if font != "sans":
        f["font"] = font
    if auto:
        f["autoSize"] = auto
    if wrap:
        f["wordWrap"] = True
    return f


def shadow_text(txt, x, y, size=22, width=200, color=WHITE, shadow=INK, name=None, shadow_alpha=0.85, **kw):
    """A title or button label: the text over its shadow (ink, or a button's outline
    colour) 2 px below. (x, y) is the text box's top-left corner. The named item is
    the text itself; the shadow is an inline text (code that changes the text must
    change both, or use BmpText)."""
    h = kw.pop("height", None)
    sh = text_item(text(txt, size=size, width=width, height=h, color=shadow, **kw), x=x, y=y + 2)
    if shadow_alpha != 1:
        sh["alpha"] = num(shadow_alpha)
    fg = text_item(text(txt, size=size, width=width, height=h, color=color, **kw), name=name, x=x, y=y)
    return [sh, fg]


# ---------------------------------------------------------------------------
# Buttons, panels, icons


def button_face(w, h, style="primary", state="up", radius=None):
    """The paths of a pill button face centred on (0, 0)."""
    up, over, down, outline = BUTTONS[style]
    colours = {"up": up, "over": over, "down": down}[state]
    r = h / 2 if radius is None else radius
    dy = 2 if state == "down" else 0
    x0, y0 = -w / 2, -h / 2 + dy
    out = []
    if state != "down":
        out.append(rect(x0, y0 + 4, w, h, r, fill=outline, fill_alpha=0.6))
    out.append(rect(x0, y0, w, h, r, fill=linear(0, y0, 0, y0 + h, (0, colours[0]), (1, colours[1])),
                    stroke=outline, width=LINE))
    out.append(rect(x0 + r * 0.5, y0 + 3, w - r, h * 0.32, h * 0.16, fill=WHITE, fill_alpha=0.35))
    return out


def add_button(pkg, name, label=None, w=180, h=44, style="primary", icon=None, size=None):
    """A SimpleButton symbol: up, over, down and hit, centred on its registration point.
    label: its text (upper case by the style); icon: paths drawn centred at (0, 0)."""
    size = size or (22 if h >= 40 else 16)
    outline = BUTTONS[style][3]
    states = {}
    for state in ("up", "over", "down"):
        dy = 2 if state == "down" else 0
        items = [inline(button_face(w, h, style, state))]
        if icon:
            items.append(inline(icon, y=dy))
        if label:
            items += shadow_text(label, -w / 2, -size * 0.68 + dy, size=size, width=w, shadow=outline, shadow_alpha=1)
        scale = 1.04 if state == "over" else None
        if scale:
            items = [dict(i, scale=scale, x=num(i.get("x", 0) * scale), y=num(i.get("y", 0) * scale))
                     for i in items]
        states[state] = items
    hit = [inline([rect(-w / 2, -h / 2, w, h + 4, h / 2, fill=INK)])]
    pkg.add(name, {"type": "button", "up": states["up"], "over": states["over"],
                   "down": states["down"], "hit": hit})
    return name


def add_round_button(pkg, name, icon, d=48, style="primary"):
    """A round icon button d px across (pause, reset, music, sound, arrows)."""
    return add_button(pkg, name, None, d, d, style, icon)


def panel(w, h, title_h=0, radius=18, x=0, y=0):
    """The paths of a panel with its top-left at (x, y): soft shadow, fill, 4 px outline
    and, when title_h > 0, the red title strip across its top."""
    out = [rect(x, y + 6, w, h, radius, fill="#000000", fill_alpha=0.25),
           rect(x, y, w, h, radius, fill=linear(0, y, 0, y + h, (0, PANEL_TOP), (0.3, PANEL_FILL), (1, PANEL_FILL)))]
    if title_h:
        out.append(path(_top_rounded(x, y, w, title_h, radius),
                        fill=linear(0, y, 0, y + title_h, (0, TITLE.light), (1, TITLE.base))))
        out.append(line([(x + 2, y + title_h), (x + w - 2, y + title_h)], TITLE.dark, 3))
    out.append(rect(x, y, w, h, radius, stroke=PANEL_LINE, width=LINE_PANEL))
    return out


def _top_rounded(x, y, w, h, r):
    return ("M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s L %s %s Z" %
            tuple(nums([x, y + h, x, y + r, x, y, x + r, y, x + w - r, y, x + w, y, x + w, y + r,
                        x + w, y + h])))


def icon_play(s=1):
    return [path("M %s %s L %s %s L %s %s Z" % tuple(nums([-6 * s, -9 * s, 10 * s, 0, -6 * s, 9 * s])),
                 fill=WHITE, stroke=INK, width=LINE_DETAIL)]


def icon_pause(s=1):
    return [rect(-8 * s, -9 * s, 6 * s, 18 * s, 1.5, fill=WHITE, stroke=INK, width=LINE_DETAIL),
            rect(2 * s, -9 * s, 6 * s, 18 * s, 1.5, fill=WHITE, stroke=INK, width=LINE_DETAIL)]


def icon_reset(s=1):
    r = 8 * s
    arc = "M %s %s A %s %s 0 1 1 %s %s" % tuple(nums([r * math.cos(math.radians(-60)), r * math.sin(math.radians(-60)),
                                                     r, r, -r, 0]))
    head = [(-r - 5 * s, -1 * s), (-r + 5 * s, -1 * s), (-r, 5 * s)]
    return [path(arc, stroke=INK, width=7 * s, cap="round"), poly(head, fill=INK, stroke=INK, width=3),
            path(arc, stroke=WHITE, width=3.5 * s, cap="round"), poly(head, fill=WHITE)]


def icon_home(s=1):
    pts = [(-10 * s, -1 * s), (0, -10 * s), (10 * s, -1 * s), (7 * s, -1 * s), (7 * s, 9 * s),
           (-7 * s, 9 * s), (-7 * s, -1 * s)]
    return [poly(pts, fill=WHITE, stroke=INK, width=LINE_DETAIL)]


def icon_arrow(s=1, turn=0):
    """An arrow pointing right, turned by `turn` degrees (clockwise)."""
    pts = [(-8, -4), (1, -4), (1, -10), (10, 0), (1, 10), (1, 4), (-8, 4)]
    a = math.radians(turn)
    pts = [(s * (x * math.cos(a) - y * math.sin(a)), s * (x * math.sin(a) + y * math.cos(a))) for x, y in pts]
    return [poly(pts, fill=WHITE, stroke=INK, width=LINE_DETAIL)]


def heart_path(cx, cy, w):
    """SVG data of a heart w px wide centred on (cx, cy)."""
    s = w / 20.0
    pts = [(0, 8), (-10, -1), (-10, -6), (-5, -10), (0, -6), (5, -10), (10, -6), (10, -1)]
    p = [(cx + x * s, cy + y * s) for x, y in pts]
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" %
            tuple(nums([p[0][0], p[0][1],
                        cx - 4 * s, cy + 5 * s, cx - 10 * s, cy + 1 * s, p[2][0], p[2][1],
                        cx - 10 * s, cy - 10 * s, cx - 3 * s, cy - 11 * s, p[4][0], p[4][1],
                        cx + 3 * s, cy - 11 * s, cx + 10 * s, cy - 10 * s, p[6][0], p[6][1],
                        cx + 10 * s, cy + 1 * s, cx + 4 * s, cy + 5 * s, p[0][0], p[0][1]])))


def heart(cx, cy, w, tone=HEART):
    return [path(heart_path(cx, cy, w), fill=vgrad(tone, cy - w / 2, cy + w / 2), stroke=tone.dark, width=LINE_DETAIL),
            highlight(cx - w * 0.22, cy - w * 0.22, w * 0.12, w * 0.08, 0.6)]


# ---------------------------------------------------------------------------
# Level kit


def plank(w, h, left=None, top=None, tone=WOOD, nails=True):
    """The paths of a wooden plank w x h whose top-left corner lies at (left, top)
    relative to the registration point (the body's origin); centred by default."""
    x0 = -w / 2 if left is None else left
    y0 = -h / 2 if top is None else top
    r = min(4, h / 3, w / 3)
    out = [rect(x0, y0, w, h, r, fill=vgrad(tone, y0, y0 + h), stroke=tone.dark, width=LINE)]
    if h >= 10 and w >= 30:
        gy = y0 + h * 0.55
        seg = max(24, w / max(1, round(w / 60)))
        x = x0 + 10
        i = 0
        while x + 14 < x0 + w - 10:
            x1 = min(x + seg * 0.55, x0 + w - 10)
            yy = gy + (1.5 if i % 2 else -1.5) * (h / 15)
            out.append(line([(x, yy), (x1, yy)], GRAIN, 1.5, 0.8))
            x += seg
            i += 1
        out.append(rect(x0 + 3, y0 + 2, w - 6, max(2, h * 0.22), h * 0.11, fill=WHITE, fill_alpha=0.3))
    if nails and w >= 40 and h >= 10:
        for nx in (x0 + 6, x0 + w - 6):
            out.append(circle(nx, y0 + h / 2, 1.6, fill=tone.dark))
    return out


def crate(size=75, cut=6, tone=WOOD):
    """The paths of a crate size x size centred on its registration point, corners cut."""
    s = size / 2
    pts = [(-s + cut, -s), (s - cut, -s), (s, -s + cut), (s, s - cut), (s - cut, s),
           (-s + cut, s), (-s, s - cut), (-s, -s + cut)]
    b = size * 0.16  # board width of the frame
    out = [poly(pts, fill=vgrad(tone, -s, s), stroke=tone.dark, width=LINE)]
    # Inner panel, darker, with a diagonal brace.
    inner = s - b
    out.append(rect(-inner, -inner, 2 * inner, 2 * inner, 2, fill=linear(0, -inner, 0, inner,
                    (0, mix(tone.base, tone.dark, 0.15)), (1, mix(tone.base, tone.dark, 0.3))),
                    stroke=tone.dark, width=LINE_DETAIL))
    for k in (-0.45, 0.05, 0.5):
        y = inner * k
        out.append(line([(-inner + 4, y), (inner - 4, y)], GRAIN, 1.2, 0.5))
    brace = [(-inner, inner - b * 0.7), (-inner + b * 0.7, inner), (inner, -inner + b * 0.7), (inner - b * 0.7, -inner)]
    out.append(poly([brace[0], brace[3], (inner, -inner + b * 0.7), (-inner + b * 0.7, inner)],
                    fill=vgrad(tone, -inner, inner), stroke=tone.dark, width=LINE_DETAIL))
    # Grain on the frame boards, nails in the corners, one highlight.
    out.append(line([(-s + cut + 6, -s + b * 0.5), (s - cut - 14, -s + b * 0.5)], GRAIN, 1.2, 0.7))
    out.append(line([(-s + cut + 14, s - b * 0.5), (s - cut - 6, s - b * 0.5)], GRAIN, 1.2, 0.7))
    for cx, cy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        out.append(circle(cx * (s - b * 0.5), cy * (s - b * 0.5), 2, fill=tone.dark))
    out.append(rect(-s + cut, -s + 3, 2 * s - 2 * cut, b * 0.35, 3, fill=WHITE, fill_alpha=0.3))
    return out


def water(w, h, x0=0):
    """The paths of water w px wide from x0, its surface on y 0, h px deep.
    Nothing is drawn above the surface line (the body starts there)."""
    out = [rect(x0, 0, w, h, fill=linear(0, 0, 0, h, (0, WATER_TOP, 0.7), (0.25, WATER_MID, 0.6),
                                              (1, WATER_DEEP, 0.8)))]
    # Soft light streaks under the surface.
    x = x0 + 20
    i = 0
    while x < x0 + w - 40:
        ln = 26 + (i * 17) % 30
        y = 9 + (i * 7) % max(8, min(40, h - 14))
        out.append(line([(x, y), (x + ln, y)], WHITE, 2, 0.25))
        x += 70 + (i * 23) % 50
        i += 1
    out.append(rect(x0, 0, w, 3, fill=WATER_LINE, fill_alpha=0.9))
    out.append(rect(x0, 3, w, 3, fill=WHITE, fill_alpha=0.25))
    return out


def _signed_area(points):
    a = 0
    for i in range(len(points)):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        a += x0 * y1 - x1 * y0
    return a / 2


def top_edges(points, max_slope=1.3):
    """The runs of a closed polygon's edges that face up (walkable tops), as point lists."""
    n = len(points)
    cw = _signed_area(points) > 0  # clockwise on the y-down screen
    runs, cur = [], []
    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        dx, dy = b[0] - a[0], b[1] - a[1]
        # Outward normal: for a clockwise (screen) polygon it is (dy, -dx).
        nx, ny = (dy, -dx) if cw else (-dy, dx)
        up = ny < 0 and abs(dy) <= max_slope * abs(dx)
        if up:
            if not cur:
                cur = [a]
            cur.append(b)
        elif cur:
            runs.append(cur)
            cur = []
    if cur:
        if runs and runs[0][0] == cur[-1]:
            runs[0] = cur[:-1] + runs[0]
        else:
            runs.append(cur)
    return runs


def land(points, chapter=1):
    """The paths of a land picture: filled polygon with the chapter's outline and a
    cap (grass, steel trim, hazard edge) along its walkable tops."""
    c = CHAPTERS[chapter]
    x0, y0, x1, y1 = bounds_of(points)
    out = [poly(points, fill=linear(0, y0, 0, y1, (0, c["fill"]), (1, c["inner"])),
                stroke=c["outline"], width=LINE_LAND)]
    for run in top_edges(points):
        out.append(line(run, c["cap_dark"], 16))
        out.append(line(run, c["cap"], 11))
        out.append(line([(x, y - 2) for x, y in run], c["cap_light"], 4, 0.9))
    return out


def tiled_land_properties(chapter=1):
    """The Tiled properties that paint a land polygon in the chapter's style."""
    c = CHAPTERS[chapter]
    return [{"name": "fill", "type": "color", "value": tiled(c["fill"])},
            {"name": "stroke", "type": "color", "value": tiled(c["outline"])},
            {"name": "strokeWidth", "type": "float", "value": LINE_LAND}]


def tiled_land_objects(next_id, name, x, y, polygon, chapter=1):
    """Tiled objects for one land piece in the house style: the land polygon (named, the
    builders' outline) and, above it in the list, unnamed cap polylines along its walkable
    tops. Answers (objects, next free id). polygon: [(x, y), ...] relative to (x, y)."""
    c = CHAPTERS[chapter]
    objs = [{"id": next_id, "name": name, "type": "", "x": num(x), "y": num(y), "width": 0, "height": 0,
             "rotation": 0, "visible": True, "polygon": [{"x": num(px), "y": num(py)} for px, py in polygon],
             "properties": tiled_land_properties(chapter)}]
    next_id += 1
    for run in top_edges(polygon):
        for colour, width, dy in ((c["cap_dark"], 16, 0), (c["cap"], 11, 0), (c["cap_light"], 4, -2)):
            objs.append({"id": next_id, "name": "", "type": "", "x": num(x), "y": num(y), "width": 0, "height": 0,
                         "rotation": 0, "visible": True,
                         "polyline": [{"x": num(px), "y": num(py + dy)} for px, py in run],
                         "properties": [{"name": "stroke", "type": "color", "value": tiled(colour)},
                                        {"name": "strokeWidth", "type": "float", "value": width},
                                        {"name": "outline", "type": "string", "value": "none"}]})
            next_id += 1
    return objs, next_id


# ---------------------------------------------------------------------------
# Packages


class Package:
    """One symbol package (assets/art/<name>.json)."""

    def __init__(self, name):
        self.name = name
        self.symbols = {}
        self.origin = {}
        self.group = "?"

    def add(self, name, symbol):
        if "/" in name:
            raise ValueError("symbol names hold no '/': " + name)
        if name in self.symbols:
            raise ValueError("symbol %s of %s made twice (by %s and %s)" %
                             (name, self.name, self.origin[name], self.group))
        self.symbols[name] = symbol.to_json() if hasattr(symbol, "to_json") else symbol
        self.origin[name] = self.group
        return name

    def shape(self, name, *paths):
        return self.add(name, shape(*paths))

    def has(self, name):
        return name in self.symbols

    def dumps(self):
        body = {"format": 1, "symbols": dict(sorted(self.symbols.items()))}
        # One symbol per block, compact inside: small diffs, small files.
        lines = ["{", ' "format": 1,', ' "symbols": {']
        names = list(body["symbols"])
        for i, n in enumerate(names):
            sep = "," if i + 1 < len(names) else ""
            lines.append("  %s: %s%s" % (json.dumps(n), json.dumps(body["symbols"][n], separators=(",", ":"),
                                                                       ensure_ascii=False), sep))
        lines += [" }", "}", ""]
        return "\n".join(lines)

    def write(self, art_dir):
        path = os.path.join(art_dir, self.name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.dumps())
        return path
