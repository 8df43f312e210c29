"""Level 13's own props: the cart of the valley, the tipping plank over the
pit, the ferry and its rope, the river.

    Level13Cart      a mine cart's tub, CART (one piece of 14 points): 75 px
                     wide, from 30 px above its origin to 37.5 px below, its
                     bottom corners rounded; the wheels are Level04CartWheel.
    Level13SeeSaw    the tipping plank: a 300 x 15 plank centred on its origin
                     (its pivot) and a wedge under its left half, 41.4 px deep
                     at the left end (SEESAW, its two pieces).
    Level13Trestle   the plank's trestle from its pivot down to the pit's
                     bottom (scenery, behind the land).
    Level13Ferry     the ferry's deck, FERRY (seven pieces): a deck 210 x 24
                     centred on its origin with a bevelled left end, a rail
                     RAIL_H high at its right end and a hull of 94 x 40 under
                     its middle.
    Level13Rope      the ferry's rope: two 8 x 24 posts 324.5 to 332.5 px left
                     and right of its origin (ROPE_POSTS) and the rope slung
                     between their tops.
    Level13Water     WATER_W x WATER_H, surface on its origin's line.
    Level13Ice       the ice glazing the chute's top, along CHUTE (the chute's
                     top edge from its origin, the chute's top left corner, to
                     the shelf's right end), drawn over the land.
"""

import math
import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402


def _clockwise(piece):
    area = sum(piece[i - 1][0] * piece[i][1] - piece[i][0] * piece[i - 1][1] for i in range(len(piece)))
    return piece if area > 0 else list(reversed(piece))


def _cart_piece():
    """Straight top corners cut by 1.5 px, bottom corners rounded with radius 8
    over five points each: 14 points, clockwise from the top left."""
    w, top, bottom, r = 37.5, -30, 37.5, 8
    out = [(-w + 1.5, top), (w - 1.5, top), (w, top + 1.5)]
    for i in range(5):
        a = math.radians(90 * i / 4)
        out.append((w - r + r * math.cos(a), bottom - r + r * math.sin(a)))
    for i in range(5):
        a = math.radians(90 + 90 * i / 4)
        out.append((-w + r + r * math.cos(a), bottom - r + r * math.sin(a)))
    out.append((-w, top + 1.5))
    return out


CART = _cart_piece()
CART_HALF_W, CART_TOP, CART_BOTTOM = 37.5, -30, 37.5
WHEEL_D = 26
# The wheels' axles, relative to the cart's origin: on its bottom line.
WHEELS = [(-24, 37.5), (24, 37.5)]

SEESAW_WEDGE = 41.4
SEESAW = [o.rect(-150, -7.5, 300, 15), _clockwise([(-150, 7.5), (0, 7.5), (-150, 7.5 + SEESAW_WEDGE)])]

DECK_HALF_W, DECK_T, HULL_HALF_W, HULL_H = 105, 12, 47, 40
# The rail at the deck's right end, RAIL_H above its top: the ball pushed
# over the capstan stops against it, and jumps it onto the far bank.
RAIL_W, RAIL_H = 6, 32
FERRY = [
    _clockwise([(-105, -8), (-101, -12), (-101, 12), (-105, 8)]),
    o.rect(-101, -12, 54, 24),
    o.rect(-47, -12, 94, 24),
    o.rect(47, -12, 54, 24),
    o.rect(DECK_HALF_W - RAIL_W, -DECK_T - RAIL_H, RAIL_W, RAIL_H + 2 * DECK_T),
    _clockwise([(-47, 12), (0, 12), (0, 52), (-37, 52)]),
    _clockwise([(0, 12), (47, 12), (37, 52), (0, 52)]),
]

ROPE_INNER, ROPE_OUTER, ROPE_POST_H = 324.5, 332.5, 24
ROPE_POSTS = [o.rect(-ROPE_OUTER, -ROPE_POST_H / 2, ROPE_OUTER - ROPE_INNER, ROPE_POST_H),
              o.rect(ROPE_INNER, -ROPE_POST_H / 2, ROPE_OUTER - ROPE_INNER, ROPE_POST_H)]
# The rope's posts stand on into the river bed, and their masts rise above the
# deck so that the rope hangs over the ball's head.
ROPE_MAST = 95
ROPE_SAG = 22

WATER_W, WATER_H = 445, 195
# The chute's top edge down to the shelf the plank's wedge rests on.
CHUTE = [(0, 0), (20, 3), (110, 85), (122, 100), (130, 105), (180, 105)]
ICE = k.Tone("#f4fdff", "#bfeaf7", "#7cc3dc")
TRESTLE = 254

IRON = k.Tone("#8a8f99", "#5c6270", "#2e323a")
CART_TONE = k.Tone("#9fc6e8", "#5f8fbf", "#2c4a6b")
HULL_TONE = k.Tone("#c98b4e", "#9a6233", "#55331a")


def cart_paths():
    tone = CART_TONE
    out = [k.poly(CART, fill=k.vgrad(tone, CART_TOP, CART_BOTTOM), stroke=tone.dark, width=k.LINE)]
    out.append(k.rect(-CART_HALF_W - 2, CART_TOP - 3, 75 + 4, 7, 2, fill=k.vgrad(IRON, CART_TOP - 3, CART_TOP + 4),
                      stroke=IRON.dark, width=k.LINE_DETAIL))
    for y in (-8, 14):
        out.append(k.line([(-33, y), (33, y)], tone.dark, k.LINE_DETAIL, 0.6))
    for x in (-28, 0, 28):
        for y in (-16, 6, 26):
            out.append(k.circle(x, y, 1.8, fill=IRON.dark))
    return out


def seesaw_paths():
    plank, wedge = SEESAW
    tone = k.WOOD
    out = [k.poly(wedge, fill=k.vgrad(HULL_TONE, 7.5, 7.5 + SEESAW_WEDGE), stroke=HULL_TONE.dark, width=k.LINE)]
    out += k.plank(300, 15, -150, -7.5)
    out.append(k.line([(-140, 14), (-20, 9.5)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.circle(0, 0, 4.5, fill=k.ball_grad(0, 0, 4.5, k.STEEL), stroke=k.STEEL.dark, width=1.5))
    return out


def trestle_paths():
    tone = k.WOOD
    return [k.poly([(-6, 0), (6, 0), (30, TRESTLE), (-30, TRESTLE)], fill=k.vgrad(tone, 0, TRESTLE),
                   stroke=tone.dark, width=k.LINE),
            k.line([(-16, 120), (16, 120)], tone.dark, k.LINE_DETAIL, 0.7),
            k.line([(-24, 200), (24, 200)], tone.dark, k.LINE_DETAIL, 0.7),
            k.line([(0, 20), (0, TRESTLE - 20)], k.GRAIN, 1.5, 0.7)]


def ferry_paths():
    out = [k.poly([(-47, 10), (47, 10), (37, 52), (-37, 52)], fill=k.vgrad(HULL_TONE, 10, 52),
                  stroke=HULL_TONE.dark, width=k.LINE)]
    out.append(k.line([(-40, 30), (40, 30)], HULL_TONE.dark, k.LINE_DETAIL, 0.6))
    out += k.plank(210, 24, -105, -12)
    x0 = DECK_HALF_W - RAIL_W
    out.append(k.rect(x0, -DECK_T - RAIL_H, RAIL_W, RAIL_H + DECK_T, 2, fill=k.vgrad(k.STEEL, -DECK_T - RAIL_H, 0),
                      stroke=k.STEEL.dark, width=k.LINE_DETAIL))
    out.append(k.circle(x0 + RAIL_W / 2, -DECK_T - RAIL_H, 4, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.5))
    for x in (-70, -35, 35, 70):
        out.append(k.line([(x, -10), (x, 10)], k.GRAIN, 1.2, 0.7))
    return out


def rope_paths():
    tone = k.WOOD
    top = -ROPE_POST_H / 2
    out = []
    for post in ROPE_POSTS:
        x0 = post[0][0]
        out.append(k.rect(x0, top - ROPE_MAST, ROPE_OUTER - ROPE_INNER, ROPE_MAST, 2, fill=tone.base,
                          stroke=tone.dark, width=k.LINE_DETAIL))
        out.append(k.poly(post, fill=k.vgrad(k.STEEL, top, -top), stroke=k.STEEL.dark, width=k.LINE_DETAIL))
    left = -(ROPE_INNER + ROPE_OUTER) / 2
    y = top - ROPE_MAST + 4
    out.append(k.path(f"M {left} {y} Q 0 {y + 2 * ROPE_SAG} {-left} {y}", stroke=k.GRAIN, width=3, fill="none"))
    return out


def ice_paths():
    out = [k.poly(CHUTE, closed=False, stroke=ICE.dark, width=9, fill="none"),
           k.poly(CHUTE, closed=False, stroke=ICE.base, width=6, fill="none")]
    for (x0, y0), (x1, y1) in zip(CHUTE, CHUTE[1:]):
        if x1 - x0 > 40:  # glints on the long stretches
            for t in (0.3, 0.65):
                x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
                out.append(k.line([(x - 6, y - 1.5), (x + 6, y + 1.5)], ICE.light, 2, 0.9))
    return out


def build(pkg):
    pkg.shape("Level13Cart", *cart_paths())
    pkg.shape("Level13SeeSaw", *seesaw_paths())
    pkg.shape("Level13Trestle", *trestle_paths())
    pkg.shape("Level13Ferry", *ferry_paths())
    pkg.shape("Level13Rope", *rope_paths())
    pkg.shape("Level13Water", *k.water(WATER_W, WATER_H))
    pkg.shape("Level13Ice", *ice_paths())
