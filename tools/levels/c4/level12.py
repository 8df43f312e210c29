"""Level 12: a stone step up to a ledge with the stone on it, pushed off the
ledge's edge into the valley of two rolling boxes, where it rolls on to the
foot of a wall too high to jump and is the step up; a pool
crossed on two crank pistons whose plates rise and sink in turn, up to the
high bank of the charging box, and a cart to climb the end wall."""

import levelkit
import outlines as o

MAP = "aLevel_12"

ART = levelkit.art_module("c4/level12")

FRAME = (-1000, -260, 2900, 780)

# land1: the start's field (y 180), the wall the step leads up, the stone's
# ledge (y 92) and its drop, the valley of the boxes (falling from y 322 to
# 352, then dipping to the stone's bed at the wall's foot, 362 to 466, y 379),
# the wall up to checkpoint 2's ground (y 238), and the pool's floor.
LAND1 = [(-1000, 180), (-900, 182), (-800, 180), (-700, 180), (-700, 96), (-696, 92), (-560, 92), (-420, 92),
         (-345, 93), (-330, 100), (-300, 140), (-260, 220), (-220, 300), (-190, 322), (-150, 328), (0, 336),
         (150, 344), (290, 352), (362, 374), (364, 377), (366, 379), (466, 379), (466, 244), (470, 238),
         (540, 238), (592, 240), (598, 246), (600, 300), (600, 440), (760, 442), (920, 440), (920, 520),
         (600, 520), (200, 520), (-300, 520), (-700, 520), (-1000, 520)]

# land2: the high bank (y 170) from the pool to the end wall, 108 px high,
# and the end's plateau.
LAND2 = [(920, 520), (920, 176), (926, 170), (1770, 170), (1770, 62), (1900, 62), (1900, 520)]

STEP1 = (-790, 180)
STONE = (-410, 42)
VALLEY_LIP = (362, 374)
SLOT = (362, 466, 379)                  # the stone's bed: its left end, the wall, its floor
HIGH_GROUND = 238

# The pistons: each crank wheel's centre; the first starts with its pin at
# the top (its plate high, flush with the bank), the second at the bottom
# (its plate low, flush with checkpoint 2's ground).
CRANKS = [(680, 302.5, 0), (845, 302.5, 180)]
PLATE_TOP = 19.5                        # the plate's top above its origin
SURFACE = 270
POOL = (600, 920)
BANK = 170

CART_AT = (1625, 139)                    # the deck's top-left corner
WHEELS = {"wheel1": (1645, 157), "wheel2": (1745, 157)}

ROLLBOX_HALF = 17.75
STARS = [(-800, 100), (-745, 40), (100, 290), (414, 255), (800, 140), (1745, 45)]


def rel(points, origin):
    return [(x - origin[0], y - origin[1]) for x, y in points]


def crank_pin(cx, cy, turn):
    return (cx, cy - ART.CRANK_RADIUS if turn == 0 else cy + ART.CRANK_RADIUS)


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    art.land("land1", LAND1[0][0], LAND1[0][1], rel(LAND1, LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], rel(LAND2, LAND2[0]))
    art.symbol("step1", "c4/Level12Step", *STEP1)
    art.symbol("plane1", "c4/Level04CartPlane", *CART_AT)
    for name, (x, y) in WHEELS.items():
        art.symbol(name, "c4/Level04CartWheel", x, y)
    art.symbol("ball1", "c4/Level04StoneBall", *STONE)
    art.symbol("rollBox1", "c4/RollBox", 250, 349.71 - ROLLBOX_HALF)
    art.symbol("ach7", "c4/RollBox", 0, 336 - ROLLBOX_HALF)
    for i, (cx, cy, turn) in enumerate(CRANKS, start=1):
        pin = crank_pin(cx, cy, turn)
        art.symbol("roundWood%d" % i, "c4/Level12Crank", cx, cy, rotation=turn)
        art.symbol("link%d" % i, "c4/Level12Rod", *pin)
        art.symbol("wood%d_mute" % i, "c4/Level12Plate", pin[0], pin[1] - ART.ROD_LENGTH)
    art.symbol("water1", "c4/Level12Water", POOL[0], SURFACE)
    art.symbol("taranBox1", "c4/TaranBox", 1520, BANK - ROLLBOX_HALF)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -940, 160)

    data = m.data_layer()
    data.loop("step1", ART.STEP)

    m.expect(m.points("land1") == 37)
    m.expect(m.points("land2") == 7)
    m.expect(m.points("step1") == 6)
    m.expect(len(STARS) == 6)
    # The step stands on the field against the ledge's wall.
    m.expect(STEP1[1] == LAND1[3][1] and STEP1[0] + ART.STEP[-1][0] == LAND1[3][0])
    # The stone rests in its bed against the wall: its top within a running
    # jump of the valley, and a ball resting between it and the wall (20 px
    # across) within a standing jump of the high ground, which is out of a
    # running jump's reach from the valley.
    stone_top = SLOT[2] - 100
    notch = SLOT[2] - 50 - (70 ** 2 - 30 ** 2) ** 0.5
    m.expect(100 < SLOT[1] - SLOT[0] < 110)
    m.expect(VALLEY_LIP[1] - stone_top < 100)
    m.expect(notch - (HIGH_GROUND - 20) < 50)
    m.expect(VALLEY_LIP[1] - HIGH_GROUND > 130)
    # The plates run between checkpoint 2's ground and the bank, dry above
    # the water.
    for cx, cy, _ in CRANKS:
        high = cy - ART.CRANK_RADIUS - ART.ROD_LENGTH - PLATE_TOP
        low = cy + ART.CRANK_RADIUS - ART.ROD_LENGTH - PLATE_TOP
        m.expect(abs(high - BANK) < 1e-9 and abs(low - (HIGH_GROUND + 2)) < 1e-9)
        m.expect(low + 15 < SURFACE)
        m.expect(POOL[0] < cx - 65 and cx + 65 < POOL[1])
    # The charging box starts right of its calm bound, and the bank gives it
    # ground from x 1000 on for its charge, with room for the few frames it
    # runs on past its bound before it turns.
    m.expect(1440 < 1520 < 1735 and LAND2[1][0] < 1000 - ROLLBOX_HALF - 60)
    # The frame holds every number the level names.
    m.expect(FRAME[0] < -665 and FRAME[0] + FRAME[2] >= 1735 + 30)
