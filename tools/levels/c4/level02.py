"""Level 2: over two hills to a crate, the crate pushed over a plank bridge
hinged across a pit and along the enemy's stretch to a wall too high to
jump, and from the crate up to the checkpoint's shelf (and to the floating
ledge's star); then down to the right edge past a tall post."""

import levelkit
import outlines as o

MAP = "aLevel_02"

ART = levelkit.art_module("c4/level02")

FRAME = (-1300, -330, 3200, 580)

# Relative to land1's origin (-1300, 250): a shallow dip at the left edge
# (a ball arriving from level 1 enters above it),
# two hills, a long flat with the crate, and the pit's left lip, where a
# notch holds the stopper under the bridge's free end.
LAND1 = [(0, -205), (20, -204), (40, -204), (60, -205), (80, -208), (100, -210), (180, -210), (210, -214),
         (240, -222), (270, -234), (300, -246), (330, -254), (360, -258), (390, -256), (420, -248), (450, -236),
         (480, -222), (510, -208), (540, -196), (570, -188), (600, -184), (630, -186), (660, -194), (690, -204),
         (720, -210), (750, -212), (780, -216), (810, -218), (840, -217), (870, -214), (900, -210),
         (1100, -210), (1140, -208), (1180, -208), (1220, -209), (1260, -210), (1286, -210), (1286, -164),
         (1314, -164), (1314, 0), (600, 0), (0, 0)]
LAND1_AT = (-1300, 250)

# land2 stands at the pit's top right corner; the bridge is hinged 4 px left
# of it, its top flush with the ground on both sides.
LAND2_AT = (182, 40)
HINGE = (178, 47.5)
STOPPER_AT = (0, 55)    # on the notch's floor, its top under the plank's free end

BALL = (-1150, 20)
CRATE = (-300, 2.5)
ROLL_BOX = (500, 22.25)
POST = (1470, -99)

STARS = [(-960, -40), (-700, 30), (-300, -110), (90, 5), (800, -135), (1560, -100)]

# Under the bridge, at the pit's floor.
FALL_ZONE = o.rect(14, 200, 168, 50)


def build(m):
    x, y, w, h = FRAME
    art = m.art_layer()
    art.symbol("background1", "c4/Background1", x, y)
    art.symbol("background2", "c4/Background2", x, y + h)
    art.frame("mainFrame", x, y, w, h)
    art.land("land1", LAND1_AT[0], LAND1_AT[1], LAND1)
    art.symbol("land2", "c4/Level02Land2", *LAND2_AT)
    art.symbol("stopper", "c4/Level02Stopper", *STOPPER_AT)
    art.symbol("box1", "c4/Crate", *CRATE)
    art.symbol("wood1", "c4/Level02Plank", *HINGE)
    art.symbol("wood2", "c4/Level02Post", *POST)
    art.symbol("littleBox1", "c4/RollBox", *ROLL_BOX)
    for sx, sy in STARS:
        art.symbol("", "c4/GoldStar", sx, sy)
    art.symbol("playerBall", "c4/PlayerBall", *BALL)

    data = m.data_layer()
    data.loop("land2", ART.LAND2)
    data.loop("land2", ART.LEDGE, group=1)
    data.polygons("stopper", [ART.STOPPER])
    data.polygons("box1", [o.crate()])
    data.fall_zone("fall1", [FALL_ZONE])

    m.expect(m.points("land1") == 42)
    m.expect(m.points("land2") == 18)
    m.expect(m.points("land2", group=1) == 4)
    m.expect(m.pieces("stopper") == 1)
    m.expect(m.pieces("box1") == 1)
    m.expect(m.points("box1") == 15)
    m.expect(m.pieces("fall1") == 1)
