"""Level 10's own props: the cable car over the gap, the current's water, the
water mill and the two swings.

    Level10Rail       a steel rail 125 x 12 reaching from 3 px left of its origin
                      to 122 px right of it, vertically centred.
    Level10PostLeft   the rails' left end: a strip 104 x 12 from its origin along
                      +x, vertically centred, with a 12 x 20 stop standing on its
                      left end (POST_LEFT, its two pieces).
    Level10PostRight  the same with the stop on its right end (POST_RIGHT).
    Level10Pylon      a lattice mast 12 px wide hanging 120 px below its origin,
                      which holds a post of the rails up (scenery).
    Level10Wheel      a trolley wheel 18 px across, centred.
    Level10Plate      the trolley's plate 40 x 8, centred.
    Level10Basket     the basket: a bowl 70 px wide whose rim lies 58 px below
                      its origin and whose floor reaches 93 px below it; drawn
                      along BASKET, its eleven pieces.
    Level10Water      648.4 x 157.25, surface on its origin's line, its top left
                      corner on the origin; arrows of the current drawn in it.
    Level10Mill       the water mill: a wheel 250 px across and eight paddles
                      15 px wide reaching out to 169.85 px (MILL_PADDLES).
    Level10MillHub    the mill's axle and its bearing block (scenery, drawn on top).
    Level10Swing      a plank 380 x 15 centred in x, 11 to 26 px above its
                      origin (the pivot), with the pivot's bracket under it.
    Level10Stand1, Level10Stand2
                      the swings' stands: posts from their origin (the pivot)
                      down to the frame's bottom, behind the land (scenery).
"""

import math
import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402

RAIL = dict(w=125, h=12, left=-3)
POST_W, POST_H, STOP_W, STOP_H = 104, 12, 12, 20
POST_LEFT = [o.rect(0, -POST_H / 2, POST_W, POST_H), o.rect(0, -POST_H / 2 - STOP_H, STOP_W, STOP_H)]
POST_RIGHT = [o.rect(0, -POST_H / 2, POST_W, POST_H),
              o.rect(POST_W - STOP_W, -POST_H / 2 - STOP_H, STOP_W, STOP_H)]

WHEEL_D = 18
PLATE = (40, 8)

# The basket's bowl: two straight walls, two rounded corners of four pieces
# each and a floor, 5 px thick, 70 px wide, from its rim 58 px below the
# origin to 93 px below it: eleven convex pieces.
BASKET_HALF_W, BASKET_RIM, BASKET_BOTTOM, BASKET_WALL, BASKET_CORNER = 35, 58, 93, 5, 12


def _basket_pieces():
    w, rim, bottom, t, r = BASKET_HALF_W, BASKET_RIM, BASKET_BOTTOM, BASKET_WALL, BASKET_CORNER
    cy = bottom - r
    left_wall = [(-w, rim), (-w + t, rim), (-w + t, cy), (-w, cy)]
    right_wall = [(w - t, rim), (w, rim), (w, cy), (w - t, cy)]
    floor = [(-w + r, bottom - t), (w - r, bottom - t), (w - r, bottom), (-w + r, bottom)]

    def corner(cx, a0, a1):
        out = []
        for i in range(4):
            b0 = math.radians(a0 + (a1 - a0) * i / 4)
            b1 = math.radians(a0 + (a1 - a0) * (i + 1) / 4)
            outer0 = (cx + r * math.cos(b0), cy + r * math.sin(b0))
            outer1 = (cx + r * math.cos(b1), cy + r * math.sin(b1))
            inner0 = (cx + (r - t) * math.cos(b0), cy + (r - t) * math.sin(b0))
            inner1 = (cx + (r - t) * math.cos(b1), cy + (r - t) * math.sin(b1))
            piece = [outer0, outer1, inner1, inner0]
            out.append(piece if _area(piece) > 0 else list(reversed(piece)))
        return out

    return [left_wall] + corner(-w + r, 180, 90) + [floor] + corner(w - r, 90, 0) + [right_wall]


def _area(points):
    return sum(points[i - 1][0] * points[i][1] - points[i][0] * points[i - 1][1] for i in range(len(points))) / 2


BASKET = _basket_pieces()
# Where the hangers hold the basket, relative to its origin: inside its rim.
BASKET_EYES = [(-23.5, 58), (23.5, 58)]

WATER = (648.4, 157.25)

MILL_R = 125
MILL_PADDLES = o.wheel(8, 124.8, 169.85, 15, turn=22.5)

SWING = dict(w=380, h=15, top=-26)
# From each swing's pivot down to the frame's bottom (y 440).
STAND_LENGTHS = {"Level10Stand1": 477.5, "Level10Stand2": 536}

BASKET_TONE = k.Tone("#f29a6b", "#d9623a", "#7a2f18")
MILL_TONE = k.Tone("#dcae76", "#a8743e", "#55361a")


def rail_paths():
    tone = k.STEEL
    w, h, x0 = RAIL["w"], RAIL["h"], RAIL["left"]
    out = [k.rect(x0, -h / 2, w, h, 2, fill=k.vgrad(tone, -h / 2, h / 2), stroke=tone.dark, width=k.LINE_DETAIL)]
    out.append(k.line([(x0 + 3, -h / 2 + 2.5), (x0 + w - 3, -h / 2 + 2.5)], k.WHITE, 1.5, 0.6))
    for x in (x0 + 8, x0 + w / 2, x0 + w - 8):
        out.append(k.circle(x, 1.5, 1.5, fill=tone.dark))
    return out


def post_paths(pieces):
    tone = k.STEEL
    strip, stop = pieces
    out = [k.poly(strip, fill=k.vgrad(tone, -POST_H / 2, POST_H / 2), stroke=tone.dark, width=k.LINE_DETAIL),
           k.poly(stop, fill=k.vgrad(k.TRIM, stop[0][1], stop[2][1]), stroke=k.TRIM.dark, width=k.LINE_DETAIL)]
    x0 = stop[0][0]
    for y in (-POST_H / 2 - 15, -POST_H / 2 - 7):
        out.append(k.line([(x0 + 2, y), (x0 + STOP_W - 2, y + 4)], k.INK, 2, 0.6))
    return out


def pylon_paths():
    tone = k.STEEL
    out = [k.rect(-6, 0, 12, 120, 2, fill=k.vgrad(tone, 0, 120), stroke=tone.dark, width=k.LINE_DETAIL)]
    for y in range(8, 112, 16):
        out.append(k.line([(-5, y), (5, y + 16)], tone.dark, 1.2, 0.7))
        out.append(k.line([(5, y), (-5, y + 16)], tone.dark, 1.2, 0.7))
    return out


def wheel_paths():
    tone = k.STEEL
    r = WHEEL_D / 2
    return [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, tone), stroke=tone.dark, width=k.LINE_DETAIL),
            k.circle(0, 0, 3, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1)]


def plate_paths():
    w, h = PLATE
    return [k.rect(-w / 2, -h / 2, w, h, 2, fill=k.vgrad(k.TRIM, -h / 2, h / 2), stroke=k.TRIM.dark,
                   width=k.LINE_DETAIL),
            k.circle(-5, 0, 1.5, fill=k.TRIM.dark), k.circle(5, 0, 1.5, fill=k.TRIM.dark)]


def basket_paths():
    tone = BASKET_TONE
    w, rim, bottom, r = BASKET_HALF_W, BASKET_RIM, BASKET_BOTTOM, BASKET_CORNER
    outline = (f"M {-w} {rim} L {-w} {bottom - r} Q {-w} {bottom} {-w + r} {bottom} L {w - r} {bottom} "
               f"Q {w} {bottom} {w} {bottom - r} L {w} {rim} L {w - BASKET_WALL} {rim} "
               f"L {w - BASKET_WALL} {bottom - r} Q {w - BASKET_WALL} {bottom - BASKET_WALL} {w - r} "
               f"{bottom - BASKET_WALL} L {-w + r} {bottom - BASKET_WALL} Q {-w + BASKET_WALL} "
               f"{bottom - BASKET_WALL} {-w + BASKET_WALL} {bottom - r} L {-w + BASKET_WALL} {rim} Z")
    out = [k.path(outline, fill=k.vgrad(tone, rim, bottom), stroke=tone.dark, width=k.LINE_DETAIL)]
    # A band round the bowl, and its lugs for the hangers.
    out.append(k.line([(-w + 1, rim + 12), (-w + 1, rim + 14)], k.TRIM.base, 3))
    out.append(k.line([(w - 1, rim + 12), (w - 1, rim + 14)], k.TRIM.base, 3))
    for x, y in BASKET_EYES:
        out.append(k.circle(x, y + 1, 2.5, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1))
    return out


def water_paths():
    w, h = WATER
    out = k.water(w, h)
    # The current: faint arrows pointing right.
    for i, x in enumerate(range(60, int(w) - 60, 130)):
        y = 60 + (i % 2) * 45
        out.append(k.path(f"M {x} {y} L {x + 34} {y} M {x + 26} {y - 6} L {x + 34} {y} L {x + 26} {y + 6}",
                          stroke=k.WHITE, width=2.5, fill="none", stroke_alpha=0.35))
    return out


def mill_paths():
    tone = MILL_TONE
    out = [k.poly(p, fill=k.vgrad(tone, -170, 170), stroke=tone.dark, width=k.LINE_DETAIL) for p in MILL_PADDLES]
    out.append(k.circle(0, 0, MILL_R, fill=k.ball_grad(0, 0, MILL_R, tone), stroke=tone.dark, width=k.LINE))
    out.append(k.circle(0, 0, MILL_R - 16, fill="none", stroke=tone.dark, width=k.LINE_DETAIL))
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        out.append(k.line([(22 * math.cos(a), 22 * math.sin(a)), (108 * math.cos(a), 108 * math.sin(a))],
                          tone.dark, 4, 0.5))
    return out


def mill_hub_paths():
    tone = k.STEEL
    return [k.circle(0, 0, 22, fill=k.ball_grad(0, 0, 22, tone), stroke=tone.dark, width=k.LINE_DETAIL),
            k.circle(0, 0, 7, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.5)]


def swing_paths():
    w, h, top = SWING["w"], SWING["h"], SWING["top"]
    out = k.plank(w, h, -w / 2, top)
    out.append(k.poly([(-9, top + h), (9, top + h), (4, -3), (-4, -3)], fill=k.STEEL.base, stroke=k.STEEL.dark,
                      width=k.LINE_DETAIL))
    out.append(k.circle(0, 0, 4, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.5))
    return out


def stand_paths(length):
    tone = k.WOOD
    return [k.rect(-7, 0, 14, length, 3, fill=k.vgrad(tone, 0, 60), stroke=tone.dark, width=k.LINE),
            k.line([(0, 20), (0, length - 20)], k.GRAIN, 1.5, 0.7)]


def build(pkg):
    pkg.shape("Level10Rail", *rail_paths())
    pkg.shape("Level10PostLeft", *post_paths(POST_LEFT))
    pkg.shape("Level10PostRight", *post_paths(POST_RIGHT))
    pkg.shape("Level10Pylon", *pylon_paths())
    pkg.shape("Level10Wheel", *wheel_paths())
    pkg.shape("Level10Plate", *plate_paths())
    pkg.shape("Level10Basket", *basket_paths())
    pkg.shape("Level10Water", *water_paths())
    pkg.shape("Level10Mill", *mill_paths())
    pkg.shape("Level10MillHub", *mill_hub_paths())
    pkg.shape("Level10Swing", *swing_paths())
    for name, length in STAND_LENGTHS.items():
        pkg.shape(name, *stand_paths(length))
