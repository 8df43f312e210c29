"""Level 5: down to a pool crossed on a plank, up to a kicker that throws the
ball over a pit onto a box's hollow, a step and a stone ball to hop, and a
gap under a rope bridge crossed on a stopped rack car to the last slope."""

import levelkit
import outlines as o
from outlines import rel

MAP = "aLevel_05"

ART = levelkit.art_module("c4/level05")

# Level coordinates. land1: the start, the slope to the pool, the pool's bed,
# the rise to checkpoint 1's plateau (y 178) and the pit's left wall.
LAND1 = [(-1320, 300), (-1220, 300), (-1140, 330), (-1110, 352), (-1090, 360), (-1018, 360), (-1010, 368),
         (-1002, 480), (-758, 480), (-750, 368), (-742, 360), (-680, 360), (-620, 326), (-540, 272), (-460, 218),
         (-410, 188), (-380, 178), (-232, 178), (-230, 600), (-1320, 600)]

# land2: the box's hollow (y 200), the wall the ramp climbs, the stone
# ball's notch and the high ground (y 112) to the gap.
LAND2 = [(-170, 600), (-170, 206), (-164, 200), (-60, 200), (20, 200), (100, 200), (180, 200), (250, 200),
         (250, 113), (262, 111), (280, 111), (305, 112), (320, 140), (335, 152), (365, 152), (380, 140),
         (395, 112), (450, 113), (530, 112), (600, 111), (700, 112), (770, 113), (790, 118), (800, 130),
         (806, 160), (808, 600), (330, 600), (100, 600)]

# land3: past the gap, a plateau and the slope down to the right edge.
LAND3 = [(1312, 600), (1314, 140), (1320, 120), (1332, 112), (1480, 112), (1560, 128), (1640, 160),
         (1720, 186), (1800, 196), (2120, 196), (2120, 600), (1700, 600)]

FRAME = (-1320, -200, 3440, 800)

# The rope bridge over the gap, and the ties from its nodes 2, 4 and 6 down to the rack.
BRIDGE_A, BRIDGE_B, BRIDGE_SEGMENTS = (716, 58), (1363, 58), 8
TIE_X = (878, 1040, 1202)
TIE_TOP_Y, TIE_BOTTOM_Y = 58, 139

# The rack: four gear planes end to end, their bars' top on y 136, so the
# ties' lower points (y 139) lie in the bars; the first starts inside land2
# where each tie falls near the middle of a plane.
RACK_X, RACK_Y = 760, 136
GEAR_PLANES = 4

# The stopped rack car in the middle of the gap: its cogs stand on the rack's
# teeth, its deck on the cogs.
CAR_X = 1060
COG_SPACING = 80
COG_Y = RACK_Y - ART.GEAR_STRIP["height"] - ART.COG["tip_r"]
DECK_Y = COG_Y - ART.COG["tip_r"] - 15

STARS = [(-1130, 300), (-965, 256), (-840, 262), (-775, 265), (-580, 272), (-190, 95), (352, -22), (1000, 45),
         (1640, 138)]


def gear_plane_x(i):
    return RACK_X + i * ART.GEAR_LENGTH


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    # The rack lies behind the land, which hides its two ends.
    for i in range(GEAR_PLANES):
        art.symbol("gearPlane%d" % (i + 1), "c4/Level05GearPlane", gear_plane_x(i), RACK_Y)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.land("land3", LAND3[0][0], LAND3[0][1], rel(LAND3, *LAND3[0]))
    for x, y in (BRIDGE_A, BRIDGE_B):
        art.symbol("", "c4/Level05Post", x, y)
    art.symbol("jumper1", "c4/Level05Jumper", -300, 178)
    art.symbol("plane1", "c4/Level05Plank111", -880, 352.5)
    art.symbol("plane2", "c4/Level05Ramp", 80, 200)
    art.symbol("ball1", "c4/Level05StoneBall", 350, 90)
    art.symbol("rollBox1", "c4/RollBox", -60, 182.25)
    art.symbol("gear1", "c4/Level05Cog", CAR_X - COG_SPACING / 2, COG_Y)
    art.symbol("gear2", "c4/Level05Cog", CAR_X + COG_SPACING / 2, COG_Y)
    art.symbol("motorPlane", "c4/Level05MotorPlane", CAR_X, DECK_Y)
    art.symbol("water1", "c4/Level05Water", -1012, 390)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1270, 280)

    data = m.data_layer()
    data.polygons("jumper1", ART.JUMPER)
    data.polygons("plane2", ART.RAMP)
    for i in range(GEAR_PLANES):
        data.polygons("gearPlane%d" % (i + 1), o.toothed_strip(**ART.GEAR_STRIP))
    data.polygons("gear1", o.cog(**ART.COG))
    data.polygons("gear2", o.cog(**ART.COG))
    data.point("bridgeStart", *BRIDGE_A)
    data.point("bridgeEnd", *BRIDGE_B)
    for i, x in enumerate(TIE_X):
        data.point("tie%dTop" % (i + 1), x, TIE_TOP_Y)
        data.point("tie%dBottom" % (i + 1), x, TIE_BOTTOM_Y)
    data.fall_zone("pitFall", [[(-238, 420), (-166, 420), (-170, 590), (-234, 590)]])
    data.fall_zone("gapFall", [o.rect(812, 330, 496, 50)])

    m.expect(m.points("land1") == 20)
    m.expect(m.points("land2") == 28)
    m.expect(m.points("land3") == 12)
    m.expect(m.pieces("jumper1") == 3)
    m.expect(m.pieces("plane2") == 2)
    for i in range(GEAR_PLANES):
        m.expect(m.pieces("gearPlane%d" % (i + 1)) == 49)
    m.expect(m.pieces("gear1") == 13)
    m.expect(m.pieces("gear2") == 13)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(m.pieces("gapFall") == 1)
    m.expect(len(STARS) == 9)
    # The rack reaches from land2 into land3 and each tie stands on a node of
    # the bridge and well inside one gear plane.
    m.expect(gear_plane_x(0) < LAND2[-5][0] and gear_plane_x(GEAR_PLANES) > LAND3[1][0])
    node = (BRIDGE_B[0] - BRIDGE_A[0]) / BRIDGE_SEGMENTS
    for k, x in zip((2, 4, 6), TIE_X):
        m.expect(abs(BRIDGE_A[0] + k * node - x) < 1)
        m.expect(20 < (x - RACK_X) % ART.GEAR_LENGTH < ART.GEAR_LENGTH - 20)
    m.expect(TIE_BOTTOM_Y - RACK_Y < ART.GEAR_STRIP["bar"])
