#!/usr/bin/env python3
"""The shell's art package "root" (assets/art/root.json), written by
tools/art/make_art.py like every package.

What it holds (names the code binds to are fixed, see docs/shell.md):
  Curtain                      the fade curtain ("fadeOut" on its first covered frame)
  aMainMenu                    c1, c2, c3, music_on/off, sound_on/off, more_games, rate_games
  aPauseMenu                   music_on/off, sound_on/off, resume, more_games, main_menu, level_name
  aGameMenu                    pause, reset, scoreField, heart1-3, blackHeart1-6
  arrow, rocker_switch         the touch controls
  aCamera                      an invisible 640 x 480 box
  BossBox_die_261/_231/_111    the bosses' death clips (chapter 1, 2, 3 bosses)

The look follows docs/art-style.md; the palette is the toolkit's.
"""

import json
import math

import artkit as k


def tone(t):
    return (t.light, t.base, t.dark)


def button_tones(style):
    up, over, down, line = k.BUTTONS[style]
    return {"up": up, "over": over, "down": down, "line": line}


# ---------------------------------------------------------------------------
# Palette (docs/art-style.md, through the toolkit)

INK = k.INK
WHITE = k.WHITE
EYE_WHITE = k.EYE.base
HERO = tone(k.HERO)
CHEEK = k.CHEEK
STEEL = tone(k.STEEL)
TRIM = tone(k.TRIM)
GOLD = tone(k.GOLD)
# The bosses' accents (chapter 1 deep violet, 2 rust, 3 gunmetal with cyan lamps).
BOSS1 = ("#8f74e0", "#5a3fb0", "#2a1a5e")
BOSS2 = ("#ec8a5e", "#c0582f", "#5e2510")
BOSS3 = ("#8a96a6", "#55606f", "#22282f")
LAMP = k.CHAPTERS[3]["far"][1]

PANEL_FILL, PANEL_TOP, PANEL_LINE = k.PANEL_FILL, k.PANEL_TOP, k.PANEL_LINE
STRIP = tone(k.TITLE)
BUTTON = button_tones("primary")
GREEN = button_tones("green")
LOCKED = button_tones("locked")
HEART = tone(k.HEART)
BOSS_HEART = tone(k.BOSS_HEART)
BODY_TEXT = k.BODY_TEXT


def chapter_look(n, title, subtitle, near):
    c = k.CHAPTERS[n]
    return (title, subtitle, c["sky"][0], c["sky"][1], c["far"][0], near, c["fill"], c["outline"])


CHAPTERS = [
    chapter_look(1, "CHAPTER 1", "MEADOW", k.CHAPTERS[1]["cap"]),
    chapter_look(2, "CHAPTER 2", "WORKSHOP", k.CHAPTERS[2]["cap"]),
    chapter_look(3, "CHAPTER 3", "FACTORY", k.CHAPTERS[3]["cap"]),
]


# ---------------------------------------------------------------------------
# Small helpers for the art format (docs/art-format.md)

def n(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def lin(x1, y1, x2, y2, *stops):
    return {"linear": [n(x1), n(y1), n(x2), n(y2)], "stops": [list(s) for s in stops]}


def rad(cx, cy, r, fx, fy, *stops):
    return {"radial": [n(cx), n(cy), n(r)], "focus": [n(fx), n(fy)], "stops": [list(s) for s in stops]}


def style(p, fill=None, stroke=None, width=None, fill_alpha=None, stroke_alpha=None, **extra):
    if fill is not None:
        p["fill"] = fill
    if fill_alpha is not None:
        p["fillAlpha"] = n(fill_alpha)
    if stroke is not None:
        p["stroke"] = stroke
        p["strokeWidth"] = n(width if width is not None else 1)
    if stroke_alpha is not None:
        p["strokeAlpha"] = n(stroke_alpha)
    p.update(extra)
    return p


def rect(x, y, w, h, r=0, **kw):
    p = {"rect": [n(x), n(y), n(w), n(h)]}
    if r:
        p["radius"] = n(r)
    return style(p, **kw)


def circle(cx, cy, r, **kw):
    return style({"circle": [n(cx), n(cy), n(r)]}, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return style({"ellipse": [n(cx), n(cy), n(rx), n(ry)]}, **kw)


def poly(points, closed=True, **kw):
    p = {"points": [[n(x), n(y)] for x, y in points]}
    if not closed:
        p["closed"] = False
    return style(p, **kw)


def path(d, **kw):
    return style({"d": d}, **kw)


def moved(paths, dx, dy):
    """The paths shifted by (dx, dy); only the geometries this script writes."""
    out = []
    for p in paths:
        q = dict(p)
        if "rect" in q:
            x, y, w, h = q["rect"]
            q["rect"] = [n(x + dx), n(y + dy), w, h]
        elif "circle" in q:
            cx, cy, r = q["circle"]
            q["circle"] = [n(cx + dx), n(cy + dy), r]
        elif "ellipse" in q:
            cx, cy, rx, ry = q["ellipse"]
            q["ellipse"] = [n(cx + dx), n(cy + dy), rx, ry]
        elif "points" in q:
            q["points"] = [[n(x + dx), n(y + dy)] for x, y in q["points"]]
        elif "d" in q:
            q["d"] = moved_d(q["d"], dx, dy)
        for key in ("fill", "stroke"):
            g = q.get(key)
            if isinstance(g, dict) and "linear" in g:
                x1, y1, x2, y2 = g["linear"]
                q[key] = dict(g, linear=[n(x1 + dx), n(y1 + dy), n(x2 + dx), n(y2 + dy)])
            elif isinstance(g, dict) and "radial" in g:
                cx, cy, r = g["radial"]
                fx, fy = g["focus"]
                q[key] = dict(g, radial=[n(cx + dx), n(cy + dy), r], focus=[n(fx + dx), n(fy + dy)])
        out.append(q)
    return out


def moved_d(d, dx, dy):
    """Shifts an absolute path (the commands this script writes: M L H V Q C A Z)."""
    tokens = d.replace(",", " ").split()
    out, cmd, idx = [], None, 0
    for t in tokens:
        if t.isalpha():
            if t.islower():
                raise ValueError("moved_d() takes absolute paths only")
            cmd, idx = t, 0
            out.append(t)
            continue
        v = float(t)
        if cmd == "A":
            k = idx % 7
            v = v + dx if k == 5 else v + dy if k == 6 else v
        elif cmd == "H":
            v += dx
        elif cmd == "V":
            v += dy
        else:
            v = v + dx if idx % 2 == 0 else v + dy
        out.append(str(n(v)))
        idx += 1
    return " ".join(out)


def text(s, size, color=WHITE, width=200, height=None, align="center", bold=True, font="sans"):
    t = {"text": s, "size": size, "color": color, "align": align, "width": n(width),
         "height": n(height if height is not None else math.ceil(size * 1.3)), "bold": bold, "font": font}
    return t


def text_item(s, cx, top, size, color=WHITE, width=200, shadow=True, name=None, font="sans", align="center"):
    """A label centred on cx (its box's top at `top`), with the ink drop shadow
    2 px below that titles and buttons take."""
    items = []
    x = cx - width / 2 if align == "center" else cx
    if shadow:
        items.append({"text": text(s, size, INK, width, font=font, align=align), "x": n(x), "y": n(top + 2)})
    item = {"text": text(s, size, color, width, font=font, align=align), "x": n(x), "y": n(top)}
    if name:
        item["name"] = name
    items.append(item)
    return items


def use(symbol, x=0, y=0, **kw):
    item = {"symbol": symbol}
    if x:
        item["x"] = n(x)
    if y:
        item["y"] = n(y)
    for k, v in kw.items():
        item[k] = n(v) if isinstance(v, (int, float)) and not isinstance(v, bool) else v
    return item


def shape_item(paths, **kw):
    item = {"paths": paths}
    item.update(kw)
    return item


class Package:
    """The calls this module makes, on the toolkit's package."""

    def __init__(self, pkg):
        self.pkg = pkg

    def add(self, name, definition):
        return self.pkg.add(name, definition)

    def shape(self, name, paths):
        return self.add(name, {"paths": paths})

    def still(self, name, items, **extra):
        d = {"items": items}
        d.update(extra)
        return self.add(name, d)


class Clip:
    """An animated clip: layers of keyframes, labels, actions."""

    def __init__(self, frames):
        self.frames = frames
        self.labels = {}
        self.actions = {}
        self.layers = []

    def label(self, name, frame):
        self.labels[name] = frame
        return self

    def action(self, frame, what):
        self.actions[str(frame)] = what
        return self

    def layer(self, name, keys):
        self.layers.append({"name": name, "keys": keys})
        return self

    def build(self, **extra):
        d = {"frames": self.frames}
        if self.labels:
            d["labels"] = self.labels
        if self.actions:
            d["actions"] = self.actions
        d["layers"] = self.layers
        d.update(extra)
        return d


def key(frame, items=None, tween=False, ease=None):
    k = {"frame": frame}
    if items is not None:
        k["items"] = items
    if tween:
        k["tween"] = True
    if ease is not None:
        k["ease"] = ease
    return k


# ---------------------------------------------------------------------------
# Interface pieces: buttons, icons, panels

def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def icon_paths(kind, s=1.0):
    """White icons with a 2 px ink outline, centred on (0, 0), about 24 px."""
    w = dict(fill=WHITE, stroke=INK, width=2, join="round")
    if kind == "play":
        return [poly([(-6 * s, -10 * s), (10 * s, 0), (-6 * s, 10 * s)], **w)]
    if kind == "pause":
        return [rect(-9 * s, -10 * s, 6 * s, 20 * s, 2, **w), rect(3 * s, -10 * s, 6 * s, 20 * s, 2, **w)]
    if kind == "home":
        return [poly([(-11, -1), (0, -11), (11, -1), (8, -1), (8, 10), (2, 10), (2, 3), (-2, 3), (-2, 10),
                      (-8, 10), (-8, -1)], **w)]
    if kind == "reset":
        arc = path("M 8.5 -4 A 9.5 9.5 0 1 0 9 4", stroke=INK, width=8, fill="none", cap="round")
        arc_w = path("M 8.5 -4 A 9.5 9.5 0 1 0 9 4", stroke=WHITE, width=4, fill="none", cap="round")
        head = poly([(3, -9), (13, -10), (11, 0)], **w)
        return [arc, arc_w, head]
    if kind in ("music", "music_off"):
        out = [path("M -1 6 L -1 -10 L 10 -12 L 10 4", stroke=INK, width=7, fill="none", cap="round",
                    join="round"),
               path("M -1 6 L -1 -10 L 10 -12 L 10 4", stroke=WHITE, width=3, fill="none", cap="round",
                    join="round"),
               ellipse(-5, 7, 5, 4, **w), ellipse(6, 5, 5, 4, **w)]
        if kind == "music_off":
            out += slash()
        return out
    if kind in ("sound", "sound_off"):
        out = [poly([(-11, -4), (-5, -4), (2, -10), (2, 10), (-5, 4), (-11, 4)], **w)]
        if kind == "sound":
            out += [path("M 6 -5 Q 10 0 6 5", stroke=INK, width=6, fill="none", cap="round"),
                    path("M 6 -5 Q 10 0 6 5", stroke=WHITE, width=2.5, fill="none", cap="round"),
                    path("M 9 -9 Q 16 0 9 9", stroke=INK, width=6, fill="none", cap="round"),
                    path("M 9 -9 Q 16 0 9 9", stroke=WHITE, width=2.5, fill="none", cap="round")]
        else:
            out += slash()
        return out
    if kind == "star":
        return [poly(star_points(0, 1, 12, 5.5), fill=GOLD[1], stroke=INK, width=2)]
    if kind == "swap":
        top = path("M -9 -4 L 8 -4", stroke=INK, width=7, fill="none", cap="round")
        top_w = path("M -9 -4 L 8 -4", stroke=WHITE, width=3, fill="none", cap="round")
        bot = path("M 9 5 L -8 5", stroke=INK, width=7, fill="none", cap="round")
        bot_w = path("M 9 5 L -8 5", stroke=WHITE, width=3, fill="none", cap="round")
        return [top, bot, top_w, bot_w,
                poly([(6, -10), (13, -4), (6, 2)], **w), poly([(-6, -1), (-13, 5), (-6, 11)], **w)]
    if kind == "lock":
        return [path("M -7 -2 L -7 -8 A 7 7 0 0 1 7 -8 L 7 -2", stroke=INK, width=7, fill="none", cap="round"),
                path("M -7 -2 L -7 -8 A 7 7 0 0 1 7 -8 L 7 -2", stroke="#e9e4da", width=3, fill="none",
                     cap="round"),
                rect(-11, -3, 22, 17, 4, fill="#e9e4da", stroke=INK, width=2),
                circle(0, 4, 2.5, fill=INK), rect(-1, 4, 2, 5, fill=INK)]
    if kind == "grid":
        out = []
        for dx in (-6, 6):
            for dy in (-6, 6):
                out.append(rect(dx - 4.5, dy - 4.5, 9, 9, 2.5, **w))
        return out
    raise ValueError(kind)


def slash():
    return [path("M -11 -11 L 11 11", stroke=INK, width=7, fill="none", cap="round"),
            path("M -11 -11 L 11 11", stroke="#ff5a5a", width=3.5, fill="none", cap="round")]


def face_paths(w, h, tones, state, line, radius=None):
    """A button face of w x h centred on (0, 0): shadow, gradient face with
    its 3 px outline, and the highlight band over its top third."""
    r = h / 2 if radius is None else radius
    top, bottom = tones[state]
    out = []
    if state != "down":
        out.append(rect(-w / 2, -h / 2 + 4, w, h, r, fill=line, fill_alpha=0.6))
    out.append(rect(-w / 2, -h / 2, w, h, r, fill=lin(0, -h / 2, 0, h / 2, [0, top], [1, bottom]), stroke=line,
                    width=3))
    band_h = h / 3
    out.append(rect(-w / 2 + r * 0.45 + 2, -h / 2 + 3, w - r * 0.9 - 4, band_h, min(band_h / 2, r), fill=WHITE,
                    fill_alpha=0.35))
    return out


def add_button(pkg, name, w, h, label=None, icon=None, tones=BUTTON, size=22, round_=False):
    """A button symbol with up, over, down and hit states, centred on (0, 0).
    Labels are upper case, white with the ink shadow; icons are white."""
    states = {}
    for state in ("up", "over", "down"):
        items = [shape_item(face_paths(w, h, tones, state, tones["line"]))]
        if icon and label:
            # The icon at the left end, the label centred in what is left.
            items.append(shape_item(moved(icon_paths(icon), -w / 2 + 26, 0)))
            items += text_item(label, 16, -size * 0.62, size, width=w - 44)
        elif icon:
            items.append(shape_item(icon_paths(icon)))
        elif label:
            items += text_item(label, 0, -size * 0.62, size, width=w)
        sym = pkg.still("%s_%s" % (name, state), items)
        states[state] = sym
    r = h / 2
    return pkg.add(name, {
        "type": "button",
        "up": [use(states["up"])],
        "over": [use(states["over"], scale=1.04)],
        "down": [use(states["down"], y=2)],
        "hit": [shape_item([rect(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, r + 2, fill=INK)])],
    })


def panel_paths(x, y, w, h, title_h=0):
    out = [rect(x, y + 6, w, h, 18, fill="#000000", fill_alpha=0.25),
           rect(x, y, w, h, 18, fill=lin(0, y, 0, y + h * 0.35, [0, PANEL_TOP], [1, PANEL_FILL]), stroke=PANEL_LINE,
                width=4)]
    if title_h:
        out.append(path("M %s %s L %s %s A 16 16 0 0 1 %s %s L %s %s A 16 16 0 0 1 %s %s L %s %s Z" % (
            n(x + 2), n(y + title_h), n(x + 2), n(y + 18), n(x + 18), n(y + 2), n(x + w - 18), n(y + 2),
            n(x + w - 2), n(y + 18), n(x + w - 2), n(y + title_h)),
            fill=lin(0, y, 0, y + title_h, [0, STRIP[0]], [1, STRIP[1]])))
        out.append(path("M %s %s L %s %s" % (n(x + 2), n(y + title_h), n(x + w - 2), n(y + title_h)),
                        stroke=STRIP[2], width=3, fill="none"))
        # Redraw the outline over the strip's edge.
        out.append(rect(x, y, w, h, 18, fill="none", stroke=PANEL_LINE, width=4))
    return out


# ---------------------------------------------------------------------------
# Characters: the hero ball (for the menu and the curtain) and the boxes of the boss clips

def hero_paths(r=20, mood="happy"):
    s = r / 20.0
    out = [circle(0, 0, r, fill=rad(0, 0, r, -r * 0.4, -r * 0.45, [0, HERO[0]], [1, HERO[1]]), stroke=HERO[2],
                  width=3),
           ellipse(-r * 0.42, -r * 0.5, r * 0.32, r * 0.2, fill=WHITE, fill_alpha=0.55)]
    for ex in (2 * s, 11 * s):
        out.append(ellipse(ex, -4 * s, 4.6 * s, 6 * s, fill=EYE_WHITE, stroke=INK, width=1.6))
        out.append(circle(ex + 1.4 * s, -3.2 * s, 2.8 * s, fill=INK))
        out.append(circle(ex + 0.5 * s, -4.6 * s, 1 * s, fill=WHITE))
    out.append(ellipse(-3 * s, 5 * s, 3.6 * s, 2.2 * s, fill=CHEEK, fill_alpha=0.7))
    out.append(ellipse(15 * s, 5 * s, 3 * s, 2 * s, fill=CHEEK, fill_alpha=0.7))
    out.append(path("M %s %s Q %s %s %s %s" % (n(3 * s), n(7 * s), n(7.5 * s), n(11 * s), n(12 * s), n(7 * s)),
                    stroke=INK, width=2, fill="none", cap="round"))
    return out


def box_outline(h, cut):
    return [(-h + cut, -h), (h - cut, -h), (h, -h + cut), (h, h - cut), (h - cut, h), (-h + cut, h), (-h, h - cut),
            (-h, -h + cut)]


def box_body(tones, half=18, cut=5, outline=3):
    light, base, dark = tones
    out = [poly(box_outline(half, cut), fill=lin(0, -half, 0, half, [0, light], [1, base]), stroke=dark,
                width=outline)]
    # A slightly lighter top face band, the rim shade and the highlight.
    out.append(poly([(-half + cut, -half + 1.5), (half - cut, -half + 1.5), (half - 1.5, -half + cut),
                     (half - 1.5, -half + cut + half * 0.22), (-half + 1.5, -half + cut + half * 0.22),
                     (-half + 1.5, -half + cut)], fill=light, fill_alpha=0.55))
    out.append(poly([(-half + 1.5, half * 0.55), (half - 1.5, half * 0.55), (half - 1.5, half - cut),
                     (half - cut, half - 1.5), (-half + cut, half - 1.5), (-half + 1.5, half - cut)], fill=dark,
                    fill_alpha=0.25))
    out.append(ellipse(-half * 0.5, -half * 0.45, half * 0.26, half * 0.14, fill=WHITE, fill_alpha=0.55))
    return out


def box_eyes(look="front", s=1.0, kind="open"):
    """Two eyes close together, slightly right of centre (the box faces right)."""
    out = []
    centres = [(1 * s, -1 * s), (10 * s, -1 * s)]
    dx = {"front": 1.2, "left": -1.8, "right": 2.2}.get(look, 1.2) * s
    for ex, ey in centres:
        if kind == "open" or kind == "wide":
            out.append(ellipse(ex, ey, 3.8 * s, 4.8 * s, fill=EYE_WHITE, stroke=INK, width=1.5))
            pr = (2.4 if kind == "open" else 1.6) * s
            out.append(circle(ex + dx, ey + 0.6 * s, pr, fill=INK))
            out.append(circle(ex + dx - 0.8 * s, ey - 0.6 * s, 0.8 * s, fill=WHITE))
        elif kind == "closed":
            out.append(path("M %s %s Q %s %s %s %s" % (n(ex - 3.5 * s), n(ey), n(ex), n(ey + 2.5 * s),
                                                       n(ex + 3.5 * s), n(ey)), stroke=INK, width=2, fill="none",
                            cap="round"))
        elif kind == "hurt":
            sign = 1 if ex < 5 * s else -1
            out.append(path("M %s %s L %s %s L %s %s" % (n(ex - 3 * s * sign), n(ey - 3 * s), n(ex + 2.5 * s * sign),
                                                         n(ey), n(ex - 3 * s * sign), n(ey + 3 * s)), stroke=INK,
                            width=2, fill="none", cap="round", join="round"))
        elif kind == "dead":
            for a, b in (((-3, -3), (3, 3)), ((3, -3), (-3, 3))):
                out.append(path("M %s %s L %s %s" % (n(ex + a[0] * s), n(ey + a[1] * s), n(ex + b[0] * s),
                                                     n(ey + b[1] * s)), stroke=INK, width=2.2, fill="none",
                                cap="round"))
    return out


def box_brows(kind, s=1.0):
    if kind == "flat":
        return [path("M %s %s L %s %s" % (n(-3 * s), n(-8.5 * s), n(4.5 * s), n(-8.5 * s)), stroke=INK, width=2,
                     fill="none", cap="round"),
                path("M %s %s L %s %s" % (n(6.5 * s), n(-8.5 * s), n(14 * s), n(-8.5 * s)), stroke=INK, width=2,
                     fill="none", cap="round")]
    if kind == "angry":
        return [path("M %s %s L %s %s" % (n(-3 * s), n(-10.5 * s), n(4.5 * s), n(-6.5 * s)), stroke=INK,
                     width=2.4, fill="none", cap="round"),
                path("M %s %s L %s %s" % (n(6.5 * s), n(-6.5 * s), n(14 * s), n(-10.5 * s)), stroke=INK,
                     width=2.4, fill="none", cap="round")]
    if kind == "up":
        return [path("M %s %s Q %s %s %s %s" % (n(-3 * s), n(-8 * s), n(0.5 * s), n(-11 * s), n(4.5 * s),
                                                n(-9.5 * s)), stroke=INK, width=2, fill="none", cap="round"),
                path("M %s %s Q %s %s %s %s" % (n(6.5 * s), n(-9.5 * s), n(10.5 * s), n(-11 * s), n(14 * s),
                                                n(-8 * s)), stroke=INK, width=2, fill="none", cap="round")]
    return []


def box_mouth(kind, s=1.0):
    if kind == "grumpy":
        return [path("M %s %s Q %s %s %s %s" % (n(1 * s), n(9 * s), n(5.5 * s), n(7 * s), n(10 * s), n(9 * s)),
                     stroke=INK, width=2, fill="none", cap="round")]
    if kind == "teeth":
        return [rect(-0.5 * s, 6 * s, 12 * s, 5.5 * s, 2 * s, fill=WHITE, stroke=INK, width=1.8),
                path("M %s %s L %s %s" % (n(-0.5 * s), n(8.75 * s), n(11.5 * s), n(8.75 * s)), stroke=INK,
                     width=1.2, fill="none"),
                path("M %s %s L %s %s M %s %s L %s %s" % (n(3.5 * s), n(6 * s), n(3.5 * s), n(11.5 * s),
                                                          n(7.5 * s), n(6 * s), n(7.5 * s), n(11.5 * s)),
                     stroke=INK, width=1.2, fill="none")]
    if kind == "o":
        return [ellipse(5.5 * s, 9 * s, 2.8 * s, 3.4 * s, fill="#5a1f2e", stroke=INK, width=1.8)]
    if kind == "wavy":
        return [path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (n(0), n(9 * s), n(2.5 * s), n(6.5 * s), n(5 * s),
                                                              n(9 * s), n(7.5 * s), n(11.5 * s), n(10 * s),
                                                              n(9 * s)), stroke=INK, width=2, fill="none",
                     cap="round")]
    if kind == "tongue":
        return [path("M %s %s Q %s %s %s %s" % (n(0), n(8 * s), n(5.5 * s), n(11 * s), n(11 * s), n(8 * s)),
                     stroke=INK, width=2, fill="none", cap="round"),
                path("M %s %s Q %s %s %s %s Z" % (n(6 * s), n(9.3 * s), n(9 * s), n(15 * s), n(10.5 * s),
                                                  n(8.6 * s)), fill="#ff6f8a", stroke=INK, width=1.5)]
    return []


def helmet_paths(tones=STEEL, trim=TRIM, s=1.0, horn=True):
    """A steel helmet pulled down to the brows of a box whose centre is (0, 0)."""
    light, base, dark = tones
    dome = path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        n(-20 * s), n(-9 * s), n(-20 * s), n(-27 * s), n(-8 * s), n(-29 * s), n(0), n(-29 * s),
        n(8 * s), n(-29 * s), n(20 * s), n(-27 * s), n(20 * s), n(-9 * s)),
        fill=lin(0, -29 * s, 0, -9 * s, [0, light], [1, base]), stroke=dark, width=3)
    out = [dome]
    if horn:
        out.insert(0, poly([(14 * s, -20 * s), (27 * s, -22 * s), (17 * s, -13 * s)],
                           fill=lin(14 * s, -22 * s, 24 * s, -14 * s, [0, light], [1, base]), stroke=dark, width=2.5))
    out.append(ellipse(-8 * s, -22 * s, 5 * s, 2.8 * s, fill=WHITE, fill_alpha=0.55))
    out.append(rect(-21 * s, -12.5 * s, 42 * s, 6 * s, 3 * s, fill=lin(0, -12.5 * s, 0, -6.5 * s, [0, trim[0]],
                                                                      [1, trim[1]]), stroke=trim[2], width=2))
    for rx in (-13, -4.5, 4.5, 13):
        out.append(circle(rx * s, -9.5 * s, 1.4 * s, fill=trim[2]))
    return out


def add_puff(pkg):
    blobs = [(-10, 2, 9), (0, -4, 11), (11, 1, 9), (-3, 6, 8), (6, 6, 8)]
    pkg.shape("Puff", [circle(x, y, r, fill=WHITE, fill_alpha=0.85, stroke="#d6d0e6", width=2) for x, y, r in blobs])
    pkg.shape("Sparkle", [poly(star_points(0, 0, 7, 2.6, 4, -90), fill=GOLD[0], stroke=GOLD[2], width=1.5)])


# ---------------------------------------------------------------------------
# Boss death clips

def boss_face(tones, kind, crown=True, lamps=False):
    half = 31
    s = half / 18.0
    out = box_body(tones, half, cut=8, outline=4)
    if lamps:
        out += [circle(-19, 16, 3.2, fill=LAMP, stroke=INK, width=1.5), circle(-11, 19, 3.2, fill=LAMP, stroke=INK,
                                                                             width=1.5)]
    if kind == "dizzy":
        for ex in (1 * s, 10 * s):
            out.append(ellipse(ex, -1 * s, 4 * s, 5 * s, fill=EYE_WHITE, stroke=INK, width=2))
            out.append(path("M %s %s A %s %s 0 1 1 %s %s A %s %s 0 1 1 %s %s" % (
                n(ex), n(-1 * s), n(2.2 * s), n(2.2 * s), n(ex + 1.5 * s), n(-3 * s), n(1.2 * s), n(1.2 * s),
                n(ex - 0.5 * s), n(-1.5 * s)), stroke=INK, width=2, fill="none", cap="round"))
        out += box_brows("up", s)
        out += box_mouth("tongue", s)
    else:
        out += box_eyes("front", s, "dead")
        out += box_mouth("o", s)
    if crown:
        light, base, dark = GOLD
        out.append(poly([(-26, -27), (-26, -44), (-15, -35), (-5, -48), (5, -35), (16, -46), (26, -33),
                         (26, -27)], fill=lin(0, -48, 0, -27, [0, light], [1, base]), stroke=dark, width=3))
        out.append(circle(-5, -40, 2.4, fill="#ff5a5a", stroke=dark, width=1.2))
    return out


def add_boss_deaths(pkg):
    specs = [("BossBox_die_261", BOSS1, dict(crown=True)),
             ("BossBox_die_231", BOSS2, dict(crown=False)),
             ("BossBox_die_111", BOSS3, dict(crown=True, lamps=True))]
    pkg.shape("BossShard", [poly([(-9, -7), (8, -9), (10, 6), (-6, 9)], fill=lin(0, -9, 0, 9, [0, "#ffffff"],
                                                                                 [1, "#d9d3ea"]), stroke=INK,
                                 width=2)])
    pkg.shape("BossFlash", [circle(0, 0, 46, fill=rad(0, 0, 46, 0, 0, [0, WHITE, 0.95], [1, WHITE, 0]))])
    pkg.shape("Boss2HelmetArt", helmet_paths(STEEL, TRIM, s=1.72, horn=True))
    hc = Clip(1)
    hc.layer("art", [key(1, [use("Boss2HelmetArt")])])
    pkg.add("Boss2Helmet", hc.build())
    for name, tones, opts in specs:
        dizzy = pkg.shape(name + "_dizzy", boss_face(tones, "dizzy", **opts))
        dead = pkg.shape(name + "_dead", boss_face(tones, "dead", **opts))
        pkg.shape(name + "_shard", [poly([(-9, -7), (8, -9), (10, 6), (-6, 9)],
                                         fill=lin(0, -9, 0, 9, [0, tones[0]], [1, tones[1]]), stroke=tones[2],
                                         width=3)])
        c = Clip(45)
        body = []
        # 1-20: reeling; 21-30: swelling and flashing; 31: it bursts.
        for i, frame in enumerate(range(1, 21, 2)):
            body.append(key(frame, [use(dizzy, id="boss", rotation=(-7 if i % 2 == 0 else 7), y=(i % 2) * -2)],
                            tween=True))
        body.append(key(21, [use(dead, id="boss2")], tween=True, ease=-1))
        body.append(key(30, [use(dead, id="boss2", scale=1.18)]))
        body.append(key(31))
        c.layer("boss", body)
        if name == "BossBox_die_231":
            helm = [key(1, [use("Boss2Helmet", name="helmet", id="helmet")], tween=True),
                    key(12, [use("Boss2Helmet", name="helmet", id="helmet", y=-4, rotation=-8)], tween=True),
                    key(20, [use("Boss2Helmet", name="helmet", id="helmet", x=-40, y=-70, rotation=-160)],
                        tween=True, ease=-1),
                    key(34, [use("Boss2Helmet", name="helmet", id="helmet", x=-80, y=40, rotation=-330,
                                 alpha=0)]),
                    key(35)]
            c.layer("helmet", helm)
        c.layer("flash", [key(1), key(22, [use("BossFlash", id="flash", alpha=0, scale=0.6)], tween=True),
                          key(31, [use("BossFlash", id="flash", alpha=1, scale=1.3)], tween=True),
                          key(38, [use("BossFlash", id="flash", alpha=0, scale=1.8)]), key(39)])
        shards = []
        dirs = [(-70, -60, -200), (65, -70, 220), (-80, 30, -150), (75, 25, 170), (0, -90, 300)]
        for j, (dx, dy, rot) in enumerate(dirs):
            sid = "shard%d" % j
            shards.append({"name": sid, "keys": [
                key(1), key(31, [use(name + "_shard", id=sid)], tween=True, ease=1),
                key(44, [use(name + "_shard", id=sid, x=dx, y=dy, rotation=rot, alpha=0)]), key(45)]})
        c.layers.extend(shards)
        sparkles = []
        for j, (dx, dy) in enumerate([(-40, -40), (42, -34), (-30, 36), (36, 40), (0, -55), (-55, 0), (55, 4)]):
            sid = "sparkle%d" % j
            sparkles.append({"name": sid, "keys": [
                key(1), key(31, [use("Sparkle", id=sid, scale=0.4)], tween=True),
                key(45, [use("Sparkle", id=sid, x=dx, y=dy, scale=1.2, rotation=90, alpha=0)])]})
        c.layers.extend(sparkles)
        c.layer("smoke", [key(1), key(31, [use("Puff", id="smoke", scale=1.2, alpha=0.9)], tween=True),
                          key(45, [use("Puff", id="smoke", y=-14, scale=2.6, alpha=0)])])
        pkg.add(name, c.build(**{"class": name}))


# ---------------------------------------------------------------------------
# Scenery for the menu and the chapter cards

def cloud(cx, cy, s=1.0, alpha=1.0):
    blobs = [(-22, 4, 14), (-6, -6, 18), (14, -2, 15), (26, 6, 11), (2, 8, 14)]
    return [circle(cx + x * s, cy + y * s, r * s, fill=WHITE, fill_alpha=alpha) for x, y, r in blobs]


def hills(y_base, color, bumps, width=640, height=480):
    d = "M 0 %s" % n(height)
    d += " L 0 %s" % n(y_base)
    for x0, x1, h in bumps:
        d += " Q %s %s %s %s" % (n((x0 + x1) / 2), n(y_base - h), n(x1), n(y_base))
    d += " L %s %s L %s %s Z" % (n(width), n(y_base), n(width), n(height))
    return path(d, fill=color)


def menu_background():
    out = [rect(0, 0, 640, 480, fill=lin(0, 0, 0, 400, [0, "#7fcff5"], [1, "#d9f4ff"]))]
    out.append(circle(560, 70, 34, fill=rad(560, 70, 34, 550, 60, [0, "#fff8c4"], [1, "#ffe27a"])))
    out.append(circle(560, 70, 46, fill="#fff3a8", fill_alpha=0.35))
    out += cloud(70, 128, 0.9, 0.95) + cloud(500, 150, 0.7, 0.9) + cloud(260, 142, 0.5, 0.7)
    out.append(hills(372, "#a6dc8f", [(0, 170, 70), (170, 400, 90), (400, 640, 60)]))
    out.append(hills(404, "#86c97a", [(0, 240, 46), (240, 470, 30), (470, 640, 52)]))
    out.append(rect(0, 412, 640, 68, fill=lin(0, 412, 0, 480, [0, "#a6e26a"], [1, "#7cc84a"])))
    out.append(path("M 0 412 L 640 412", stroke="#3e6e26", width=4, fill="none", cap="butt"))
    # tufts of grass and a few flowers along the front
    for x in range(18, 630, 46):
        out.append(path("M %s 414 Q %s 402 %s 398 M %s 414 Q %s 404 %s 396" % (x, x + 2, x - 2, x + 6, x + 7, x + 12),
                        stroke="#3e6e26", width=2, fill="none", cap="round"))
    return out


def card_scene(ch, x, y, w, h):
    """A little window onto the chapter: its sky, its far layer, its land."""
    title, sub, sky_top, sky_bottom, far, near, land, edge = CHAPTERS[ch]
    out = [rect(x, y, w, h, 10, fill=lin(0, y, 0, y + h, [0, sky_top], [1, sky_bottom]))]
    if ch == 0:
        out += cloud(x + 38, y + 24, 0.45) + cloud(x + 104, y + 16, 0.35)
        out.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s L %s %s Z" % (
            n(x), n(y + h - 24), n(x + w * 0.25), n(y + h - 56), n(x + w * 0.5), n(y + h - 30),
            n(x + w * 0.78), n(y + h - 60), n(x + w), n(y + h - 28), n(x + w), n(y + h), n(x), n(y + h)), fill=far))
    elif ch == 1:
        for i in range(6):
            out.append(rect(x + i * w / 6, y, w / 6, h - 20, fill=far if i % 2 == 0 else "#bd8a58"))
        out.append(rect(x, y + 20, w, 9, fill="#8a5a33"))
        # a saw blade, the workshop's danger
        out.append(circle(x + w * 0.7, y + 46, 15, fill=lin(0, y + 31, 0, y + 61, [0, "#dfe5ec"], [1, "#a9b4c2"]),
                          stroke="#4a4f59", width=2))
        out.append(poly(star_points(x + w * 0.7, y + 46, 17, 12, 10, 0), fill="none", stroke="#4a4f59", width=1.5))
        out.append(circle(x + w * 0.7, y + 46, 3, fill="#4a4f59"))
    else:
        for i in range(3):
            out.append(rect(x + 10 + i * 44, y + 8, 12, h - 30, 3, fill=far))
        out.append(circle(x + 30, y + 22, 5, fill=LAMP))
        out.append(circle(x + 98, y + 30, 5, fill=LAMP))
        out.append(path("M %s %s L %s %s" % (n(x + 8), n(y + 48), n(x + w - 8), n(y + 40)), stroke="#ff4d5e",
                        width=3, fill="none", cap="round"))
    # land with its edge
    out.append(rect(x, y + h - 22, w, 22, 0, fill=land))
    out.append(rect(x, y + h - 24, w, 7, 0, fill=near))
    # the hero on the land
    out += moved(hero_paths(11), x + w * 0.32, y + h - 35)
    out.append(rect(x, y, w, h, 10, fill="none", stroke=edge, width=3))
    return out


def add_chapter_cards(pkg):
    """c1, c2, c3: frame 1 an open card (a button with hover and press),
    frame 2 a locked one."""
    W, H = 158, 196
    for ch in range(3):
        title, sub = CHAPTERS[ch][0], CHAPTERS[ch][1]
        states = {}
        for state, tint in (("up", 0), ("over", 1), ("down", 2)):
            items = []
            shadow = rect(-W / 2, -H / 2 + 6, W, H, 18, fill="#000000", fill_alpha=0.25)
            face_top = {0: PANEL_TOP, 1: "#ffffff", 2: "#f6e8c8"}[tint]
            face = rect(-W / 2, -H / 2, W, H, 18, fill=lin(0, -H / 2, 0, H / 2, [0, face_top], [1, PANEL_FILL]),
                        stroke=PANEL_LINE, width=4)
            items.append(shape_item(([shadow] if state != "down" else []) + [face] +
                                    card_scene(ch, -W / 2 + 11, -H / 2 + 11, W - 22, 104)))
            items += text_item(title, 0, 32, 20, color=WHITE, width=W - 10)
            items.insert(1, shape_item([rect(-W / 2 + 11, 28, W - 22, 30, 15,
                                             fill=lin(0, 28, 0, 58, [0, STRIP[0]], [1, STRIP[1]]), stroke=STRIP[2],
                                             width=3)]))
            items += text_item(sub, 0, 66, 16, color=BODY_TEXT, width=W - 10, shadow=False)
            states[state] = pkg.still("card%d_%s" % (ch + 1, state), items)
        btn = pkg.add("card%d_button" % (ch + 1), {
            "type": "button",
            "up": [use(states["up"])],
            "over": [use(states["over"], scale=1.04)],
            "down": [use(states["down"], y=3)],
            "hit": [shape_item([rect(-W / 2, -H / 2, W, H, 18, fill=INK)])],
        })
        # locked card: greyed, with a padlock over the window
        locked = [shape_item([rect(-W / 2, -H / 2 + 6, W, H, 18, fill="#000000", fill_alpha=0.2),
                              rect(-W / 2, -H / 2, W, H, 18, fill=lin(0, -H / 2, 0, H / 2, [0, LOCKED["up"][0]],
                                                                      [1, LOCKED["up"][1]]), stroke=LOCKED["line"],
                                   width=4)] +
                             card_scene(ch, -W / 2 + 11, -H / 2 + 11, W - 22, 104) +
                             [rect(-W / 2 + 11, -H / 2 + 11, W - 22, 104, 10, fill="#5e5850", fill_alpha=0.62),
                              rect(-W / 2 + 11, 28, W - 22, 30, 15, fill=lin(0, 28, 0, 58, [0, "#b5aea2"],
                                                                              [1, "#8f887d"]),
                                   stroke=LOCKED["line"], width=3)] +
                             moved([circle(0, 0, 25, fill="#6f685e", stroke=INK, width=3)], 0, -H / 2 + 63) +
                             [dict(p) for p in moved(scale_icon(icon_paths("lock"), 1.5), 0, -H / 2 + 61)])]
        locked += text_item(title, 0, 32, 20, color="#f2efe9", width=W - 10)
        locked += text_item("LOCKED", 0, 66, 16, color="#5e5850", width=W - 10, shadow=False)
        locked_sym = pkg.still("card%d_locked" % (ch + 1), locked)
        c = Clip(2)
        c.action(1, "stop")
        c.layer("card", [key(1, [use(btn)]), key(2, [use(locked_sym)])])
        pkg.add("ChapterCard%d" % (ch + 1), c.build())


def scale_icon(paths, s):
    """Icons are written at 1x; this scales the few geometries they use."""
    out = []
    for p in paths:
        q = json.loads(json.dumps(p))
        if "rect" in q:
            q["rect"] = [n(v * s) for v in q["rect"]]
            if "radius" in q:
                q["radius"] = n(q["radius"] * s)
        elif "circle" in q:
            q["circle"] = [n(v * s) for v in q["circle"]]
        elif "ellipse" in q:
            q["ellipse"] = [n(v * s) for v in q["ellipse"]]
        elif "points" in q:
            q["points"] = [[n(x * s), n(y * s)] for x, y in q["points"]]
        elif "d" in q:
            q["d"] = scale_d(q["d"], s)
        if "strokeWidth" in q:
            q["strokeWidth"] = n(q["strokeWidth"] * s)
        out.append(q)
    return out


def scale_d(d, s):
    """Scales every number of an absolute path, but not an arc's flags or rotation."""
    tokens = d.replace(",", " ").split()
    out, cmd, idx = [], None, 0
    for t in tokens:
        if t.isalpha():
            cmd, idx = t, 0
            out.append(t)
            continue
        v = float(t)
        if cmd == "A" and idx % 7 in (2, 3, 4):
            out.append(t)
        else:
            out.append(str(n(v * s)))
        idx += 1
    return " ".join(out)


# ---------------------------------------------------------------------------
# The symbols the code binds to

def add_curtain(pkg):
    """Rests clear on frame 1; covers in frames 2-9 ("fadeOut" on 9, the first
    fully covered frame); reveals in 10-18; frame 19 goes back to rest."""
    items = [rect(0, 0, 640, 480, fill=lin(0, 0, 0, 480, [0, "#3a2f47"], [1, INK]))]
    for j in range(5):
        for i in range(7 if j % 2 == 0 else 6):
            cx, cy = 46 + i * 91 + (46 if j % 2 else 0), 48 + j * 96
            items.append(circle(cx, cy, 18, fill="#ffffff", fill_alpha=0.04))
    items += moved(hero_paths(34), 320, 240)
    pkg.shape("CurtainArt", items)
    c = Clip(19)
    c.label("fadeOut", 9)
    c.action(1, "stop").action(19, {"gotoAndStop": 1})
    c.layer("cover", [
        key(1),
        key(2, [use("CurtainArt", id="cover", alpha=0.125)], tween=True),
        key(9, [use("CurtainArt", id="cover", alpha=1)], tween=True),
        key(18, [use("CurtainArt", id="cover", alpha=0.1)]),
        key(19),
    ])
    pkg.add("Curtain", c.build())


def add_hearts(pkg):
    heart = "M 0 9 C -3 6 -12 1 -12 -4 C -12 -9 -8 -11 -5.5 -11 C -2.5 -11 -0.5 -9 0 -7 " \
            "C 0.5 -9 2.5 -11 5.5 -11 C 8 -11 12 -9 12 -4 C 12 1 3 6 0 9 Z"
    for name, tones in (("Heart", HEART), ("BossHeart", BOSS_HEART)):
        full = pkg.shape(name + "Full", [path(heart, fill=lin(0, -11, 0, 9, [0, tones[0]], [1, tones[1]]),
                                              stroke=tones[2], width=2.5),
                                         ellipse(-5, -5, 3, 2, fill=WHITE, fill_alpha=0.55)])
        empty = pkg.shape(name + "Empty", [path(heart, fill="#000000", fill_alpha=0.25, stroke=tones[2],
                                                stroke_alpha=0.6, width=2.5)])
        c = Clip(2)
        c.action(1, "stop")
        c.layer("heart", [key(1, [use(full, scale=1.15)]), key(2, [use(empty, scale=1.15)])])
        pkg.add(name, c.build())


def add_switch_buttons(pkg, prefix):
    for kind in ("music", "sound"):
        add_button(pkg, "%s_%s_on" % (prefix, kind), 48, 48, icon=kind)
        add_button(pkg, "%s_%s_off" % (prefix, kind), 48, 48, icon=kind + "_off", tones=LOCKED_BUTTON)


LOCKED_BUTTON = {"up": ("#d8d2c7", "#a9a296"), "over": ("#e6e1d8", "#b8b1a6"), "down": ("#c4bdb1", "#958e83"),
                 "line": "#5e5850"}


def add_main_menu(pkg):
    add_chapter_cards(pkg)
    add_switch_buttons(pkg, "mm")
    add_button(pkg, "mm_more_games", 196, 44, label="MORE GAMES", icon="grid", tones=GREEN, size=19)
    add_button(pkg, "mm_rate_games", 160, 44, label="RATE", icon="star", size=20)
    pkg.shape("MenuBackground", menu_background())
    # The title's drop shadow is deeper than a button's: it stands on the sky.
    title = [{"text": text("PELLIX 4", 56, INK, 420), "x": 128, "y": 28, "alpha": 0.85},
             {"text": text("PELLIX 4", 56, WHITE, 420), "x": 128, "y": 24}]
    items = [use("MenuBackground")]
    items.append(shape_item(moved(hero_paths(28), 148, 60)))
    items += title
    items += text_item("roll, jump and stomp!", 338, 94, 18, color="#2b5f8a", width=420, shadow=False)
    for i in range(3):
        items.append(use("ChapterCard%d" % (i + 1), name="c%d" % (i + 1), x=130 + i * 190, y=252))
    items += [use("mm_music_on", name="music_on", x=48, y=440), use("mm_music_off", name="music_off", x=48, y=440),
              use("mm_sound_on", name="sound_on", x=108, y=440), use("mm_sound_off", name="sound_off", x=108, y=440),
              use("mm_more_games", name="more_games", x=370, y=440),
              use("mm_rate_games", name="rate_games", x=550, y=440)]
    pkg.still("aMainMenu", items)


def add_pause_menu(pkg):
    add_switch_buttons(pkg, "pm")
    add_button(pkg, "pm_resume", 232, 52, label="RESUME", icon="play", tones=GREEN, size=24)
    add_button(pkg, "pm_main_menu", 232, 44, label="MAIN MENU", icon="home", size=20)
    add_button(pkg, "pm_more_games", 232, 44, label="MORE GAMES", icon="grid", size=20)
    x, y, w, h = 140, 70, 360, 340
    items = [shape_item([rect(0, 0, 640, 480, fill="#000000", fill_alpha=0.5)]),
             shape_item(panel_paths(x, y, w, h, title_h=62))]
    items += text_item("LEVEL 01", 320, y + 14, 32, width=300, name="level_name", shadow=False)
    items += text_item("PAUSED", 320, y + 74, 16, color=BODY_TEXT, width=300, shadow=False)
    items += [use("pm_resume", name="resume", x=320, y=y + 132),
              use("pm_main_menu", name="main_menu", x=320, y=y + 196),
              use("pm_more_games", name="more_games", x=320, y=y + 252),
              use("pm_music_on", name="music_on", x=286, y=y + 306),
              use("pm_music_off", name="music_off", x=286, y=y + 306),
              use("pm_sound_on", name="sound_on", x=354, y=y + 306),
              use("pm_sound_off", name="sound_off", x=354, y=y + 306)]
    pkg.still("aPauseMenu", items)


def add_game_menu(pkg):
    add_hearts(pkg)
    add_button(pkg, "gm_pause", 48, 48, icon="pause")
    add_button(pkg, "gm_reset", 48, 48, icon="reset")
    items = [shape_item([rect(10, 10, 120, 38, 19, fill="#000000", fill_alpha=0.3)])]
    for i in range(3):
        items.append(use("Heart", name="heart%d" % (i + 1), x=34 + i * 36, y=30))
    items.append(shape_item([rect(250, 10, 140, 38, 19, fill="#000000", fill_alpha=0.3),
                             poly(star_points(274, 29, 11, 5), fill=GOLD[1], stroke=GOLD[2], width=2)]))
    items.append({"text": text("00000", 24, WHITE, 100, font="mono"), "x": 288, "y": 15, "name": "scoreField"})
    for i in range(6):
        items.append(use("BossHeart", name="blackHeart%d" % (i + 1), x=248 + i * 29, y=70, visible=False))
    items += [use("gm_reset", name="reset", x=548, y=32), use("gm_pause", name="pause", x=604, y=32)]
    pkg.still("aGameMenu", items)


def add_touch_controls(pkg):
    """arrow: pointing right, centred, 80 px; rocker_switch: a 44 px swap button."""
    r = 38
    arrow = [circle(0, 3, r, fill="#000000", fill_alpha=0.22),
             circle(0, 0, r, fill=rad(0, 0, r, -12, -14, [0, "#ffffff", 0.55], [1, "#ffffff", 0.25]),
                    stroke=INK, stroke_alpha=0.55, width=3),
             poly([(-12, -19), (20, 0), (-12, 19)], fill=WHITE, fill_alpha=0.92, stroke=INK, stroke_alpha=0.7,
                  width=3, join="round")]
    pkg.shape("ArrowArt", arrow)
    pkg.still("arrow", [use("ArrowArt")])
    sw = [circle(0, 2, 22, fill="#000000", fill_alpha=0.22),
          circle(0, 0, 22, fill=rad(0, 0, 22, -8, -8, [0, "#ffffff", 0.55], [1, "#ffffff", 0.25]), stroke=INK,
                 stroke_alpha=0.55, width=2.5)] + icon_paths("swap")
    pkg.shape("RockerSwitchArt", sw)
    pkg.still("rocker_switch", [use("RockerSwitchArt")])


def add_camera(pkg):
    # Nothing is painted; the outline alone gives the view's size as bounds.
    pkg.still("aCamera", [shape_item([rect(0, 0, 640, 480)])])


def build(toolkit_package):
    pkg = Package(toolkit_package)
    add_puff(pkg)
    add_curtain(pkg)
    add_main_menu(pkg)
    add_pause_menu(pkg)
    add_game_menu(pkg)
    add_touch_controls(pkg)
    add_camera(pkg)
    add_boss_deaths(pkg)
