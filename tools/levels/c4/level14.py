"""Level 14: a springboard on wheels rolled up to a wall and taken off from
to the high ledge, down to a pool crossed on two pedestals with a standing
box on each, over a gap to the charging box's floor, and up a plank leaning
from a stone block onto a stone ball at the foot of the last wall to the
ledge and the way down to the right edge."""

import math

import levelkit
import outlines as o
from outlines import rel

MAP = "aLevel_14"

ART = levelkit.art_module("c4/level14")

FRAME = (-1300, -200, 2620, 800)
BOTTOM = FRAME[1] + FRAME[3]

# land1: a pit at the far left, the start's floor (y 300) to the wall, the
# high ledge (y 134) and the slope down to a hollow on the pool's left bank,
# where the ball comes to rest for its jump to the first pedestal.
FLOOR_A, LEDGE_A, WALL_A = 300, 134, -808
LAND1 = [(-1250, BOTTOM), (-1250, FLOOR_A), (WALL_A, FLOOR_A), (WALL_A, LEDGE_A), (-440, LEDGE_A), (-390, 148),
         (-320, 240), (-250, 294), (-230, 290), (-230, BOTTOM)]

# land2: the pool's floor and its far bank up to the gap.
POOL_LEFT, SURFACE = -230, 300
POOL_RIGHT, POOL_FLOOR = POOL_LEFT + ART.POOL_W, SURFACE + ART.POOL_H
GAP_LEFT, GAP_RIGHT = 100, 134
LAND2 = [(POOL_LEFT, BOTTOM), (POOL_LEFT, POOL_FLOOR), (-180, 376), (-130, 378), (-80, 378), (-30, 377),
         (20, 376), (POOL_RIGHT, POOL_FLOOR), (POOL_RIGHT, 290), (75, 290), (GAP_LEFT, 290), (GAP_LEFT, BOTTOM),
         (-100, BOTTOM)]

# land3: the charging box's floor (y 290) to the last wall, and the ledge
# (y 158) it holds up, checkpoint 2's ground.
FLOOR_C, WALL_C, LEDGE_C = 290, 680, 158
LAND3 = [(GAP_RIGHT, BOTTOM), (GAP_RIGHT, FLOOR_C), (250, FLOOR_C), (350, FLOOR_C), (450, FLOOR_C),
         (550, FLOOR_C), (WALL_C, FLOOR_C), (WALL_C, LEDGE_C), (760, LEDGE_C), (840, LEDGE_C), (900, 160),
         (900, BOTTOM), (500, BOTTOM)]

# land5: a step down from the ledge and the last slope to the right edge.
LAND5 = [(900, BOTTOM), (900, 200), (1040, 228), (FRAME[0] + FRAME[2], 235), (FRAME[0] + FRAME[2], BOTTOM)]

# The springboard stands on the start's floor short of the wall.
JUMPER = (-880, FLOOR_A - ART.GROUND_BELOW)

# The pedestals in the pool, their plates level with the banks, a standing
# box on each.
PEDESTALS = ((-140, 290), (-40, 290))
BOX_HALF = 17.75

# The stone ball at the foot of the last wall, and the plank leaning from
# the stone block onto it (its cut end up, near the ledge's edge): its foot
# off the floor, so the charging box, which turns at the block, cannot roll
# up it.
BLOCK = (395, FLOOR_C)
BALL = (WALL_C - 50, FLOOR_C - 50)
PLANK, PLANK_ROTATION = (544.4, 206.4), -17.5

TARAN, TARAN_BOUNDS = (300, FLOOR_C - BOX_HALF), (177, 640)
VIEW_XS = (-360, 237, 597, 810)
CHECKPOINTS = ((-625, 114), (700, 138))
RULE_XS = (-808, 780)

STARS = [(-800, 90), (-500, 95), (-90, 235), (760, 132)]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    # The pedestals' posts reach into the pool's floor, which hides their feet.
    for i, (x, y) in enumerate(PEDESTALS):
        art.symbol("pedestal%d" % (i + 1), "c4/Level14Pedestal", x, y)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, *LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, *LAND2[0]))
    art.land("land3", LAND3[0][0], LAND3[0][1], rel(LAND3, *LAND3[0]))
    art.land("land5", LAND5[0][0], LAND5[0][1], rel(LAND5, *LAND5[0]))
    art.symbol("jumper", "c4/Level14Jumper", *JUMPER)
    for i, (dx, dy) in enumerate(ART.WHEELS):
        art.symbol("wheel%d" % (i + 1), "c4/Level04CartWheel", JUMPER[0] + dx, JUMPER[1] + dy)
    art.symbol("plane2", "c4/Level14Block", *BLOCK)
    art.symbol("ball1", "c4/Level05StoneBall", *BALL)
    art.symbol("plane1", "c4/Level14Plank", *PLANK, rotation=PLANK_ROTATION)
    art.symbol("taranBox1", "c4/TaranBox", *TARAN)
    for i, (x, y) in enumerate(PEDESTALS):
        art.symbol("staticBox%d" % (i + 1), "c4/RollBox", x, y - BOX_HALF)
    art.symbol("water1", "c4/Level14Water", POOL_LEFT, SURFACE)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1200, 280)

    data = m.data_layer()
    data.polygons("jumper", ART.JUMPER)
    data.polygons("plane1", ART.PLANK)
    data.loop("plane2", ART.BLOCK)
    data.fall_zone("pitFall", [o.rect(-1296, 520, 42, 60)])
    data.fall_zone("gapFall", [o.rect(GAP_LEFT + 2, 520, GAP_RIGHT - GAP_LEFT - 4, 60)])

    m.expect(m.points("land1") == 10)
    m.expect(m.points("land2") == 13)
    m.expect(m.points("land3") == 13)
    m.expect(m.points("land5") == 5)
    m.expect(m.pieces("jumper") == 1)
    m.expect(m.points("jumper") == 4)
    m.expect(m.points("plane2") == 8)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(m.pieces("gapFall") == 1)
    m.expect(len(STARS) == 4)
    # The frame holds every view point, bound and rule line, with room on the right.
    xs = VIEW_XS + TARAN_BOUNDS + RULE_XS
    m.expect(FRAME[0] < min(xs) and FRAME[0] + FRAME[2] >= max(xs) + 30)
    # Each checkpoint stands 20 px over its ground.
    m.expect(CHECKPOINTS[0][1] + 20 == LEDGE_A and WALL_A < CHECKPOINTS[0][0] < LAND1[4][0])
    m.expect(CHECKPOINTS[1][1] + 20 == LEDGE_C and WALL_C < CHECKPOINTS[1][0] < LAND3[9][0])
    # The charging box starts between its bounds, over its floor; the gap lies
    # left of them by more than the box runs on past its bound as it turns.
    m.expect(TARAN_BOUNDS[0] < TARAN[0] < TARAN_BOUNDS[1] and GAP_RIGHT + 25 < TARAN_BOUNDS[0] - BOX_HALF)
    # The water fills the pool from bank to bank; the pedestals stand inside it, apart.
    m.expect(POOL_LEFT + 35 < PEDESTALS[0][0] - 35 and PEDESTALS[0][0] + 35 < PEDESTALS[1][0] - 35
             and PEDESTALS[1][0] + 35 < POOL_RIGHT - 35)
    # The stone ball stands against the wall; the plank's foot lies on the
    # block's top, right of its lip, inside the charging box's beat; the
    # springboard's wheels stand on the floor.
    m.expect(BALL[0] + 50 == WALL_C)
    a = math.radians(-PLANK_ROTATION)
    foot = (PLANK[0] - 120 * math.cos(a), PLANK[1] + 120 * math.sin(a))
    m.expect(BLOCK[0] + ART.LIP_W < foot[0] < BLOCK[0] + ART.BLOCK_W and TARAN_BOUNDS[0] < BLOCK[0] < TARAN_BOUNDS[1])
    m.expect(abs(foot[1] + 7.5 * math.cos(a) - (FLOOR_C - ART.BLOCK_TOP)) < 2)
    m.expect(JUMPER[1] + ART.WHEELS[0][1] + ART.WHEEL_D / 2 == FLOOR_A and JUMPER[0] < WALL_A)
    # Nothing the rule watches starts below the frame's bottom.
    m.expect(max(JUMPER[1], PLANK[1], BALL[1]) < BOTTOM)
