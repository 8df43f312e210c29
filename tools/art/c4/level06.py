"""Level 6's own props.

    Level06Lift        the lift's steel platform, 150 x 15, reaching 150 px left
                       of its origin, vertically centred; its cog (Level05Cog)
                       turns on the origin.
    Level06Rack        the lift's rack: a steel strip RACK_LENGTH px tall rising
                       from its origin, teeth facing left (RACK's pieces), its
                       bar on the right of the origin.
    Level06Curb        a wooden curb 14 x 8 standing on its origin, its left
                       side rounded (CURB, stopper1's loop): it keeps the cart
                       off the seam between the bridge planks.
    Level06Lip         a stone lip 7 x 12 hanging below its origin, the middle
                       of its top edge (stopper2).
    Level06Chute       a polished stone chute down from checkpoint 2's ground,
                       drawn along CHUTE, the three pieces of angleStep's body.
    Level06Bridge180   a bridge plank 180 x 15 hanging below its origin (the
                       middle of its top edge), on two posts.
    Level06Bridge230   a bridge plank 230 x 15 from 120 px left of its origin to
                       110 px right, hanging below it, on two posts.
    Level06Cart        the walled cart: a wooden tub 125.6 px wide at its base
                       and 46.25 px tall standing on its origin's line, its left
                       wall rising 58 px above that line, its right wall 85 px
                       (CART, the three pieces of its body).
    Level06Podium      a stone podium, 180 x 15 hanging below its origin (its
                       middle), jutting out of a wall at its left end on a brace
                       PODIUM_BRACE px deep.
    Level06Water       the pool, WATER_W x WATER_H, its surface on its origin's line.
"""

import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402

STONE = k.Tone("#e0dbd2", "#a39b8f", "#57514a")
POLISHED = k.Tone("#f2eee6", "#c3bbb0", "#6a6359")
RAIL = k.Tone("#b8c2cf", "#6f7b8a", "#39414d")

# The rack: 30 teeth on a bar, 31 pieces, 291 px tall. The cog's teeth lie
# closer together than the rack's, so the rack's are narrow pins that the
# cog's teeth catch and push, rather than teeth that roll together.
RACK_LENGTH = 291
RACK = dict(teeth=30, pitch=RACK_LENGTH / 30, height=3, bar=6, tip_w=2, base_w=4)

# stopper1's loop: a curb whose rounded side faces the way the cart comes.
CURB = [(0, 0), (1, -5), (5, -8), (14, -8), (14, 0)]

# angleStep's three pieces relative to its origin (the top of the chute, on the
# ground of checkpoint 2): each follows one stretch of the slope below it.
CHUTE_TOP = [(0, 0), (80, 40), (180, 120), (280, 210)]
CHUTE_DEPTH = 14


def chute_pieces():
    pieces = []
    for (x0, y0), (x1, y1) in zip(CHUTE_TOP, CHUTE_TOP[1:]):
        pieces.append([(x0, y0), (x1, y1), (x1, y1 + CHUTE_DEPTH), (x0, y0 + CHUTE_DEPTH)])
    return pieces


CHUTE = chute_pieces()

# The cart's three pieces relative to its origin (the middle of its base),
# clockwise on screen: the tub, the left wall, the right wall.
CART_BASE_W = 125.6
CART_BODY_H = 46.25
CART_TOP_W = 133.6
CART_WALL = 8
CART_LEFT_H = 58
CART_RIGHT_H = 85
CART = [[(-CART_BASE_W / 2, 0), (-CART_TOP_W / 2, -CART_BODY_H), (CART_TOP_W / 2, -CART_BODY_H),
         (CART_BASE_W / 2, 0)],
        [(-CART_TOP_W / 2, -CART_LEFT_H), (-CART_TOP_W / 2 + CART_WALL, -CART_LEFT_H),
         (-CART_TOP_W / 2 + CART_WALL, -CART_BODY_H), (-CART_TOP_W / 2, -CART_BODY_H)],
        [(CART_TOP_W / 2 - CART_WALL, -CART_RIGHT_H), (CART_TOP_W / 2, -CART_RIGHT_H),
         (CART_TOP_W / 2, -CART_BODY_H), (CART_TOP_W / 2 - CART_WALL, -CART_BODY_H)]]

BRIDGE_POST_H = 110
PODIUM_BRACE = 60
WATER_W, WATER_H = 430, 90


def lift_paths():
    tone = k.STEEL
    out = k.plank(150, 15, -150, -7.5, tone=tone, nails=False)
    for x in (-138, -100, -50, -12):
        out.append(k.circle(x, 0, 1.8, fill=tone.dark))
    # Hazard marks at the open end.
    out.append(k.rect(-148, -5, 12, 10, 2, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1))
    return out


def rack_paths():
    tone = RAIL
    pieces = o.rack(**RACK)
    bar, teeth = pieces[0], pieces[1:]
    out = [k.poly(t, fill=tone.base, stroke=tone.dark, width=1) for t in teeth]
    out.append(k.poly(bar, fill=k.vgrad(tone, -RACK_LENGTH, 0), stroke=tone.dark, width=1.5))
    for y in range(-RACK_LENGTH + 12, 0, 46):
        out.append(k.circle(RACK["bar"] / 2, y, 1.2, fill=tone.dark))
    return out


def curb_paths():
    tone = k.WOOD
    return [k.poly(CURB, fill=k.vgrad(tone, -8, 0), stroke=tone.dark, width=k.LINE_DETAIL),
            k.line([(5, -6), (12, -6)], k.WHITE, 1.5, 0.4)]


def lip_paths():
    tone = STONE
    return [k.rect(-3.5, 0, 7, 12, 2, fill=k.vgrad(tone, 0, 12), stroke=tone.dark, width=k.LINE_DETAIL)]


def chute_paths():
    tone = POLISHED
    top = CHUTE_TOP
    outline = top + [(x, y + CHUTE_DEPTH) for x, y in reversed(top)]
    out = [k.poly(outline, fill=k.vgrad(tone, 0, top[-1][1] + CHUTE_DEPTH), stroke=tone.dark, width=k.LINE)]
    # The shine along the polished top shows it is slippery.
    out.append(k.line([(x + 6, y + 3) for x, y in top[:-1]] + [(top[-1][0] - 6, top[-1][1] + 3)], k.WHITE, 2.5,
                      0.6))
    for x, y in top[1:-1]:
        out.append(k.line([(x, y + 2), (x, y + CHUTE_DEPTH - 2)], tone.dark, 1.2, 0.5))
    return out


def bridge_paths(left, w):
    out = []
    for x in (left + 14, left + w - 14):
        out.append(k.rect(x - 5, 8, 10, BRIDGE_POST_H, 3, fill=k.vgrad(k.WOOD, 8, BRIDGE_POST_H),
                          stroke=k.WOOD.dark, width=k.LINE_DETAIL))
    out += k.plank(w, 15, left, 0)
    return out


def cart_paths():
    tone = k.WOOD
    out = [k.poly(p, fill=k.vgrad(tone, -CART_RIGHT_H, 0), stroke=tone.dark, width=k.LINE) for p in CART[1:]]
    out.append(k.poly(CART[0], fill=k.vgrad(tone, -CART_BODY_H, 0), stroke=tone.dark, width=k.LINE))
    # Boards across the tub and iron bands at its ends.
    for y in (-32, -17):
        out.append(k.line([(-CART_BASE_W / 2 + 4, y), (CART_BASE_W / 2 - 4, y)], k.GRAIN, 1.5, 0.8))
    for x in (-48, 48):
        out.append(k.rect(x - 4, -CART_BODY_H + 2, 8, CART_BODY_H - 4, 2, fill=k.vgrad(k.STEEL, -CART_BODY_H, 0),
                          stroke=k.STEEL.dark, width=1.5))
    out.append(k.rect(-CART_TOP_W / 2 + 3, -CART_BODY_H + 2, CART_TOP_W - 6, 4, 2, fill=k.WHITE, fill_alpha=0.3))
    return out


def podium_paths():
    tone = STONE
    # A brace from the wall it juts out of, clear of the ground under it.
    brace = [(-90, 12), (-58, 12), (-90, PODIUM_BRACE)]
    out = [k.poly(brace, fill=k.vgrad(tone, 12, PODIUM_BRACE), stroke=tone.dark, width=k.LINE)]
    out.append(k.rect(-90, 0, 180, 15, 4, fill=k.vgrad(tone, 0, 15), stroke=tone.dark, width=k.LINE))
    out.append(k.rect(-86, 2, 172, 4, 2, fill=k.WHITE, fill_alpha=0.35))
    return out


def build(pkg):
    pkg.shape("Level06Lift", *lift_paths())
    pkg.shape("Level06Rack", *rack_paths())
    pkg.shape("Level06Curb", *curb_paths())
    pkg.shape("Level06Lip", *lip_paths())
    pkg.shape("Level06Chute", *chute_paths())
    pkg.shape("Level06Bridge180", *bridge_paths(-90, 180))
    pkg.shape("Level06Bridge230", *bridge_paths(-120, 230))
    pkg.shape("Level06Cart", *cart_paths())
    pkg.shape("Level06Podium", *podium_paths())
    pkg.shape("Level06Water", *k.water(WATER_W, WATER_H))
