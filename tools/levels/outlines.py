"""Outlines of the bodies that recur from level to level, as point lists.

Every helper answers plain lists, in one convention (docs/art-format.md,
"The outline helpers"):

- pixels, y down, relative to the body's origin (its art child's
  registration point);
- a point is (x, y); a piece is a list of points with the first not
  repeated at the end, convex, at most MAX_POINTS points, clockwise on the
  screen (positive shoelace area with y down); a loop is one such list that
  need not be convex;
- a piece list is a body's fixtures, in the order the helper states;
- angles are degrees, clockwise on the screen, 0 along +x.

The map writer rounds to two decimals; the helpers do not.
"""

import math

MAX_POINTS = 15

# The crate outline every level shares: 75 x 75 centred, its corners cut by
# about 6 px, 15 points (the bottom-right corner one point short of the others).
CRATE = [(-31.5, -37.5), (31.5, -37.5), (35.5, -36), (37, -34), (37.5, -31.5), (37.5, 31.5), (36, 35.5),
         (31.5, 37.5), (-31.5, 37.5), (-35.5, 36), (-37, 34), (-37.5, 31.5), (-37.5, -31.5), (-36, -35.5),
         (-34, -37)]

# Where a plank's origin lies, as fractions of its width and height from its top-left corner.
ORIGINS = {
    "centre": (0.5, 0.5),
    "top-left": (0, 0),
    "top": (0.5, 0),        # the middle of its top edge: it hangs below its origin
    "bottom": (0.5, 1),     # the middle of its bottom edge: it stands on its origin
    "left": (0, 0.5),       # the middle of its left edge: it reaches right
    "right": (1, 0.5),      # the middle of its right edge: it reaches left
}


def crate():
    """The crate outline: one piece of 15 points."""
    return list(CRATE)


def rect(left, top, w, h):
    """A w x h rectangle from its top-left corner (left, top), clockwise from that corner."""
    return [(left, top), (left + w, top), (left + w, top + h), (left, top + h)]


def plank(w, h, origin="centre", left=None, top=None):
    """A w x h plank whose origin is the named point of ORIGINS; `left` or `top`
    (its left or top edge relative to the origin) override that in x or in y.
    plank(87, 15, left=-5) reaches from 5 px left of its origin, vertically centred."""
    fx, fy = ORIGINS[origin]
    x0 = -fx * w if left is None else left
    y0 = -fy * h if top is None else top
    return rect(x0, y0, w, h)


def rel(points, x, y):
    """The points measured from (x, y): level coordinates into a child's own."""
    return [(px - x, py - y) for px, py in points]


def at(origin, point):
    """A point given from `origin` in level coordinates."""
    return (origin[0] + point[0], origin[1] + point[1])


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def turned(points, degrees):
    """The points turned about the origin, clockwise on the screen; winding is kept."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(x * c - y * s, x * s + y * c) for x, y in points]


def mirrored(points):
    """The points mirrored left to right, listed backwards so they stay clockwise."""
    return [(-x, y) for x, y in reversed(points)]


def regular(n, r, turn=-90):
    """A regular polygon of n corners on a circle of radius r, the first at angle `turn`."""
    return [(r * math.cos(math.radians(turn + 360.0 * i / n)), r * math.sin(math.radians(turn + 360.0 * i / n)))
            for i in range(n)]


def tooth(base_w, tip_w, height):
    """A tooth pointing up (y < 0) from the middle of its base on the origin."""
    return [(-base_w / 2, 0), (-tip_w / 2, -height), (tip_w / 2, -height), (base_w / 2, 0)]


def toothed_strip(teeth, pitch, height, base_w=None, tip_w=None, bar=0):
    """A row of `teeth` teeth along +x from the origin, one every `pitch` px, standing on
    y 0 and pointing up `height` px; base_w defaults to the pitch, tip_w to half of it.
    With bar > 0 the first piece is a bar of that height under the whole row.
    Pieces: teeth, or teeth + 1 with the bar."""
    base_w = pitch if base_w is None else base_w
    tip_w = pitch / 2 if tip_w is None else tip_w
    out = [rect(0, 0, teeth * pitch, bar)] if bar > 0 else []
    out += [moved(tooth(base_w, tip_w, height), pitch * (i + 0.5), 0) for i in range(teeth)]
    return out


def rack(teeth, pitch, height, base_w=None, tip_w=None, bar=0, facing="left"):
    """A toothed strip rising from the origin (towards y < 0), its teeth facing
    `facing` ("left" or "right"); the bar, if any, lies on the other side."""
    up_left = [turned(p, -90) for p in toothed_strip(teeth, pitch, height, base_w, tip_w, bar)]
    if facing == "left":
        return up_left
    if facing == "right":
        return [mirrored(p) for p in up_left]
    raise ValueError("a rack faces left or right, not %r" % facing)


def cog(teeth, tip_r, hub_r, base_w, tip_w=None, turn=-90):
    """A cog centred on its origin: first its hub, a regular polygon of radius hub_r
    with one corner per tooth (at most MAX_POINTS), then its teeth clockwise from
    angle `turn`, each reaching from half the hub's radius out to tip_r, base_w wide
    at its root and tip_w (default half of base_w) at its tip. Pieces: teeth + 1."""
    tip_w = base_w / 2 if tip_w is None else tip_w
    root = hub_r / 2
    out = [regular(min(teeth, MAX_POINTS), hub_r, turn)]
    for i in range(teeth):
        t = moved(tooth(base_w, tip_w, tip_r - root), 0, -root)
        out.append(turned(t, turn + 90 + 360.0 * i / teeth))
    return out


def wheel(blades, inner, outer, width, turn=0, hub=0, hub_points=12):
    """Blades `width` px wide reaching from `inner` to `outer` px from the origin, one
    every 360 / blades degrees from angle `turn`; with hub > 0 the first piece is a
    regular polygon of hub_points corners and that radius. Pieces: blades (+ 1)."""
    out = [regular(hub_points, hub, turn)] if hub > 0 else []
    blade = [(inner, -width / 2), (outer, -width / 2), (outer, width / 2), (inner, width / 2)]
    out += [turned(blade, turn + 360.0 * i / blades) for i in range(blades)]
    return out


def cross(reach, width, hub=0, hub_points=8):
    """A cross centred on its origin: a width x width centre, then four arms `width`
    wide reaching `reach` px from the origin, right, down, left, up; with hub > 0 a
    capstan's drum last, a regular polygon of hub_points corners and that radius.
    Pieces: 5 (6 with the hub)."""
    out = [rect(-width / 2, -width / 2, width, width)] + wheel(4, width / 2, reach, width)
    return out + [regular(hub_points, hub, -90 + 180.0 / hub_points)] if hub > 0 else out
