"""Chapter 2 level 1's own props, drawn along the outlines their bodies take
(the map's level data holds the same points, read from here):

    Level01Bench   a low workbench 100 x 40 standing on its origin (the
                   middle of its foot): BENCH.
    Level01Shelf   a shelf on one post standing on its origin (its left
                   end at the floor): SHELF's pieces, a board on each of
                   SHELF_LEDGES (one-way ledges).
    Level01Stand   a smaller stand alike: STAND, STAND_LEDGES.
    Level01Stump1  a sawn log standing on its origin: STUMP1.
    Level01Stump2  a chopping block standing on its origin: STUMP2.
    Level01Ball    a wooden ball 85 px across, centred.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit as k  # noqa: E402
from _wood import TONE, ledge_board, rack, wood_poly  # noqa: E402,F401

BENCH = [(-50, 0), (-50, -40), (50, -40), (50, 0)]

# The shelf's post with its foot, cap and brackets; a ledge left of the post
# at 65 px and one right of it at 100 px, so that the post is passed only
# over the top.
SHELF = [[(110, 0), (110, -130), (130, -130), (130, 0)],
         [(80, 0), (80, -8), (160, -8), (160, 0)],
         [(102, -130), (102, -138), (138, -138), (138, -130)],
         [(90, -65), (110, -65), (110, -45)],
         [(130, -100), (150, -100), (130, -80)],
         [(98, -130), (110, -130), (110, -118)],
         [(130, -130), (142, -130), (130, -118)]]
SHELF_LEDGES = [[(0, -65), (110, -65)], [(130, -100), (240, -100)]]

STAND = [[(70, 0), (70, -110), (86, -110), (86, 0)],
         [(50, 0), (50, -8), (106, -8), (106, 0)],
         [(64, -110), (64, -118), (92, -118), (92, -110)]]
STAND_LEDGES = [[(0, -55), (70, -55)], [(86, -90), (160, -90)]]

STUMP1 = [(-32, 0), (-28, -30), (-24, -40), (-12, -44), (0, -42), (12, -45), (24, -41), (29, -30), (32, 0),
          (0, 4)]
STUMP2 = [(-26, 0), (-24, -34), (0, -36), (24, -34), (26, 0), (0, 3)]

BALL_D = 85


def stump(points, rings):
    ys = [y for _, y in points]
    out = [k.poly(points, fill=k.vgrad(TONE, min(ys), max(ys)), stroke=TONE.dark, width=k.LINE)]
    top = min(ys)
    for r in rings:
        out.append(k.ellipse(0, top + 6, r, r * 0.25, stroke=k.GRAIN, width=1.5, stroke_alpha=0.8))
    return out


def ball():
    r = BALL_D / 2
    return [k.circle(0, 0, r, fill=k.radial(-r * 0.3, -r * 0.3, r * 1.3, (0, TONE.light), (0.7, TONE.base),
                                            (1, TONE.dark)), stroke=TONE.dark, width=k.LINE),
            k.ellipse(0, 0, r * 0.62, r * 0.22, stroke=k.GRAIN, width=1.5, stroke_alpha=0.7),
            k.ellipse(0, 0, r * 0.22, r * 0.62, stroke=k.GRAIN, width=1.5, stroke_alpha=0.7),
            k.highlight(-r * 0.35, -r * 0.4, r * 0.2, r * 0.1, 0.6)]


def build(pkg):
    pkg.shape("Level01Bench", wood_poly(BENCH), *k.plank(100, 10, left=-50, top=-40))
    pkg.shape("Level01Shelf", *rack(SHELF, SHELF_LEDGES))
    pkg.shape("Level01Stand", *rack(STAND, STAND_LEDGES))
    pkg.shape("Level01Stump1", *stump(STUMP1, (20, 10)))
    pkg.shape("Level01Stump2", *stump(STUMP2, (14,)))
    pkg.shape("Level01Ball", *ball())
