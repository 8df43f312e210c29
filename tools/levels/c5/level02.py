"""Chapter 2, level 2: the mill pond. A crate to hop on the high bank, a saw
running high over the bank's end and the bridge, a slope down to a pool
crossed by a plank bridge (a ledge over its deck, under the saw's run), a
barrel, then a rack whose post is passed over the top by its one-way ledges,
two rolling boxes between the rack and a stump, and on to the right edge."""

import levelkit

MAP = "aLevel_02"

ART = levelkit.art_module("c5/level02")

FRAME = (-700, -400, 2300, 720)   # x, y, w, h
BANK = -130                       # the high bank, the start and checkpoint 1
POOL_X, SURFACE = 180, 120        # the pool's left wall and its surface
FLOOR = 100                       # the far bank, checkpoint 2 and the boxes' run
BOTTOM = 310                      # the land's underside

# From the frame's left edge at the bank: along the top, down the slope to the pool.
LAND1 = [(0, 0), (680, 0), (POOL_X + 700, 240), (POOL_X + 700, BOTTOM - BANK), (0, BOTTOM - BANK)]
# From the pool's right wall at the far bank's level.
LAND2 = [(0, 10), (20, 0), (1120, 0), (1120, BOTTOM - FLOOR), (0, BOTTOM - FLOOR)]
FAR_X = POOL_X + ART.POOL_W

STARS = [(-450, -215), (-300, -150), (-70, -200), (190, -198), (520, 20), (400, 5), (630, 15), (760, -20)]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME, "c5")
    art.symbol("water1", "c5/Level02Water", POOL_X, SURFACE)
    art.land("land1", FRAME[0], BANK, LAND1, chapter=2)
    art.land("land2", FAR_X, FLOOR, LAND2, chapter=2)
    art.symbol("wood1", "c5/Level02Crate", -450, BANK)
    art.symbol("wood2", "c5/Level02Bridge", POOL_X - 8, SURFACE + 190)
    art.symbol("wood3", "c5/Level02Barrel", 530, FLOOR)
    art.symbol("wood4", "c5/Level02Rack", 700, FLOOR)
    art.symbol("stumb1", "c5/Level02Stump", 1100, FLOOR)
    art.symbol("roll1", "c5/RollBox", 1000, FLOOR - 18)
    art.symbol("roll2", "c5/RollBox", 850, FLOOR - 18)
    art.symbol("blade1", "c5/Saw", 240, -230)
    for sx, sy in STARS:
        art.symbol("", "c5/GoldStar", sx, sy)
    art.symbol("playerBall", "c5/PlayerBall", -640, BANK - 20)

    data = m.data_layer()
    data.loop("wood1", ART.CRATE)
    data.polygons("wood2", ART.BRIDGE)
    data.points("wood2", ART.BRIDGE_LEDGE, group=1)
    data.loop("wood3", ART.BARREL)
    data.polygons("wood4", ART.RACK)
    for n, ledge in enumerate(ART.RACK_LEDGES):
        data.points("wood4", ledge, group=n + 1)
    data.loop("stumb1", ART.STUMP)

    m.expect(m.points("land1") == 5)
    m.expect(m.points("land2") == 5)
    m.expect(m.points("wood1") == 8)
    m.expect(m.pieces("wood2") == 4)
    m.expect(m.points("wood3") == 8)
    m.expect(m.pieces("wood4") == 3)
    m.expect(m.points("stumb1") == 6)
