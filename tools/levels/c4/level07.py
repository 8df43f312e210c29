"""Level 7: a valley under a rope bridge, where a charging box patrols and a
plank hangs from the bridge's middle; a pier and a bank up to a rolling box's
flat; a golden key to push across a bottomless pit into its lock, the only way
under a low lintel; a crate to push into a narrow pool, the step up to the high
ground; a floating plank over the last box."""

import levelkit
import outlines as o

MAP = "aLevel_07"

ART = levelkit.art_module("c4/level07")

FRAME = (-1560, -120, 3520, 720)

# land2 in level coordinates: the lock's socket in the pit's right face (its
# floor level with the key's bar), the ground under the lintel and the crate,
# the narrow pool, the high ground of checkpoint 2 and the last box's flat.
LAND2 = [(400, 300), (420, 300), (420, 270), (700, 270), (704, 400), (788, 400), (790, 180), (794, 173),
         (802, 170), (960, 168), (1040, 150), (1090, 147), (1300, 147), (1340, 170), (1380, 198), (1960, 200),
         (1960, 600), (400, 600)]

# The rope bridge over the valley, the hanger from its node 4 to the hub, and
# the plank hung from the hub by two short ropes.
BRIDGE_FROM, BRIDGE_TO, BRIDGE_SEGMENTS = (-1410, 221), (-746, 166), 8
HANGER_TOP = (-1078, 194)
HUB_ABOVE_PLANK = 25
PLANK_TOP = (-1078, 276)
# The valley's floor, far enough under the plank for the charging box to pass
# under it: the plank drops some 65 px and rocks before it settles about 28 px
# below where it is built.
VALLEY = 430

PIER_TOP = (-840, 360)
KEY_AT = (20, 300)          # its bow's foot, on the ground left of the pit
LOCK_AT = (400, 269.9)      # the lintel over the socket, just above the key's bar
STOP_AT = (410, 290.65)     # on the socket's floor: the key's tip stops here
LINTEL_AT = (425, 212)      # 58 px above the ground: the ball passes, a jump does not
CRATE_AT = (640, 232.5)
WATER_AT = (704, 270)         # brim-full: the crate floats high enough to be a step
PLANK4_AT = (1420, 110)

# Each enemy on the ground it patrols, and its bounds (the class's numbers).
ENEMIES = [("taranBox1", "c4/TaranBox", -1150, VALLEY), ("rollBox1", "c4/RollBox", -470, 193),
           ("rollBox2", "c4/RollBox", 1630, 200)]
BOUNDS = {"taranBox1": (-1355, -792), "rollBox1": (-650, -287), "rollBox2": (1545, 1723)}
VIEW_XS = (-676, -291, 171, 661, 1110, 1755)

STARS = [(-1470, 268), (-1250, 403), (-1000, 238), (-840, 335), (-450, 160), (330, 262), (1540, 92)]


def node(i):
    (ax, ay), (bx, by) = BRIDGE_FROM, BRIDGE_TO
    return (ax + i * (bx - ax) / BRIDGE_SEGMENTS, ay + i * (by - ay) / BRIDGE_SEGMENTS)


def relative(points, origin):
    return [(x - origin[0], y - origin[1]) for x, y in points]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    # The posts' feet stand behind the land.
    for end in (BRIDGE_FROM, BRIDGE_TO):
        art.symbol("", "c4/Level07Post", *end)
    art.symbol("land1", "c4/Level07Land1", *ART.LAND1_AT)
    art.land("land2", LAND2[0][0], LAND2[0][1], relative(LAND2, LAND2[0]))
    art.symbol("plane1", "c4/Level07Pier", *PIER_TOP)
    art.symbol("bridge", "c4/Level07Plank190", *PLANK_TOP)
    for name, symbol, x, ground in ENEMIES:
        art.symbol(name, symbol, x, ground - 17.75)
    art.symbol("key", "c4/Level07Key", *KEY_AT)
    art.symbol("stopper", "c4/Level07Stopper", *STOP_AT)
    art.symbol("hole", "c4/Level07Lock", *LOCK_AT)
    art.symbol("doublePlane", "c4/Level07Lintel", *LINTEL_AT)
    art.symbol("box1", "c4/Crate", *CRATE_AT)
    art.symbol("water1", "c4/Level07Water", *WATER_AT)
    art.symbol("plane4", "c4/Level07Plank240", *PLANK4_AT)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1500, 280)

    data = m.data_layer()
    data.loop("land1", ART.LAND1)
    data.polygons("land1", [ART.LEDGE], group=1)
    data.polygons("plane1", ART.PIER)
    data.polygons("key", ART.KEY)
    data.polygons("doublePlane", ART.LINTEL)
    data.polygons("box1", [o.crate()])
    data.point("bridgeStart", *BRIDGE_FROM)
    data.point("bridgeEnd", *BRIDGE_TO)
    data.point("hangerTop", *HANGER_TOP)
    data.fall_zone("pitFall", [o.rect(155, 430, 240, 50), [(155, 480), (395, 480), (275, 560)]])

    m.expect(m.points("land1") == 24)
    m.expect(m.pieces("land1", group=1) == 1)
    m.expect(m.points("land2") == 18)
    m.expect(m.pieces("plane1") == 2)
    m.expect(m.pieces("key") == 2)
    m.expect(m.pieces("doublePlane") == 3)
    m.expect(m.pieces("box1") == 1)
    m.expect(m.points("box1") == 15)
    m.expect(m.pieces("pitFall") == 2)
    m.expect(len(STARS) == 7)
    m.expect(PIER_TOP[1] + ART.PIER_H == VALLEY)
    # The hanger's top lies on node 4 of the rope bridge, within its 30 px
    # square, and the hanger is long enough that the hub point lies in the
    # hub's node alone, clear of the hanger's middle node.
    nx, ny = node(4)
    m.expect(abs(nx - HANGER_TOP[0]) < 1 and abs(ny - HANGER_TOP[1]) < 15)
    m.expect(PLANK_TOP[1] - HUB_ABOVE_PLANK - HANGER_TOP[1] >= 55)
    # The key's tip, pushed home against the stopper, lies in the socket; its
    # bow end then still rests on the rail.
    home = STOP_AT[0] - ART.KEY_LENGTH
    m.expect(ART.LEDGE_LEVEL[0][0] <= home and LAND2[0][0] < STOP_AT[0])
    m.expect(LOCK_AT[1] + 14.35 < KEY_AT[1] - ART.KEY_BAR)
    # The frame's left edge lies left of every bound and rope end, its right
    # edge 30 px or more right of every number; each enemy starts inside its
    # bounds.
    left, right = FRAME[0], FRAME[0] + FRAME[2]
    m.expect(left < min(min(b) for b in BOUNDS.values()) and left < BRIDGE_FROM[0])
    m.expect(right >= max(max(max(b) for b in BOUNDS.values()), max(VIEW_XS)) + 30)
    for name, _, x, _ in ENEMIES:
        m.expect(BOUNDS[name][0] < x < BOUNDS[name][1])
