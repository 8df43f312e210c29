"""Level 9: a standing box on the start, a pit bridged by a loose plank, a
crate pushed to a catapult whose capstan turns one way only, so that it is a
step up to the arm and the ledge; the box on the flat, steps up to a pool
crossed on two floating crates, and a chasm crossed on loose planks over a
pier."""

import levelkit
import outlines as o
from outlines import at, rel

MAP = "aLevel_09"

ART = levelkit.art_module("c4/level09")

FRAME = (-1480, -200, 3440, 760)

# land1: the start (y 300) to the first pit's left wall, with the recess the
# plank's left end lies in.
LAND1 = [(-1480, 300), (-1440, 300), (-1400, 299), (-1370, 297), (-1340, 296), (-1310, 297), (-1285, 299),
         (-1262, 300), (-1230, 300), (-1200, 300), (-1186, 301), (-1181, 305), (-1180, 315), (-1150, 315),
         (-1150, 560), (-1300, 560), (-1480, 560)]

# land2: the pit's right wall with the plank's other recess, the crate's
# stretch to the catapult, the wall and the ledge (y 114) behind it, the
# box's flat (y 290), two steps up to checkpoint 1's plateau (y 120), the
# pool's basin and the far bank, low by the pool (y 160) and up to checkpoint
# 2's ground (y 120), to the chasm.
LAND2 = [(-960, 560), (-960, 315), (-930, 315), (-930, 300), (-840, 300), (-705, 300), (-700, 296), (-700, 120),
         (-694, 114), (-526, 116), (-520, 122), (-520, 284), (-514, 290), (-200, 290), (140, 290), (145, 289),
         (150, 284), (150, 226), (156, 220), (234, 220), (240, 214), (240, 156), (246, 150), (300, 150), (322, 132),
         (340, 122), (352, 120), (466, 120), (470, 126), (474, 214), (480, 220), (650, 222), (824, 220), (828, 214),
         (830, 166), (836, 160), (950, 158), (1005, 130), (1040, 120), (1324, 120), (1330, 126), (1330, 560),
         (200, 560)]

# land3: past the chasm to the right edge.
LAND3 = [(1600, 560), (1600, 126), (1606, 120), (1700, 120), (1800, 124), (1960, 124), (1960, 560), (1780, 560)]

# The plank across the first pit (-1150 to -960), its ends in the recesses.
PLANK = (-1055, 307.5)

# The catapult: its trestle stands on the ground at the capstan's column;
# the capstan is drawn turned back by the 17.19 degrees the arm's stop winds
# it on in the first steps, so that it comes to rest upright.
STAND = (-760, 300)
CAPSTAN_SETTLE = -17.1887
STOPPER = (-672, 114)

POOL_LEFT, POOL_RIGHT, SURFACE = 470, 830, 180
# A crate floats with 21 px of its 75 under water; the pool is 40 px deep, so
# a crate the ball stands on rests on its floor and keeps level.
FLOAT_Y = SURFACE + 21.4 - 37.5

STARS = [(-1260, 215), (-1055, 265), (-835, 180), (-640, 85), (-250, 250), (195, 185), (575, 110), (685, 110),
         (1450, 90)]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    art.symbol("standPlane", "c4/Level09Pier", 1450, 120)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.land("land3", LAND3[0][0], LAND3[0][1], rel(LAND3, *LAND3[0]))
    art.symbol("plane1", "c4/Level09Plank240", *PLANK)
    art.symbol("plane2", "c4/Level09Stand", *STAND)
    art.symbol("stopper1", "c4/Level09Stopper", *STOPPER)
    art.symbol("jumpPlane", "c4/Level09Arm", *at(STAND, ART.ARM_PIN))
    art.symbol("cross", "c4/Level09Capstan", *at(STAND, ART.CAPSTAN_PIN), rotation=CAPSTAN_SETTLE)
    art.symbol("box1", "c4/Crate", -895, 262.5)
    art.symbol("rollBox1", "c4/RollBox", -1260, 282.25)
    art.symbol("rollBox2", "c4/RollBox", -150, 272.25)
    art.symbol("box2", "c4/Crate", 575, FLOAT_Y)
    art.symbol("box3", "c4/Crate", 685, FLOAT_Y)
    art.symbol("water1", "c4/Level09Water", POOL_LEFT, SURFACE)
    art.symbol("middlePlane", "c4/Level09Plank90", 1363, 108)
    art.symbol("upPlane", "c4/Level09Plank120", 1555, 105)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1440, 280)

    data = m.data_layer()
    data.polygons("plane1", [ART.PLANK240])
    data.polygons("box1", [o.crate()])
    data.polygons("plane2", ART.STAND)
    data.polygons("cross", ART.CAPSTAN)
    data.loop("stopper1", ART.STOPPER)
    data.polygons("box2", [o.crate()])
    data.polygons("box3", [o.crate()])
    data.fall_zone("pitFall", [o.rect(-1148, 470, 186, 60)])
    data.fall_zone("chasmFall", [o.rect(1332, 470, 58, 60), o.rect(1390, 470, 120, 60), o.rect(1510, 470, 88, 60)])

    m.expect(m.points("land1") == 17)
    m.expect(m.points("land2") == 43)
    m.expect(m.points("land3") == 8)
    m.expect(m.pieces("plane1") == 1)
    m.expect(m.pieces("plane2") == 4)
    m.expect(m.pieces("cross") == 6)
    m.expect(m.points("stopper1") == 5)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(m.pieces("chasmFall") == 3)
    m.expect(len(STARS) == 9)
    # The plank spans the pit with both ends in their recesses.
    m.expect(LAND1[12][0] < PLANK[0] - 120 < LAND1[13][0] and LAND2[2][0] > PLANK[0] + 120 > LAND2[1][0])
    # The crate's stop lies left of the capstan's sweep, the arm reaches over the ledge.
    m.expect(ART.STAND[0][0][0] < ART.CAPSTAN_PIN[0] - 45.3)
    m.expect(STAND[0] + ART.ARM_PIN[0] + 72.5 > LAND2[8][0])
    # The water fills the pool from wall to wall and down to its floor.
    m.expect(POOL_RIGHT - POOL_LEFT == ART.WATER_W and SURFACE + ART.WATER_H == LAND2[30][1])
