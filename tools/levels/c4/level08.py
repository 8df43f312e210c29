"""Level 8: a tall pole pushed over a chasm as a bridge, the charging box's
plateau it opens, a hollow with a rolling box, a ledge with a trigger lever
whose latch bar holds a hammer over a box on the floor below (released, it
sweeps the box into a pit), a crate to climb a wall, a cart to climb a stone
block, and a paddle wheel that turns the ball on to the end."""

import levelkit
import outlines as o

MAP = "aLevel_08"

ART = levelkit.art_module("c4/level08")

FRAME = (-1400, -360, 3960, 860)

# land1: the start's plateau (y 0) to the chasm's left face.
LAND1 = [(-1400, 0), (-1300, 0), (-1200, -4), (-1100, 0), (-1000, 2), (-930, 0), (-922, 3), (-918, 10), (-916, 40),
         (-920, 120), (-914, 220), (-918, 320), (-916, 500), (-1100, 500), (-1300, 500), (-1400, 496)]

# land2: the chasm's right face with the shelf the fallen pole's tip lies on,
# the charging box's plateau (y 0), and a crack.
LAND2 = [(-740, 500), (-742, 300), (-738, 120), (-740, 15), (-680, 15), (-680, 0), (-500, -2), (-320, 0),
         (-262, 0), (-250, 6), (-246, 30), (-246, 500)]

# land3: down to the rolling box's hollow (y 80).
LAND3 = [(-232, 500), (-232, 6), (-220, 0), (-150, 4), (-100, 20), (-40, 50), (40, 80), (300, 80), (306, 86),
         (306, 500)]

# land4: the rise to checkpoint 1 (y 40).
LAND4 = [(320, 500), (320, 84), (330, 78), (380, 70), (430, 52), (470, 42), (540, 40), (604, 40), (610, 46),
         (610, 500), (450, 500)]

# land5: the lever's ledge, its face cut back under the lever's pivot so the
# lever's foot and the latch bar have room to swing left.
LAND5 = [(624, 500), (624, 46), (630, 40), (672, 40), (679, 44), (680, 62), (664, 84), (658, 140), (661, 300),
         (660, 500)]

# land6: the hammer's floor (y 260) to the pit's left face.
LAND6 = [(660, 500), (660, 262), (672, 258), (720, 260), (780, 262), (840, 259), (880, 260), (920, 258),
         (960, 261), (990, 260), (1006, 262), (1013, 270), (1015, 320), (1011, 380), (1016, 430), (1012, 500),
         (940, 496), (860, 500), (790, 497), (720, 500), (690, 498)]

# land7: past the pit, the crate's floor (y 290) to a wall of 140 px, the
# upper ground (y 150) of the cart and the stone block, a drop to the paddle
# wheel's floor (y 300), and the rise to the end (y 200).
LAND7 = [(1180, 500), (1182, 340), (1178, 300), (1186, 290), (1260, 292), (1346, 290), (1352, 284), (1354, 160),
         (1362, 150), (1470, 152), (1640, 150), (1700, 152), (1706, 160), (1710, 290), (1720, 300), (1900, 302),
         (2140, 300), (2240, 250), (2330, 200), (2560, 200), (2560, 500), (2000, 497), (1500, 499)]

POLE = (-905, 7.5)                       # its pivot: fallen, its top lies flush with y 0
PIVOT = (690, 75.5)                      # the lever's pivot
LEVER = (PIVOT[0], PIVOT[1] - ART.LEVER_PIVOT)
PIN = (LEVER[0], LEVER[1] + ART.LEVER_PIN)   # straight below the pivot
HAMMER = (932.9, 95)                     # its head rests on the bar's right end
CART_AT = (1516, 132)                  # its floor's right end against the stone block
WHEEL_Y = CART_AT[1] + 5
STOPPER_AT = (1610, 150)
PADDLE_AT = (1930, 177)

STARS = [(-1150, -40), (-820, -30), (-450, -70), (230, 55), (460, -20), (750, 65), (1090, 160), (1612, 8)]


def rel(points, origin):
    return [(x - origin[0], y - origin[1]) for x, y in points]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    # The lever stands behind its ledge, which hides its foot.
    art.symbol("wood2", "c4/Level08Lever", *LEVER)
    art.symbol("wood1", "c4/Level08Slider", *PIN)
    for name, points in (("land1", LAND1), ("land2", LAND2), ("land3", LAND3), ("land4", LAND4),
                         ("land5", LAND5), ("land6", LAND6), ("land7", LAND7)):
        art.land(name, points[0][0], points[0][1], rel(points, points[0]))
    art.symbol("plane1", "c4/Level08Pole", *POLE)
    art.symbol("taranBox1", "c4/TaranBox", -480, -17.75)
    art.symbol("rollBox1", "c4/RollBox", 230, 62.25)
    art.symbol("ach4", "c4/RollBox", 945, 242.25)
    art.symbol("hammer", "c4/Level08Hammer", *HAMMER)
    art.symbol("box", "c4/Crate", 1313, 252.5)
    art.symbol("stopper2", "c4/Level08Stopper", *STOPPER_AT)
    art.symbol("wheel1", "c4/Level04CartWheel", CART_AT[0] - 40, WHEEL_Y)
    art.symbol("wheel2", "c4/Level04CartWheel", CART_AT[0] + 40, WHEEL_Y)
    art.symbol("cargo", "c4/Level08Cart", *CART_AT)
    art.symbol("paddle", "c4/Level08Paddle", *PADDLE_AT)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1330, -20)

    data = m.data_layer()
    data.polygons("hammer", [ART.HEAD, ART.HANDLE])
    data.polygons("box", [o.crate()])
    data.polygons("stopper2", ART.STOPPER)
    data.polygons("cargo", ART.CART)
    data.polygons("paddle", ART.PADDLE)
    data.fall_zone("chasmFall", [o.rect(-914, 440, 172, 50)])
    data.fall_zone("pitFall", [o.rect(1017, 440, 162, 50)])

    for name, n in (("land1", 16), ("land2", 12), ("land3", 10), ("land4", 11), ("land5", 10), ("land6", 21),
                    ("land7", 23)):
        m.expect(m.points(name) == n)
    m.expect(m.pieces("hammer") == 2)
    m.expect(m.points("hammer") == 14)
    m.expect(m.pieces("box") == 1)
    m.expect(m.points("box") == 15)
    m.expect(m.pieces("stopper2") == 1)
    m.expect(m.pieces("cargo") == 2)
    m.expect(m.pieces("paddle") == 5)
    m.expect(m.pieces("chasmFall") == 1)
    m.expect(m.pieces("pitFall") == 1)
    m.expect(len(STARS) == 8)
    # The linkage moves only with its pin straight below (or above) the lever's pivot.
    m.expect(PIN[0] == PIVOT[0] and PIN[1] > PIVOT[1])
    # The hammer's head lies on the bar's right end, a few px over it.
    head_left = HAMMER[0] + ART.HEAD[0][0]
    m.expect(0 < PIN[0] + 94 - head_left < 12)
    m.expect(abs(HAMMER[1] + ART.HEAD[2][1] - (PIN[1] - 6)) < 1e-9)
