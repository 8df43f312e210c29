"""Level 7's own props.

    Level07Land1      the land from the start to the key's pit, a picture of its
                      own because one child carries two bodies: the ground
                      (LAND1, 24 points) and the key's rail across the pit
                      (LEDGE, one piece), which holds the key and nothing else.
                      Origin: the start's ground at the frame's left edge.
    Level07Post       a rope post 110 px tall hanging below its origin, where
                      the rope bridge is tied; its foot stands behind the land.
    Level07Plank190   190 x 15, hanging below its origin (the middle of its top
                      edge): the plank hung from the rope bridge.
    Level07Pier       a stone pier 80 px wide standing 70 px tall below its
                      origin (the middle of its top), drawn along PIER.
    Level07Lock       13.5 x 14.35 from its origin (top left): the lock's lintel
                      that the key's tip slides under.
    Level07Key        the golden key, an L (KEY): a 250 x 15 bar reaching right
                      from its origin above the origin's line, its bow a 15 px
                      upright 45.55 px tall at its left end.
    Level07Stopper    10 x 9.35 from its origin (top left): the lock's back stop.
    Level07Lintel     a stone lintel of two beams and a cap (LINTEL) over the
                      far side of the pit; origin the middle of its bottom edge.
    Level07Water      84 x 130, surface on its origin's line.
    Level07Plank240   240 x 15 from its origin (top left).
"""

import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402

# land1 relative to its origin (-1560, 300), clockwise on screen: the start's
# plateau, the drop into the valley under the rope bridge, the valley's floor,
# the bank up to checkpoint 1's flat, the slope down to the key and the pit's
# left lip at x 150, whose face falls past the frame's bottom.
LAND1_AT = (-1560, 300)
LAND1_LEVEL = [(-1560, 300), (-1430, 300), (-1414, 308), (-1404, 330), (-1398, 370), (-1392, 410), (-1380, 430),
               (-900, 430), (-775, 430), (-770, 424), (-768, 298), (-762, 290), (-730, 262), (-700, 228),
               (-660, 194), (-260, 193), (-210, 208), (-120, 258), (-50, 290), (0, 300), (150, 300), (153, 330),
               (150, 600), (-1560, 600)]
LAND1 = [(x - LAND1_AT[0], y - LAND1_AT[1]) for x, y in LAND1_LEVEL]

# The key's rail: 228 x 13 across the pit from its left lip, its top level with
# the ground, so the key slides from the ground onto it.
LEDGE_LEVEL = o.rect(150, 300, 228, 13)
LEDGE = [(x - LAND1_AT[0], y - LAND1_AT[1]) for x, y in LEDGE_LEVEL]

# The key: its bow (an upright at the left end) and its bar, clockwise.
KEY_LENGTH, KEY_BAR, KEY_BOW_W, KEY_BOW_H = 250, 15, 15, 45.55
KEY = [o.rect(0, -KEY_BOW_H, KEY_BOW_W, KEY_BOW_H), o.rect(KEY_BOW_W, -KEY_BAR, KEY_LENGTH - KEY_BOW_W, KEY_BAR)]

# The pier in the valley: a cap on a pillar, 70 px from its top to the floor,
# one jump up from the floor and one more up to the bank.
PIER_H = 70
PIER = [o.rect(-40, 0, 80, 8), o.rect(-35, 8, 70, PIER_H - 8)]

# The lintel: two beams and a cap stone, its bottom edge on the origin's line.
LINTEL = [o.rect(-135, -16, 270, 16), o.rect(-120, -32, 240, 16), [(-30, -44), (30, -44), (36, -32), (-36, -32)]]

STONE = k.Tone("#e2ddd4", "#a39b8f", "#5e5850")
RAIL = k.Tone("#b8c2cf", "#6f7b8a", "#39414d")


def land1_paths():
    out = k.land(LAND1)
    (x0, y0), (x1, y1) = LEDGE[0], LEDGE[2]
    # The rail reads as ironwork behind the play: the ball falls past it.
    out.append(k.rect(x0, y0, x1 - x0, y1 - y0, 2, fill=k.vgrad(RAIL, y0, y1), stroke=RAIL.dark, width=2))
    out.append(k.line([(x0 + 4, y0 + 3), (x1 - 4, y0 + 3)], k.WHITE, 1.5, 0.4))
    x = x0 + 14
    while x < x1 - 8:
        out.append(k.circle(x, y0 + 8, 1.5, fill=RAIL.dark))
        x += 28
    return out


def post_paths():
    tone = k.WOOD
    return [k.rect(-5, -3, 10, 113, 3, fill=k.vgrad(tone, -3, 110), stroke=tone.dark, width=k.LINE),
            k.circle(0, 0, 6, fill=k.ball_grad(0, 0, 6, tone), stroke=tone.dark, width=k.LINE_DETAIL),
            k.line([(0, 14), (0, 96)], k.GRAIN, 1.5)]


def pier_paths():
    tone = STONE
    cap, pillar = PIER
    out = [k.poly(pillar, fill=k.vgrad(tone, 8, PIER_H), stroke=tone.dark, width=k.LINE),
           k.poly(cap, fill=k.vgrad(tone, 0, 8), stroke=tone.dark, width=k.LINE)]
    for y in (32, 56):
        out.append(k.line([(-33, y), (33, y)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(0, 10), (0, 32)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(-15, 34), (-15, 56)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(15, 58), (15, PIER_H - 2)], tone.dark, k.LINE_DETAIL, 0.6))
    return out


def lock_paths():
    tone = k.STEEL
    return [k.rect(0, 0, 13.5, 14.35, 2, fill=k.vgrad(tone, 0, 14.35), stroke=tone.dark, width=1.5),
            k.circle(6.75, 5.5, 2.2, fill=k.INK),
            k.poly([(5.6, 6.5), (7.9, 6.5), (8.6, 11.5), (4.9, 11.5)], fill=k.INK)]


def key_paths():
    tone = k.GOLD
    bow, bar = KEY
    out = [k.poly(bar, fill=k.vgrad(tone, -KEY_BAR, 0), stroke=tone.dark, width=2),
           k.poly(bow, fill=k.vgrad(tone, -KEY_BOW_H, 0), stroke=tone.dark, width=2)]
    # The bit's notches near the tip and the bow's eye.
    for x in (KEY_LENGTH - 30, KEY_LENGTH - 18):
        out.append(k.rect(x, -4, 6, 4, fill=tone.dark, fill_alpha=0.6))
    out.append(k.circle(KEY_BOW_W / 2, -KEY_BOW_H + 10, 3.5, fill=tone.dark, fill_alpha=0.7))
    out.append(k.line([(20, -11), (KEY_LENGTH - 40, -11)], k.WHITE, 2, 0.45))
    return out


def stopper_paths():
    tone = k.STEEL
    return [k.rect(0, 0, 10, 9.35, 1.5, fill=k.vgrad(tone, 0, 9.35), stroke=tone.dark, width=1.5)]


def lintel_paths():
    tone = STONE
    out = []
    for piece in reversed(LINTEL):
        ys = [y for _, y in piece]
        out.append(k.poly(piece, fill=k.vgrad(tone, min(ys), max(ys)), stroke=tone.dark, width=k.LINE))
    for x in (-70, 10, 90):
        out.append(k.line([(x, -15), (x, -2)], tone.dark, k.LINE_DETAIL, 0.6))
    for x in (-40, 50):
        out.append(k.line([(x, -31), (x, -18)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(-125, -29), (115, -29)], k.WHITE, 2, 0.3))
    return out


def build(pkg):
    pkg.shape("Level07Land1", *land1_paths())
    pkg.shape("Level07Post", *post_paths())
    pkg.shape("Level07Plank190", *k.plank(190, 15, -95, 0))
    pkg.shape("Level07Pier", *pier_paths())
    pkg.shape("Level07Lock", *lock_paths())
    pkg.shape("Level07Key", *key_paths())
    pkg.shape("Level07Stopper", *stopper_paths())
    pkg.shape("Level07Lintel", *lintel_paths())
    pkg.shape("Level07Water", *k.water(84, 130))
    pkg.shape("Level07Plank240", *k.plank(240, 15, 0, 0))
