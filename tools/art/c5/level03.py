"""Chapter 2 level 3's own props, drawn along the outlines their bodies take
(the map's level data holds the same points, read from here):

    Level03Ramp       the springboard: a curved ramp 260 px long rising 60 px
                      from its origin (its left foot on the floor): RAMP.
    Level03RampFront  the board across the ramp's lip: RAMP_FRONT.
    Level03Stump1/2/3 sawn logs standing on their origins (the second's at
                      its left foot): STUMP1..3; the second's top is a
                      one-way ledge (STUMP2_LEDGE).
    Level03Stand      a post with a ledge either side, standing on its origin
                      (its left end on the floor): STAND, STAND_LEDGES.
    Level03Basin      a shallow trough on the floor: BASIN's pieces.
    Level03Water      the trough's water, its surface on the origin's line.
    Level03Ball       a wooden ball 85 px across, centred; "destroy" (2-10)
                      splits it and lets the halves fall.
"""

import math

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit as k  # noqa: E402
from _wood import TONE, ledge_board, rack, wood_poly  # noqa: E402,F401


RAMP_LEN, RAMP_RISE = 260, 60
RAMP = [(round(RAMP_LEN * i / 40), round(-RAMP_RISE * (i / 40) ** 2)) for i in range(41)] + [(RAMP_LEN, 0)]
RAMP_FRONT = [(RAMP_LEN - 12, 0), (RAMP_LEN - 12, -RAMP_RISE), (RAMP_LEN, -RAMP_RISE), (RAMP_LEN, 0)]

STUMP1 = [(-32, 0), (-28, -34), (-12, -42), (12, -42), (28, -34), (32, 0)]
# Its origin at its left foot, where its ledge starts.
STUMP2 = [(0, 0), (2, -70), (30, -72), (58, -70), (60, 0)]
STUMP2_LEDGE = [(0, -72), (60, -72)]
STUMP3 = [(-28, 0), (-24, -38), (0, -41), (24, -38), (28, 0)]

# A post 130 px high; a ledge left of it at 65 px and one right of it at 100.
STAND = [(80, 0), (110, -8), (110, -130), (130, -130), (130, -8), (160, 0), (120, 4)]
STAND_LEDGES = [[(0, -65), (110, -65)], [(130, -100), (240, -100)]]

BASIN_W, LIP = 260, 30
BASIN = [[(0, 0), (LIP, -10), (LIP, 0)],
         [(LIP, -2), (BASIN_W - LIP, -2), (BASIN_W - LIP, 0), (LIP, 0)],
         [(BASIN_W - LIP, 0), (BASIN_W - LIP, -10), (BASIN_W, 0)]]
WATER_W, WATER_DEPTH = BASIN_W - 2 * LIP, 8

BALL_D = 85


def stump(points, rings, cx=0):
    top = min(y for _, y in points)
    out = [wood_poly(points, k.LINE)]
    for r in rings:
        out.append(k.ellipse(cx, top + 6, r, r * 0.25, stroke=k.GRAIN, width=1.5, stroke_alpha=0.8))
    return out


def ramp():
    out = [wood_poly(RAMP, k.LINE)]
    for i in range(1, 6):
        x = RAMP_LEN * i / 6
        out.append(k.line([(x, 0), (x, -RAMP_RISE * (x / RAMP_LEN) ** 2)], k.GRAIN, 1.5, 0.6))
    return out


def stand():
    out = [wood_poly(STAND)]
    for a, b in STAND_LEDGES:
        out += k.plank(b[0] - a[0], 8, left=a[0], top=a[1], nails=False)
    return out


def ball_whole():
    r = BALL_D / 2
    return [k.circle(0, 0, r, fill=k.radial(-r * 0.3, -r * 0.3, r * 1.3, (0, TONE.light), (0.7, TONE.base),
                                            (1, TONE.dark)), stroke=TONE.dark, width=k.LINE),
            k.ellipse(0, 0, r * 0.62, r * 0.22, stroke=k.GRAIN, width=1.5, stroke_alpha=0.7),
            k.highlight(-r * 0.35, -r * 0.4, r * 0.2, r * 0.1, 0.6)]


def ball_half(sign):
    r = BALL_D / 2
    pts = [(0, -r)] + [(sign * r * abs(math.sin(a / 8 * 3.14159)),
                        -r * math.cos(a / 8 * 3.14159)) for a in range(1, 8)] + [(0, r)]
    return [wood_poly(pts, k.LINE)]


def build(pkg):
    pkg.shape("Level03Ramp", *ramp())
    pkg.shape("Level03RampFront", *k.plank(12, RAMP_RISE, left=RAMP_LEN - 12, top=-RAMP_RISE, nails=False))
    pkg.shape("Level03Stump1", *stump(STUMP1, (20, 10)))
    pkg.shape("Level03Stump2", *stump(STUMP2, (18, 8), cx=30))
    pkg.shape("Level03Stump3", *stump(STUMP3, (14,)))
    pkg.shape("Level03Stand", *stand())
    pkg.shape("Level03Basin", *[wood_poly(p) for p in BASIN])
    pkg.shape("Level03Water", *k.water(WATER_W, WATER_DEPTH))
    pkg.shape("Level03BallWhole", *ball_whole())
    pkg.shape("Level03BallLeft", *ball_half(-1))
    pkg.shape("Level03BallRight", *ball_half(1))
    ball = k.Clip(frames=10)
    ball.label("destroy", 2)
    ball.stop(1)
    ball.stop(10)
    left, right = ball.layer("left"), ball.layer("right")
    left.key(1, k.use("Level03BallWhole"))
    left.key(2, k.use("Level03BallLeft", id="l"), tween=True).key(
        10, k.use("Level03BallLeft", id="l", x=-10, y=40, rotation=-30, alpha=0.01))
    right.key(2, k.use("Level03BallRight", id="r"), tween=True).key(
        10, k.use("Level03BallRight", id="r", x=10, y=40, rotation=30, alpha=0.01))
    pkg.add("Level03Ball", ball)
