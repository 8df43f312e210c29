"""Level 4: a cart to push against a wall too high to jump, two stone steps up
to a plateau with a rolling box, a chasm crossed on two planks hanging from a
rope bridge, a crate to push against a second high wall, and a big stone ball
to push down onto the plain, where it sweeps the last box into a pit."""

import levelkit
import outlines as o

MAP = "aLevel_04"

ART = levelkit.art_module("c4/level04")

FRAME = (-780, -480, 3110, 740)

# land1 in level coordinates: the start's flat (the cart's run) up to a wall
# 105 px high, a shelf carrying the steps, the plateau of the first box, and
# the chasm's left face.
LAND1 = [(-780, 64), (-760, 63), (-735, 61), (-560, 60), (-420, 60), (-340, 60), (-333, 56), (-330, 48),
         (-330, -36), (-328, -42), (-322, -45), (-250, -45), (-130, -45), (-130, -118), (-128, -121),
         (-124, -123), (100, -123), (280, -123), (340, -124), (400, -123), (418, -121), (425, -116), (428, -90),
         (422, -40), (430, 10), (424, 70), (432, 130), (426, 200), (430, 260), (300, 260), (100, 260),
         (-130, 260), (-330, 260), (-500, 260), (-650, 260), (-780, 260), (-780, 150)]

# land2 in level coordinates: the chasm's right face, the ground of the crate up
# to a wall 115 px high, the ledge above it, a drop to the stone ball's
# terrace, the plain of the last box with its pit, and the way to the end.
LAND2 = [(808, -116), (815, -123), (900, -123), (1000, -116), (1260, -116), (1260, -226), (1264, -231),
         (1360, -231), (1366, -226), (1368, -200), (1370, -120), (1372, -91), (1376, -85), (1600, -85),
         (1650, -30), (1890, -30), (1965, -10), (1967, 40), (2083, 40), (2085, -30), (2330, -30), (2330, 260), (2100, 260),
         (1900, 260), (1500, 260), (1300, 260), (1100, 260), (900, 260), (812, 260), (806, 200),
         (812, 130), (804, 60), (811, -10), (803, -60), (806, -100)]

# The rope bridge between its two posts, and the plank each hanging rope holds:
# nodes 2 and 3 hold bridge1, nodes 5 and 6 bridge2, each plank hanging
# HANG_LENGTH below them with its eyes under its two nodes.
BRIDGE_FROM, BRIDGE_TO = (288, -206), (948, -206)
BRIDGE_SEGMENTS = 8
HANG_LENGTH = 78
HUNG_BY = {"bridge1": (2, 3), "bridge2": (5, 6)}

STEP1 = (-190, -84)
CART = (-600, 29)                       # the deck's top-left corner
WHEELS = {"wheel1": (-580, 47), "wheel2": (-480, 47)}
STARS = [(-420, -5), (-190, -165), (618, -215), (1310, -318), (2025, -110)]


def node(i):
    (ax, ay), (bx, by) = BRIDGE_FROM, BRIDGE_TO
    return (ax + i * (bx - ax) / BRIDGE_SEGMENTS, ay + i * (by - ay) / BRIDGE_SEGMENTS)


def relative(points, origin):
    return [(x - origin[0], y - origin[1]) for x, y in points]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    for end in (BRIDGE_FROM, BRIDGE_TO):
        art.symbol("", "c4/Level04BridgePost", *end)
    art.land("land1", LAND1[0][0], LAND1[0][1], relative(LAND1, LAND1[0]))
    art.land("land2", LAND2[0][0], LAND2[0][1], relative(LAND2, LAND2[0]))
    art.symbol("step1", "c4/Level04Steps", *STEP1)
    for name, (x, y) in WHEELS.items():
        art.symbol(name, "c4/Level04CartWheel", x, y)
    art.symbol("plane1", "c4/Level04CartPlane", *CART)
    art.symbol("littleBox1", "c4/RollBox", 0, -140.75)
    for name, (left, right) in HUNG_BY.items():
        x = (node(left)[0] + node(right)[0]) / 2
        art.symbol(name, "c4/Level04HangPlank", x, BRIDGE_FROM[1] + HANG_LENGTH)
    art.symbol("box1", "c4/Crate", 1185, -153.5)
    art.symbol("wood3", "c4/Level04Stone", 1392, -92.5)
    art.symbol("wood1", "c4/Level04Board", 1411, -92.5)
    art.symbol("wood2", "c4/Level04Post", 1412, -140.1)
    art.symbol("ball1", "c4/Level04StoneBall", 1550, -135)
    art.symbol("ach2", "c4/RollBox", 1760, -47.75)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -700, 40)

    data = m.data_layer()
    data.polygons("step1", ART.STEPS)
    data.polygons("box1", [o.crate()])
    data.point("ropeBridgeFrom", *BRIDGE_FROM)
    data.point("ropeBridgeTo", *BRIDGE_TO)
    data.fall_zone("fall1", [o.rect(432, 200, 370, 50)])

    m.expect(m.points("land1") == 37)
    m.expect(m.points("land2") == 35)
    m.expect(m.pieces("step1") == 2)
    m.expect(m.pieces("box1") == 1)
    m.expect(m.points("box1") == 15)
    m.expect(m.pieces("fall1") == 1)
