"""Level 6: down from a ledge onto a charging box's floor, up a cliff on a lift
that climbs and lowers itself on a rack, across a pool with a crate to climb
and a walled cart to climb from, down a chute to a valley, and a podium from
which the last crate falls onto the last charging box before it is the step
up the end wall."""

import levelkit
import outlines as o
from outlines import rel

MAP = "aLevel_06"

ART = levelkit.art_module("c4/level06")
COGS = levelkit.art_module("c4/level05")

FRAME = (-1500, -150, 3650, 750)

# Level coordinates. land1: the start's ledge (y 310), the floor of the first
# charging box (y 374) and the lift's pit (floor y 450) up to the rack.
LAND1 = [(-1500, 310), (-1425, 310), (-1405, 322), (-1380, 374), (-910, 374), (-910, 450), (-736, 450),
         (-736, 600), (-1500, 600)]

# land2: the cliff the lift climbs and checkpoint 1's plateau (y 108), the
# crate's shelf (y 233), the wall the crate climbs to the middle ground
# (y 125), the pool (floor y 420) and the cliff the cart climbs to
# checkpoint 2's ground (y 108), under the chute down to the valley (y 380),
# the rise to the podium's ledge (y 235), the last box's floor (y 320) and the
# end wall up to the last ground (y 200).
LAND2 = [(-736, 600), (-736, 108), (-430, 108), (-430, 233), (-240, 233), (-240, 125), (-130, 125),
         (-130, 420), (300, 420), (300, 108), (620, 108), (700, 156), (800, 236), (900, 326), (960, 366),
         (1000, 380), (1100, 380), (1180, 338), (1280, 280), (1360, 244), (1390, 235), (1420, 235),
         (1420, 320), (1850, 320), (1850, 200), (2150, 200), (2150, 600)]

# The lift: its platform reaches left of its origin, where its cog turns on
# it. The rack stands right of the cog, teeth facing it, from below the lowest
# the cog goes (it overshoots the low line by up to about 10 px) to above the
# highest; the cog's tips reach COG_BITE px in among the rack's teeth. The lift
# starts below the low line (y 378), so that it climbs at once, with a tooth of
# its cog pointing into a gap of the rack, so that nothing starts overlapped.
RACK_BOTTOM = 402
COG_BITE = 2.5
LIFT_X, LIFT_Y = -756, RACK_BOTTOM - ART.RACK["pitch"]
LIFT_LOW_LINE, LIFT_HIGH_LINE = 378, 118
RACK_X = LIFT_X + COGS.COG["tip_r"] - COG_BITE + ART.RACK["height"]

# The charging boxes' patrol bounds (the class states them) and where each starts.
BOUNDS = {"taranBox1": (-1360, -935), "ach3": (1472, 1805)}
STARTS = {"taranBox1": (-1150, 374 - 17.75), "ach3": (1700, 320 - 17.75)}
VIEW_XS = (-1025, -440, 330, 606, 1190, 1700)

# The podium juts out over the last box's floor (y 320) low enough that the
# last crate, once down there, cannot slide in under it out of the ball's
# reach, and high enough for the box and the ball to pass below.
PODIUM_TOP = 235
LAST_FLOOR = 320

CHUTE_AT = (620, 108)
WATER_AT = (-130, 330)

STARS = [(-1390, 215), (-870, 240), (-490, 35), (-395, 140), (-185, 60), (-20, 190), (262, 60), (1050, 355)]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    art.symbol("liftGearPlane", "c4/Level06Rack", RACK_X, RACK_BOTTOM)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.symbol("bridgePlane1", "c4/Level06Bridge180", -40, 233)
    art.symbol("bridgePlane2", "c4/Level06Bridge230", 190, 233)
    art.symbol("stopper1", "c4/Level06Curb", 70, 233)
    art.symbol("stopper2", "c4/Level06Lip", -1428, 298)
    art.symbol("angleStep", "c4/Level06Chute", *CHUTE_AT)
    art.symbol("podium", "c4/Level06Podium", 1510, PODIUM_TOP)
    art.symbol("lift", "c4/Level06Lift", LIFT_X, LIFT_Y)
    art.symbol("gear", "c4/Level05Cog", LIFT_X, LIFT_Y)
    art.symbol("taranBox1", "c4/TaranBox", *STARTS["taranBox1"])
    art.symbol("box1", "c4/Crate", -310, 233 - 37.5)
    art.symbol("wheel1", "c4/Level04CartWheel", 160, 220)
    art.symbol("wheel2", "c4/Level04CartWheel", 240, 220)
    art.symbol("cargo", "c4/Level06Cart", 200, 216)
    art.symbol("box2", "c4/Crate", 1545, PODIUM_TOP - 37.5)
    art.symbol("ach3", "c4/TaranBox", *STARTS["ach3"])
    art.symbol("water", "c4/Level06Water", *WATER_AT)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1465, 290)

    data = m.data_layer()
    data.loop("stopper1", ART.CURB)
    data.polygons("angleStep", ART.CHUTE)
    data.polygons("gear", o.cog(**COGS.COG))
    data.polygons("liftGearPlane", o.rack(**ART.RACK))
    data.polygons("box1", [o.crate()])
    data.polygons("cargo", ART.CART)
    data.polygons("box2", [o.crate()])

    m.expect(m.points("land1") == 9)
    m.expect(m.points("land2") == 27)
    m.expect(m.points("stopper1") == 5)
    m.expect(m.pieces("angleStep") == 3)
    m.expect(m.pieces("gear") == 13)
    m.expect(m.pieces("liftGearPlane") == 31)
    m.expect(m.pieces("cargo") == 3)
    m.expect(m.points("box1") == 15)
    m.expect(m.points("box2") == 15)
    m.expect(len(STARS) == 8)
    # The lift starts beyond its low line, or it would never move, and the
    # rack reaches past the cog at both ends of its travel.
    # The frame holds every bound and view point, with 30 px to spare on the
    # right, and each box starts inside its bounds.
    left, right = FRAME[0], FRAME[0] + FRAME[2]
    m.expect(left < min(min(b) for b in BOUNDS.values()))
    m.expect(right >= max(max(max(b) for b in BOUNDS.values()), max(VIEW_XS)) + 30)
    for name, (x, _) in STARTS.items():
        m.expect(BOUNDS[name][0] < x < BOUNDS[name][1])
    podium_bottom = PODIUM_TOP + 15
    m.expect(LAST_FLOOR - 75 < podium_bottom < LAST_FLOOR - 40 - 5)
    m.expect(LIFT_Y > LIFT_LOW_LINE + 10)
    m.expect(RACK_BOTTOM > LIFT_LOW_LINE + 20)
    m.expect(RACK_BOTTOM - ART.RACK_LENGTH < LIFT_HIGH_LINE - 5)
