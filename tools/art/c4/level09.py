"""Level 9's own props.

    Level09Plank240  240 x 15, centred, its corners cut (PLANK240): the loose
                     plank lying across the first pit.
    Level09Stand     the catapult's wooden trestle, drawn along STAND (the four
                     pieces of its body): a block that stops a crate, the
                     capstan's column and the arm's column, and a brace; its
                     origin is on the ground at the capstan's column.
    Level09Capstan   the capstan: a cross of four arms 10 px wide reaching 45 px
                     from its origin, on a drum (CAPSTAN).
    Level09Arm       the catapult's arm, 80 x 15, from 7.5 px left of its origin
                     (its pin) to 72.5 px right, vertically centred.
    Level09Stopper   a flat stone pad sunk in the ledge under the arm's tip
                     (STOPPER, its edge loop).
    Level09Pier      a 120 x 15 plank hanging below its origin on a post that
                     reaches PIER_POST px down into the chasm.
    Level09Plank120  a loose plank 120 x 15 hanging below its origin.
    Level09Plank90   a loose plank 90 x 12 hanging below its origin.
    Level09Water     360 x 40, surface on its origin's line.
"""

import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402

CUT = 4
PLANK240 = [(-120 + CUT, -7.5), (120 - CUT, -7.5), (120, -7.5 + CUT), (120, 7.5 - CUT), (120 - CUT, 7.5),
            (-120 + CUT, 7.5), (-120, 7.5 - CUT), (-120, -7.5 + CUT)]

# The trestle's pieces relative to its origin (the capstan column's foot),
# clockwise on screen: the crate's stop (its top falls towards the crate, so
# a ball rolled off the crate rolls back onto it), the capstan's column, the
# arm's column, the brace between the columns.
CAPSTAN_PIN = (0, -130)
ARM_PIN = (25, -195)
STAND = [[(-60, -68), (-6, -95), (-6, 0), (-60, 0)],
         o.rect(-6, -130, 12, 130),
         o.rect(19, -195, 12, 195),
         [(6, -50), (19, -100), (19, -85), (6, -35)]]

CAPSTAN = o.cross(45, 10, hub=9)

STOPPER = [(-20, 0), (-16, -3), (16, -3), (20, 0), (0, 5)]

PIER_POST = 440
WATER_W, WATER_H = 360, 40

STONE = k.Tone("#ddd8cf", "#a39b8f", "#57514a")


def plank240_paths():
    tone = k.WOOD
    out = [k.poly(PLANK240, fill=k.vgrad(tone, -7.5, 7.5), stroke=tone.dark, width=k.LINE)]
    for x0 in (-100, -20, 60):
        out.append(k.line([(x0, 0.8), (x0 + 38, 0.8)], k.GRAIN, 1.5, 0.8))
    out.append(k.rect(-114, -5.5, 228, 3, 1.5, fill=k.WHITE, fill_alpha=0.3))
    for x in (-110, 110):
        out.append(k.circle(x, 0, 1.6, fill=tone.dark))
    return out


def stand_paths():
    tone = k.WOOD
    out = []
    # The brace first, behind the columns.
    for piece in (STAND[3], STAND[0], STAND[1], STAND[2]):
        xs = [p[0] for p in piece]
        ys = [p[1] for p in piece]
        out.append(k.poly(piece, fill=k.vgrad(tone, min(ys), max(ys)), stroke=tone.dark, width=k.LINE))
        if max(ys) - min(ys) > 60 and max(xs) - min(xs) >= 10:
            cx = (min(xs) + max(xs)) / 2
            out.append(k.line([(cx, min(ys) + 14), (cx, max(ys) - 14)], k.GRAIN, 1.5, 0.7))
    for x, y in (CAPSTAN_PIN, ARM_PIN):
        out.append(k.circle(x, y, 5, fill=k.ball_grad(x, y, 5, k.STEEL), stroke=k.STEEL.dark, width=k.LINE_DETAIL))
    return out


def capstan_paths():
    tone = k.WOOD
    *arms, drum = CAPSTAN
    out = [k.poly(p, fill=k.vgrad(tone, -45, 45), stroke=tone.dark, width=k.LINE_DETAIL) for p in arms[1:]]
    out.append(k.poly(arms[0], fill=tone.base))
    # Iron caps on the arms' ends, where the ball pushes.
    for x, y in ((41, 0), (0, 41), (-41, 0), (0, -41)):
        out.append(k.circle(x, y, 2.2, fill=k.STEEL.dark))
    out.append(k.poly(drum, fill=k.ball_grad(0, 0, 9, k.STEEL), stroke=k.STEEL.dark, width=k.LINE_DETAIL))
    out.append(k.circle(0, 0, 3, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.5))
    return out


def arm_paths():
    out = k.plank(80, 15, -7.5, -7.5, nails=False)
    out.append(k.circle(0, 0, 4, fill=k.ball_grad(0, 0, 4, k.STEEL), stroke=k.STEEL.dark, width=1.5))
    out.append(k.rect(62, -7.5, 8, 15, 2, fill=k.STEEL.base, stroke=k.STEEL.dark, width=1.5))
    return out


def stopper_paths():
    return [k.poly(STOPPER, fill=k.vgrad(STONE, -3, 5), stroke=STONE.dark, width=k.LINE_DETAIL),
            k.line([(-12, -1.5), (10, -1.5)], k.WHITE, 1.2, 0.5)]


def pier_paths():
    tone = k.WOOD
    post = [k.rect(-7, 10, 14, PIER_POST, 3, fill=k.vgrad(tone, 10, PIER_POST), stroke=tone.dark, width=k.LINE),
            k.line([(0, 30), (0, PIER_POST - 20)], k.GRAIN, 1.5, 0.7),
            k.poly([(-7, 14), (-40, 14), (-7, 44)], fill=tone.base, stroke=tone.dark, width=k.LINE_DETAIL),
            k.poly([(7, 14), (7, 44), (40, 14)], fill=tone.base, stroke=tone.dark, width=k.LINE_DETAIL)]
    return post + k.plank(120, 15, -60, 0)


def build(pkg):
    pkg.shape("Level09Plank240", *plank240_paths())
    pkg.shape("Level09Stand", *stand_paths())
    pkg.shape("Level09Capstan", *capstan_paths())
    pkg.shape("Level09Arm", *arm_paths())
    pkg.shape("Level09Stopper", *stopper_paths())
    pkg.shape("Level09Pier", *pier_paths())
    pkg.shape("Level09Plank120", *k.plank(120, 15, -60, 0))
    pkg.shape("Level09Plank90", *k.plank(90, 12, -45, 0))
    pkg.shape("Level09Water", *k.water(WATER_W, WATER_H))
