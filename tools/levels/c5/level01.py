"""Chapter 2, level 1: the workshop floor. A bench to hop, a wooden ball to
push, a rolling box between two stumps, then a shelf and a stand whose posts
are passed over the top by their one-way ledges."""

import levelkit

MAP = "aLevel_01"

ART = levelkit.art_module("c5/level01")

FLOOR = 380
LAND1 = [(0, 0), (2100, 0), (2100, 180), (0, 180)]  # from the frame's left edge at the floor

STARS = [(70, 282), (580, 290), (1180, 200), (1478, 222)]


def build(m):
    art = m.art_layer()
    art.symbol("background1", "c5/Background1", -300, 0)
    art.symbol("background2", "c5/Background2", -300, 560)
    art.frame("mainFrame", -300, 0, 2100, 560)
    art.land("land1", -300, FLOOR, LAND1, chapter=2)
    art.symbol("wood1", "c5/Level01Bench", 60, FLOOR)
    art.symbol("wood2", "c5/Level01Shelf", 1000, FLOOR)
    art.symbol("wood3", "c5/Level01Stand", 1400, FLOOR)
    art.symbol("stumb1", "c5/Level01Stump1", 320, FLOOR)
    art.symbol("stumb2", "c5/Level01Stump2", 850, FLOOR)
    art.symbol("beam1", "c5/Level01Ball", 200, FLOOR - 43)
    art.symbol("roll1", "c5/RollBox", 560, FLOOR - 18)
    for x, y in STARS:
        art.symbol("", "c5/GoldStar", x, y)
    art.symbol("playerBall", "c5/PlayerBall", -220, FLOOR - 20)

    data = m.data_layer()
    data.loop("wood1", ART.BENCH)
    data.polygons("wood2", ART.SHELF)
    for k, ledge in enumerate(ART.SHELF_LEDGES):
        data.points("wood2", ledge, group=k + 1)
    data.polygons("wood3", ART.STAND)
    for k, ledge in enumerate(ART.STAND_LEDGES):
        data.points("wood3", ledge, group=k + 1)
    data.loop("stumb1", ART.STUMP1)
    data.loop("stumb2", ART.STUMP2)

    m.expect(m.points("land1") == 4)
    m.expect(m.points("wood1") == 4)
    m.expect(m.pieces("wood2") == 7)
    m.expect(m.pieces("wood3") == 3)
    m.expect(m.points("stumb1") == 10)
    m.expect(m.points("stumb2") == 6)
