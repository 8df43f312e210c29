"""Level 10: a cable car over a gap no jump clears, a bank with a crate and a
box, water whose current drifts the floating crate to a water mill that
lifts the ball to the next ledge, and two swings that rock a box each, up
two steps to the end."""

import math

import levelkit
import outlines as o
from outlines import rel

MAP = "aLevel_10"

ART = levelkit.art_module("c4/level10")

FRAME = (-1560, -480, 3360, 920)

# land1: the start, a ledge at y 100 ending in the gap's left cliff, right
# where the basket hangs: the ball jumps into it, and cannot push it away.
LAND1 = [(-1560, 440), (-1560, 99.7), (-1490, 100), (-1436, 100), (-1425, 104), (-1419, 116), (-1422, 300),
         (-1426, 440)]

# land2 (where the ball waits, a hollow a few pixels deep holds it still): the
# gap's right cliff, the ground of checkpoint 1 (y 177) with the
# crate and the box, a wall no jump clears up to the high bank (y 67), the
# basin of the water (which reaches on under the high bank), checkpoint 2's
# ledge (y -5), the pit of the swings with the pillar between them (top y
# -63.5).
GAP_CLIFF = [(-745, 440), (-745, 184), (-640, 177), (-231, 176)]
HIGH_BANK = [(-230, 73), (-224, 67), (-130, 70), (-40, 67), (-34, 73)]
BASIN = [(-34, 366), (456, 368), (462.4, 362)]
LEDGE = [(462.4, 1), (468, -5), (590, -1), (625, -5), (629, 2)]
PILLAR = [(632, 420), (1006, 420), (1013, -57), (1017, -63.5), (1060, -60.5), (1104, -63.5), (1110, -56),
          (1113, 420)]
PIT_END = [(1500, 420), (1500, 440)]
LAND2 = GAP_CLIFF + HIGH_BANK + BASIN + LEDGE + PILLAR + PIT_END

# land3: past the second swing, the last plateau (y -122) to the right edge.
LAND3 = [(1491, 440), (1491, -116), (1497, -122), (1680, -122), (1800, -126), (1800, 440)]

# The cable car: the trolley's plate, its wheels, the basket under it and the
# two hangers (top on the plate, bottom in the basket's rim).
PLATE = (-1377, -13.1)
WHEELS = {"wheel1": (-1390, -13.1), "wheel2": (-1364, -13.1)}
HANGERS = [((-1382, -13.1), (-1400, 53.1)), ((-1372, -13.1), (-1353, 53.1))]
BASKET = (HANGERS[0][1][0] - ART.BASKET_EYES[0][0], HANGERS[0][1][1] - ART.BASKET_EYES[0][1])

# The rails: the first level under the trolley, the other four falling 4
# degrees each to the right, end to end (each 3 px over the one before);
# the wheels roll on their tops, 9 px under the plate's line.
RAIL_Y = PLATE[1] + ART.WHEEL_D / 2 + ART.RAIL["h"] / 2
RAIL_STEP = ART.RAIL["w"] + ART.RAIL["left"]
RAIL_TURNS = [0, 4, 4, 4, 4]
POST1_X = -1524


def rails():
    """(x, y, rotation) of bridge1 to bridge5 and of the two posts."""
    x, y = POST1_X + ART.POST_W, RAIL_Y
    out = []
    for turn in RAIL_TURNS:
        out.append((x, y, turn))
        x += RAIL_STEP * math.cos(math.radians(turn))
        y += RAIL_STEP * math.sin(math.radians(turn))
    return out, (POST1_X, RAIL_Y, 0), (x, y, RAIL_TURNS[-1])


# The water: its top left corner on the surface line, from the basin's left
# wall to its right one.
WATER_AT = (-186, 200)
MILL = (285, 115)
# The swings' pivots: the left end of each, turned 30 degrees down, lies 40 px
# below the ground before it and, level, 58.5 px above it, so the ball gets
# onto the swing however it stands; level, the plank lies level with the
# ground after it.
SWINGS = {"swing1": (820, -37.5), "swing2": (1298, -96)}
BOX_ON_SWING = {"swing1": "rollBox2", "swing2": "rollBox3"}

STARS = [(-1450, 40), (-330, 100), (120, -35), (285, -45), (1060, -115)]
ACH5 = (-1035, -12)

GAP_FALL = [(-1423, 380), (-745, 380), (-745, 440), (-1426, 440)]
PIT_FALL = [(632, 370), (1500, 370), (1500, 419), (632, 419)]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    rail_places, post1, post2 = rails()
    # Scenery behind the land: the masts under the rails' posts, the swings' stands.
    art.symbol("", "c4/Level10Pylon", post1[0] + 40, post1[1] + 6)
    art.symbol("", "c4/Level10Pylon", post2[0] + 60, post2[1] + 10)
    for i, (x, y) in enumerate(SWINGS.values()):
        art.symbol("", "c4/Level10Stand%d" % (i + 1), x, y)
    # The water before the land: the high bank hides its left end.
    art.symbol("water1", "c4/Level10Water", *WATER_AT)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.land("land3", LAND3[0][0], LAND3[0][1], rel(LAND3, *LAND3[0]))
    art.symbol("waterMill", "c4/Level10Mill", *MILL)
    art.symbol("", "c4/Level10MillHub", *MILL)
    art.symbol("basket", "c4/Level10Basket", *BASKET)
    for i, (x, y, turn) in enumerate(rail_places):
        art.symbol("bridge%d" % (i + 1), "c4/Level10Rail", x, y, turn)
    art.symbol("post1", "c4/Level10PostLeft", *post1)
    art.symbol("post2", "c4/Level10PostRight", *post2)
    for name, (x, y) in WHEELS.items():
        art.symbol(name, "c4/Level10Wheel", x, y)
    art.symbol("wheelPlane", "c4/Level10Plate", *PLATE)
    art.symbol("box1", "c4/Crate", -480, 139.5)
    art.symbol("rollBox1", "c4/RollBox", -330, 159.25)
    for name, (x, y) in SWINGS.items():
        art.symbol(name, "c4/Level10Swing", x, y)
        art.symbol(BOX_ON_SWING[name], "c4/RollBox", x, y + ART.SWING["top"] - 17.75)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("ach5", "c4/GoldStar", *ACH5)
    art.symbol("playerBall", "c4/PlayerBall", -1510, 80)

    data = m.data_layer()
    data.polygons("box1", [o.crate()])
    data.polygons("basket", ART.BASKET)
    data.polygons("post1", ART.POST_LEFT)
    data.polygons("post2", ART.POST_RIGHT)
    data.polygons("water1", [o.rect(0, 0, *ART.WATER)])
    data.polygons("waterMill", ART.MILL_PADDLES)
    for i, (top, bottom) in enumerate(HANGERS):
        data.point("hanger%dTop" % (i + 1), *top)
        data.point("hanger%dBottom" % (i + 1), *bottom)
    data.fall_zone("gapFall", [GAP_FALL])
    data.fall_zone("pitFall", [PIT_FALL])

    m.expect(m.points("land1") == 8)
    m.expect(m.points("land2") == 27)
    m.expect(m.points("land3") == 6)
    m.expect(m.pieces("box1") == 1)
    m.expect(m.pieces("basket") == 11)
    m.expect(m.pieces("post1") == 2)
    m.expect(m.pieces("post2") == 2)
    m.expect(m.pieces("waterMill") == 8)
    m.expect(m.pieces("gapFall") == 1)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(len(STARS) + 1 == 6)
    for i, (_, y) in enumerate(SWINGS.values()):
        m.expect(abs(y + ART.STAND_LENGTHS["Level10Stand%d" % (i + 1)] - (FRAME[1] + FRAME[3])) < 0.01)
    # The hangers' ends as the level states them, and their lengths.
    m.expect(abs(math.dist(*HANGERS[0]) - 68.60) < 0.01 and abs(math.dist(*HANGERS[1]) - 68.87) < 0.01)
    # The wheels stand on the first rail, which is level.
    first = rail_places[0]
    m.expect(all(first[0] + ART.RAIL["left"] < x < first[0] + RAIL_STEP for x, _ in WHEELS.values()))
    # The basket hangs past the start's cliff.
    m.expect(BASKET[0] - ART.BASKET_HALF_W > LAND1[4][0])
    # The water fills its basin wall to wall; the mill's paddles clear the basin
    # and the corner of checkpoint 2's ledge.
    m.expect(abs(WATER_AT[0] + ART.WATER[0] - BASIN[-1][0]) < 0.01 and WATER_AT[0] < BASIN[0][0])
    m.expect(MILL[0] + 169.85 < BASIN[-1][0] - 5 and MILL[1] + 169.85 < BASIN[0][1])
    m.expect(math.dist(MILL, LEDGE[1]) > 169.85 + 30)
    # The wall up to the high bank is more than a jump (91 px) and less than
    # one from the crate's top.
    wall = GAP_CLIFF[-1][1] - HIGH_BANK[1][1]
    m.expect(91 < wall < 91 + 75)
    # A swing's plank turned 30 degrees down on its left lies 40 px below the
    # ground before it, whose corner lies outside the circle its ends sweep;
    # level, it lies less than a jump (91 px) above that ground and level
    # with the ground after it, short of that ground's cliff.
    reach = math.hypot(190, ART.SWING["top"])
    for name, edge, after_cliff, after_top in (("swing1", LEDGE[3], PILLAR[2], PILLAR[3]),
                                               ("swing2", PILLAR[5], LAND3[1], LAND3[2])):
        x, y = SWINGS[name]
        turned = o.turned([(-190, ART.SWING["top"])], -30)[0]
        m.expect(abs(y + turned[1] - (edge[1] + 40)) < 1)
        m.expect(edge[1] - (y + ART.SWING["top"]) < 91 - 20)
        m.expect(math.dist((x, y), edge) > reach + 4 and edge[0] > x + turned[0] - 20)
        m.expect(abs(y + ART.SWING["top"] - after_top[1]) < 1)
        m.expect(after_cliff[0] > x + 190 + 2 and after_top[0] < x + 190 + 12)
