"""Level 11: down from the start to a kicker that throws the ball over a pit,
a pool crossed on a jetty with a crate on it as the step to the high bank, a
crate pushed over a drawbridge to the foot of a wall, the box on the flat
before it, and from the wall's top a roller coaster's ramp into a dead loop
open at its bottom, the way down to the last floor."""

import math

import levelkit
import outlines as o
from outlines import rel

MAP = "aLevel_11"

ART = levelkit.art_module("c4/level11")
KICKER = levelkit.art_module("c4/level05")

FRAME = (-1480, -200, 3566, 800)
BOTTOM = FRAME[1] + FRAME[3]


def _start_and_slope():
    """The start's plateau (y 60), a slope easing down to the kicker's flat
    (y 240)."""
    plateau = [(-1480, 60), (-1440, 60), (-1400, 59), (-1370, 58), (-1340, 59), (-1310, 61)]
    slope = []
    for i in range(1, 17):
        t = i / 16
        ease = (1 - math.cos(math.pi * t)) / 2
        slope.append((round(-1310 + 270 * t), round(61 + 179 * ease, 1)))
    flat = [(-1020, 241), (-1000, 241), (-980, 240), (-960, 240), (-930, 240), (-900, 240), (-870, 240)]
    return plateau + slope + flat


# land1: the start, the slope, the kicker's flat to the first pit.
LAND1 = _start_and_slope() + [(-868, 244), (-866, 250), (-866, BOTTOM), (-1000, BOTTOM), (-1200, BOTTOM),
                               (-1300, BOTTOM), (-1400, BOTTOM), (-1480, BOTTOM)]

KICKER_AT = (-938, 240)

# land2: past the first pit, the pool's basin, its high far bank (y 150),
# checkpoint 1's ground (y 230) and the notch the drawbridge's left end lies
# in at the second pit's rim.
POOL_LEFT, POOL_RIGHT, SURFACE, POOL_FLOOR = -520, -60, 270, 350
NOTCH_LEFT, PIT2_LEFT, PIT2_RIGHT = 375, 400, 697
LAND2 = [(-700, BOTTOM), (-700, 240), (POOL_LEFT, 240), (POOL_LEFT, POOL_FLOOR), (POOL_RIGHT, POOL_FLOOR),
         (POOL_RIGHT, 150), (20, 150), (140, 230), (NOTCH_LEFT, 230), (NOTCH_LEFT, 245), (PIT2_LEFT, 245),
         (PIT2_LEFT, BOTTOM)]

# land3: the box's flat (y 230) to the wall and checkpoint 2's ground (y 84).
WALL_X, TOP_Y, RAMP_X = 1000, 84, 1140
LAND3 = [(PIT2_RIGHT, BOTTOM), (PIT2_RIGHT, 230), (WALL_X, 230), (WALL_X, TOP_Y), (RAMP_X, TOP_Y),
         (RAMP_X, BOTTOM)]

# The jetty stands in the pool, its right end against the far bank; the crate
# on it is the step up to the bank.
JETTY = (POOL_RIGHT - 87.5, 255)
BOX1 = (-110, JETTY[1] - 37.5)

# The drawbridge over the second pit: its left end in the notch, its hinge
# 152.5 px from that end, its right end at the far rim.
BRIDGE = (NOTCH_LEFT + 5 + 152.5, 237.5)
BOX2 = (300, 192.5)

# The box's patrol, on the flat and the drawbridge's right part.
ROLL_BOX, ROLL_BOUNDS = (820, 212.25), (660, 990)
VIEW_XS = (-1060, -400, 260, 1040, 1850)
CHECKPOINTS = ((221, 210), (1035, 64))

RAMP = (RAMP_X, TOP_Y)
LOOP = (RAMP[0] + ART.LOOP_AT[0], RAMP[1] + ART.LOOP_AT[1])

STARS = [(-1350, 20), (-1165, 88), (-790, 142), (-600, 200), (-400, 150), (-5, 88), (160, 190), (540, 190),
         (860, 180), (1100, 45)]
# The star of the dead loop, at its top, where the ball runs upside down.
ACH6 = (LOOP[0], LOOP[1] - ART.LOOP_IN[1] + 22)


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    art.symbol("bridgePost", "c4/Level11Post", BRIDGE[0], BRIDGE[1])
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.land("land3", LAND3[0][0], LAND3[0][1], rel(LAND3, *LAND3[0]))
    art.symbol("jumper", "c4/Level05Jumper", *KICKER_AT)
    art.symbol("waterPlane", "c4/Level11WaterPlane", *JETTY)
    art.symbol("box1", "c4/Crate", *BOX1)
    art.symbol("box2", "c4/Crate", *BOX2)
    art.symbol("bridge", "c4/Level11Bridge", *BRIDGE)
    art.symbol("water1", "c4/Level11Water", POOL_LEFT, SURFACE)
    art.symbol("rollBox1", "c4/RollBox", *ROLL_BOX)
    art.symbol("rampa", "c4/Level11Ramp", *RAMP)
    art.symbol("roundRampa", "c4/Level11Loop", *LOOP)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("ach6", "c4/GoldStar", *ACH6)
    art.symbol("playerBall", "c4/PlayerBall", -1440, 40)

    data = m.data_layer()
    data.polygons("jumper", KICKER.JUMPER)
    data.polygons("box1", [o.crate()])
    data.polygons("box2", [o.crate()])
    data.loop("rampa", ART.RAMP)
    data.loop("roundRampa", ART.LOOP)
    data.fall_zone("pitFall", [o.rect(-864, 510, 162, 60)])
    data.fall_zone("bridgeFall", [o.rect(PIT2_LEFT + 2, 510, PIT2_RIGHT - PIT2_LEFT - 4, 60)])

    m.expect(m.points("land1") == 37)
    m.expect(m.points("land2") == 12)
    m.expect(m.points("land3") == 6)
    m.expect(m.pieces("jumper") == 3)
    m.expect(m.points("rampa") == 43)
    m.expect(m.points("roundRampa") == 45)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(m.pieces("bridgeFall") == 1)
    m.expect(len(STARS) + 1 == 11)
    # The jetty reaches the far bank, the crate on it stands clear of both ends.
    m.expect(JETTY[0] + 87.5 == POOL_RIGHT and JETTY[0] - 87.5 < BOX1[0] - 37.5 and BOX1[0] + 37.5 < POOL_RIGHT)
    # The drawbridge's left end lies in its notch, its right end short of the far rim.
    m.expect(NOTCH_LEFT < BRIDGE[0] - 152.5 < PIT2_LEFT and BRIDGE[0] + 162.5 < PIT2_RIGHT)
    m.expect(BRIDGE[1] + 7.5 == LAND2[9][1])
    # The water fills the pool from wall to wall and down to its floor.
    m.expect(POOL_RIGHT - POOL_LEFT == ART.POOL_W and SURFACE + ART.POOL_H == POOL_FLOOR)
    # The frame holds the view points and the box's bounds, the box starts
    # between its bounds, and each checkpoint stands about 20 px over its ground.
    m.expect(FRAME[0] < min(VIEW_XS + ROLL_BOUNDS) and FRAME[0] + FRAME[2] >= max(VIEW_XS + ROLL_BOUNDS) + 30)
    m.expect(ROLL_BOUNDS[0] < ROLL_BOX[0] < ROLL_BOUNDS[1] and ROLL_BOUNDS[0] > BRIDGE[0])
    m.expect(CHECKPOINTS[0][1] + 20 == LAND2[8][1] and CHECKPOINTS[1][1] + 20 == TOP_Y)
    # The crate the level's rule watches starts right of its line.
    m.expect(BOX2[0] - 37.5 > 50)
    # The ramp reaches the frame's right edge; the ball falls out of the loop's
    # gap with room to roll under the loop's band.
    m.expect(RAMP[0] + ART.RAMP_W == FRAME[0] + FRAME[2])
    band_low = max(y for _, y in ART.LOOP)
    m.expect(ART.FLOOR_Y - 40 - (ART.LOOP_AT[1] + band_low) > 20)
