"""Level 13: a box on the start's plateau, an icy chute down to a pit
crossed on a tipping plank, a valley with a cart to push to the step up to
checkpoint 1's plateau (the "clever" way up), a charging box on that
plateau, a river crossed on a ferry that a capstan on its deck drives along
its rope, a crate to climb the last ledge and a standing box on it."""

import levelkit
import outlines as o
from outlines import at, rel

MAP = "aLevel_13"

ART = levelkit.art_module("c4/level13")
CAPSTAN = levelkit.art_module("c4/level09").CAPSTAN

FRAME = (-1460, -100, 3240, 660)
BOTTOM = FRAME[1] + FRAME[3]

# land1: the start's plateau (y 250), where the box patrols, to the chute's top.
LAND1 = [(-1460, BOTTOM), (-1460, 250), (-1420, 250), (-1360, 251), (-1300, 252), (-1240, 252), (-1180, 251),
         (-1120, 250), (-1060, 249), (-1000, 249), (-940, 250), (-912, 250), (-904, 251), (-900, 256),
         (-900, BOTTOM), (-1200, BOTTOM)]

# land2: the icy chute down to the shelf (y 355) the plank's wedge rests on,
# and the pit's left wall.
CHUTE_AT = (-900, 250)
LAND2 = [(CHUTE_AT[0] + x, CHUTE_AT[1] + y) for x, y in ART.CHUTE] + [(-720, BOTTOM), (-900, BOTTOM)]
SHELF_Y = LAND2[5][1]

# land3: the pit's right wall, the valley's floor (y 340) to the step (y 285)
# and checkpoint 1's plateau (y 235), the river's bed, the far bank to
# checkpoint 2 (y 230), the wall of the last ledge (y 125) and that ledge to
# the right edge.
FLOOR_Y, STEP_X, STEP_Y, WALL_X, PLATEAU_Y = 340, -180, 285, -150, 235
RIVER_LEFT, RIVER_RIGHT, RIVER_BED = 385, 830, 480
LEDGE_X, LEDGE_Y = 1290, 125
LAND3 = [(-440, BOTTOM), (-440, 346), (-434, FLOOR_Y), (STEP_X, FLOOR_Y), (STEP_X, STEP_Y), (WALL_X, STEP_Y),
         (WALL_X, 241), (WALL_X + 6, PLATEAU_Y), (RIVER_LEFT - 6, PLATEAU_Y), (RIVER_LEFT, 241),
         (RIVER_LEFT, RIVER_BED), (RIVER_RIGHT, RIVER_BED), (RIVER_RIGHT, PLATEAU_Y), (1150, 230), (LEDGE_X, 230),
         (LEDGE_X, LEDGE_Y), (FRAME[0] + FRAME[2], LEDGE_Y), (FRAME[0] + FRAME[2], BOTTOM)]

# The tipping plank: level, its wedge's tip rests on the shelf; once the
# ball is past its pivot it tips onto the pit's right corner.
PIVOT = (-580, SHELF_Y - 7.5 - ART.SEESAW_WEDGE)
PIT = (-720, -440)

# The cart on the valley's floor, its wheels on the floor.
CART = (-380, FLOOR_Y - ART.WHEEL_D / 2 - ART.WHEELS[0][1])

# The ferry: its deck level with the banks, its rope's posts at the deck's
# height, the deck docked at the left post; it slides on until it docks at
# the far bank, short of the right post (which stands in that bank). The
# capstan on the deck, its axle on the deck's top: the ball rolled into it
# turns it clockwise, which carries the deck right.
ROPE = (RIVER_LEFT + 7.5 + ART.ROPE_OUTER, PLATEAU_Y + ART.DECK_T)
DECK = (ROPE[0] - ART.ROPE_INNER + ART.DECK_HALF_W, PLATEAU_Y + ART.DECK_T)
CROSS = (DECK[0] + 10, PLATEAU_Y)
SURFACE = 285

CRATE = (1220, 230 - 37.5)
STANDING_BOX = (1440, LEDGE_Y - 17.75)
TARAN = (300, PLATEAU_Y - 17.75)
ROLL = (-1000, 250 - 17.75)

STARS = [(-1090, 190), (-580, 250), (-175, 160), (45, 130), (725, 185), (1300, 60)]

FALL = o.rect(PIT[0] + 2, 470, PIT[1] - PIT[0] - 4, 60)


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    art.symbol("", "c4/Level13Trestle", *PIVOT)
    art.symbol("water1", "c4/Level13Water", RIVER_LEFT, SURFACE)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.land("land3", LAND3[0][0], LAND3[0][1], rel(LAND3, *LAND3[0]))
    art.symbol("", "c4/Level13Ice", *CHUTE_AT)
    art.symbol("rollBox1", "c4/RollBox", *ROLL)
    art.symbol("taranBox1", "c4/TaranBox", *TARAN)
    for i, wheel in enumerate(ART.WHEELS):
        art.symbol("wheel%d" % (i + 1), "c4/Level04CartWheel", *at(CART, wheel))
    art.symbol("box1", "c4/Level13Cart", *CART)
    art.symbol("plane1", "c4/Level13SeeSaw", *PIVOT)
    art.symbol("rope", "c4/Level13Rope", *ROPE)
    art.symbol("bridge", "c4/Level13Ferry", *DECK)
    art.symbol("cross", "c4/Level09Capstan", *CROSS)
    art.symbol("box2", "c4/Crate", *CRATE)
    art.symbol("staticBox1", "c4/RollBox", *STANDING_BOX)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1420, 230)

    data = m.data_layer()
    data.polygons("box1", [ART.CART])
    data.polygons("plane1", ART.SEESAW)
    data.polygons("bridge", ART.FERRY)
    data.polygons("cross", CAPSTAN)
    data.polygons("rope", ART.ROPE_POSTS)
    data.polygons("box2", [o.crate()])
    data.fall_zone("pitFall", [FALL])

    m.expect(m.points("land1") == 16)
    m.expect(m.points("land2") == 8 and SHELF_Y == 355 and LAND2[5][0] == PIT[0])
    m.expect(m.points("land3") == 18)
    m.expect(m.points("box1") == 14)
    m.expect(m.pieces("box1") == 1)
    m.expect(m.pieces("plane1") == 2)
    m.expect(m.pieces("bridge") == 7)
    m.expect(m.pieces("cross") == 6)
    m.expect(m.pieces("rope") == 2)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(len(STARS) == 6)
    # The frame's left edge lies left of the box's left bound; the boxes'
    # bounds lie over their ground; the cart starts short of the
    # achievement's line.
    m.expect(FRAME[0] < -1365 and CART[0] <= -300)
    m.expect(LAND1[2][0] < -1365 - 18 and -920 + 18 < LAND1[13][0])
    m.expect(WALL_X + 6 < -57 - 18 and 355 + 18 < RIVER_LEFT - 6)
    # The plank's wedge rests on the shelf, its left end over it; its right
    # end reaches past the pit's right corner.
    m.expect(LAND2[4][0] < PIVOT[0] - 150 < PIT[0] and PIVOT[0] + 150 > PIT[1])
    # The plateau lies more than a jump above the valley's floor (the step
    # halfway up lets the ball climb in two); the cart pushed to the step lies
    # past the achievement's line.
    m.expect(FLOOR_Y - PLATEAU_Y > 91 and STEP_X - ART.CART_HALF_W > -300)
    # The deck docked at the left post, the river beyond its right end wider
    # than a running jump, the far bank short of the right post; its hull in
    # the river, the capstan's arms above it.
    m.expect(abs(DECK[0] - ART.DECK_HALF_W - (ROPE[0] - ART.ROPE_INNER)) < 0.01)
    m.expect(ROPE[0] - ART.ROPE_OUTER >= RIVER_LEFT)
    m.expect(RIVER_RIGHT - (DECK[0] + ART.DECK_HALF_W) > 215 and RIVER_RIGHT < ROPE[0] + ART.ROPE_INNER)
    m.expect(DECK[1] + 12 < SURFACE < DECK[1] + 52 and CROSS[1] + 45 < SURFACE)
    # From checkpoint 2 the view, which starts 50 px left of it, fits inside
    # the frame.
    m.expect(FRAME[0] + FRAME[2] >= 1150 - 50 + 640)
    m.expect(RIVER_BED - SURFACE == ART.WATER_H and RIVER_RIGHT - RIVER_LEFT == ART.WATER_W)
