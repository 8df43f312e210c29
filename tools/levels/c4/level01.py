"""Level 1: down a long slope, past a plank and a tower, a crate to push, and a
chain bridge of six planks up to the high ground of land2."""

import levelkit
import outlines as o

MAP = "aLevel_01"

TOWER = levelkit.art_module("c4/level01").TOWER

# Relative to land1's origin (-1480, 380): the slope, the tower's hill and the bumps to the right.
LAND1 = [(0, 0), (180, 0), (260, -2), (320, -12), (380, -30), (440, -50), (500, -68), (550, -78), (600, -80),
         (720, -80), (760, -77), (820, -62), (880, -44), (940, -28), (1000, -16), (1060, -10), (1460, -10),
         (1500, -30), (1540, -62), (1580, -94), (1620, -126), (1650, -148), (1670, -150), (2040, -150),
         (2052, -164), (2064, -184), (2074, -193), (2083, -188), (2094, -165), (2106, -110), (2118, -50),
         (2130, 0), (2148, 32), (2180, 40), (2240, 36), (2270, 24), (2300, 36), (2380, 40), (2440, 34),
         (2465, 21), (2490, 34), (2520, 40), (2520, 180), (1980, 180), (1080, 180), (480, 180), (0, 180),
         (0, 90), (0, 40)]

# Relative to land2's origin (1040, 560): the high ground the bridge reaches.
LAND2 = [(0, 0), (0, -260), (6, -330), (15, -364), (26, -373), (120, -373), (200, -391), (280, -413),
         (360, -427), (720, -429), (720, 0), (360, 0)]

# The bridge's first plank hangs from land1 at its origin; each next one is pinned
# where the one before reaches, and the last is pinned to land2 one spacing on.
BRIDGE_X, BRIDGE_Y = 597, 192
PLANKS = 6
PLANK_SPACING = 78

STARS = [(-815, 255), (-240, 215), (425, 62), (831, 150), (1500, 62)]


def build(m):
    art = m.art_layer()
    art.symbol("background1", "c4/Background1", -1480, -240)
    art.symbol("background2", "c4/Background2", -1480, 560)
    art.frame("mainFrame", -1480, -240, 3240, 800)
    art.land("land1", -1480, 380, LAND1)
    art.land("land2", 1040, 560, LAND2)
    art.symbol("wood2", "c4/Plank150", -240, 297.5)
    art.symbol("wood1", "c4/Level01Tower", 425, 230)
    for k in range(PLANKS):
        art.symbol("bridge%d" % (k + 1), "c4/BridgePlank", BRIDGE_X + k * PLANK_SPACING, BRIDGE_Y)
    art.symbol("box1", "c4/Crate", 260, 192.5)
    for x, y in STARS:
        art.symbol("", "c4/GoldStar", x, y)
    art.symbol("playerBall", "c4/PlayerBall", -1400, 360)

    data = m.data_layer()
    data.loop("wood1", TOWER)
    data.loop("wood2", o.plank(150, 15))
    data.polygons("box1", [o.crate()])
    data.point("bridgeEnd", BRIDGE_X + PLANKS * PLANK_SPACING, BRIDGE_Y)

    m.expect(m.points("land1") == 49)
    m.expect(m.points("land2") == 12)
    m.expect(m.points("wood1") == 12)
    m.expect(m.points("wood2") == 4)
    m.expect(m.pieces("box1") == 1)
    m.expect(m.points("box1") == 15)
