"""Chapter 2 level 2's own props, drawn along the outlines their bodies take
(the map's level data holds the same points, read from here):

    Level02Crate   a crate 70 x 44 with chamfered corners, standing on its
                   origin (the middle of its foot): CRATE.
    Level02Bridge  a plank bridge over the pool on two posts, its origin on
                   the left post's foot at the pool's floor: BRIDGE's pieces,
                   a board on BRIDGE_LEDGE (a one-way ledge) over its deck.
    Level02Barrel  a barrel standing on its origin: BARREL.
    Level02Rack    a post with a one-way ledge either side of it, its origin
                   at the post's right foot: RACK's pieces, RACK_LEDGES.
    Level02Stump   a chopping block standing on its origin: STUMP.
    Level02Water   the pool, 300 x 190, its surface on the origin's line.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit as k  # noqa: E402
from _wood import TONE, ledge_board, rack, wood_poly  # noqa: E402,F401

CRATE = [(-35, 0), (-35, -38), (-29, -44), (29, -44), (35, -38), (35, 0), (20, 3), (-20, 3)]

# Posts stand in the pool on its floor; the deck's top is 200 px above it.
BRIDGE = [[(0, 0), (0, -190), (16, -190), (16, 0)],
          [(284, 0), (284, -190), (300, -190), (300, 0)],
          [(-10, -190), (-10, -202), (310, -202), (310, -190)],
          [(142, 0), (142, -190), (158, -190), (158, 0)]]
BRIDGE_LEDGE = [(180, -282), (290, -282)]

BARREL = [(-24, 0), (-28, -14), (-30, -30), (-26, -46), (26, -46), (30, -30), (28, -14), (24, 0)]

RACK = [[(-20, 0), (-20, -130), (0, -130), (0, 0)],
        [(-50, 0), (-50, -8), (30, -8), (30, 0)],
        [(-28, -130), (-28, -138), (8, -138), (8, -130)]]
RACK_LEDGES = [[(-130, -65), (-20, -65)], [(0, -100), (110, -100)]]

STUMP = [(-26, 0), (-24, -34), (0, -36), (24, -34), (26, 0), (0, 3)]

POOL_W, POOL_D = 300, 190


def build(pkg):
    pkg.shape("Level02Crate", wood_poly(CRATE), *k.plank(58, 8, left=-29, top=-44))
    pkg.shape("Level02Bridge", *rack(BRIDGE, [BRIDGE_LEDGE]))
    pkg.shape("Level02Barrel", wood_poly(BARREL),
              k.line([(-29, -14), (29, -14)], TONE.dark, 2, 0.8), k.line([(-28, -34), (28, -34)], TONE.dark, 2, 0.8))
    pkg.shape("Level02Rack", *rack(RACK, RACK_LEDGES))
    pkg.shape("Level02Stump", wood_poly(STUMP), k.ellipse(0, -30, 14, 3.5, stroke=k.GRAIN, width=1.5, stroke_alpha=0.8))
    pkg.shape("Level02Water", *k.water(POOL_W, POOL_D))
