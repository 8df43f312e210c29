"""Chapter 2, level 3: the springboard. Along the upper floor two rolling
boxes patrol between the first stump and the frame's left end; a stump with
a one-way top, then the curved springboard that throws the ball past x 200,
a standing box and a last stump before the drop to the lower floor. There a
switch opens the door; a saw runs high over the floor past the second
checkpoint; a stand climbed by its ledges, the wooden ball and a shallow
trough of water lie before the right edge."""

import levelkit

MAP = "aLevel_03"

ART = levelkit.art_module("c5/level03")

UPPER, LOWER = -298, -73
LEFT, RIGHT, TOP = -1400, 1900, -560
DROP = 600  # where the upper floor ends
LAND1 = [(0, 0), (DROP - LEFT, 0), (DROP - LEFT, -UPPER), (0, -UPPER)]
LAND2 = [(0, 0), (RIGHT - DROP, 0), (RIGHT - DROP, -LOWER), (0, -LOWER)]

STARS = [(-1150, -380), (-800, -380), (-250, -400), (230, -420), (450, -370), (760, -245), (1200, -95),
         (1470, -240), (1740, -185)]


def build(m):
    art = m.art_layer()
    art.symbol("background1", "c5/Background1", LEFT, TOP)
    art.symbol("background2", "c5/Background2", LEFT, 0)
    art.frame("mainFrame", LEFT, TOP, RIGHT - LEFT, -TOP)
    art.land("land1", LEFT, UPPER, LAND1, chapter=2)
    art.land("land2", DROP, LOWER, LAND2, chapter=2)
    art.symbol("stumb1", "c5/Level03Stump1", -500, UPPER)
    art.symbol("stumb2", "c5/Level03Stump2", -280, UPPER)
    art.symbol("wood1", "c5/Level03Ramp", -100, UPPER)
    art.symbol("wood1front", "c5/Level03RampFront", -100, UPPER)
    art.symbol("stumb3", "c5/Level03Stump3", 480, UPPER)
    art.symbol("roll1", "c5/RollBox", -1000, UPPER - 18)
    art.symbol("roll2", "c5/RollBox", -700, UPPER - 18)
    art.symbol("roll3", "c5/RollBox", 330, UPPER - 18)
    art.symbol("wood2", "c5/Level03Stand", 1350, LOWER)
    art.symbol("beam1", "c5/Level03Ball", 1680, LOWER - 43)
    art.symbol("blade1", "c5/Saw", 1300, -370)
    art.symbol("wood3", "c5/Level03Basin", 1620, LOWER)
    art.symbol("button1", "c5/SwitcherLeft", 900, LOWER - 20)
    art.symbol("door1", "c5/Door", 1000, LOWER)
    art.symbol("water1", "c5/Level03Water", 1620 + ART.LIP, LOWER - 10)
    for x, y in STARS:
        art.symbol("", "c5/GoldStar", x, y)
    art.symbol("playerBall", "c5/PlayerBall", -1340, UPPER - 20)

    data = m.data_layer()
    data.loop("stumb1", ART.STUMP1)
    data.loop("stumb2", ART.STUMP2)
    data.points("stumb2", ART.STUMP2_LEDGE, group=1)
    data.loop("wood1", ART.RAMP)
    data.loop("wood1front", ART.RAMP_FRONT)
    data.loop("stumb3", ART.STUMP3)
    data.loop("wood2", ART.STAND)
    for g, ledge in enumerate(ART.STAND_LEDGES):
        data.points("wood2", ledge, group=g + 1)
    data.polygons("wood3", ART.BASIN)

    m.expect(m.points("land1") == 4)
    m.expect(m.points("land2") == 4)
    m.expect(m.points("stumb1") == 6)
    m.expect(m.points("stumb2") == 5)
    m.expect(m.points("wood1") == 42)
    m.expect(m.points("wood1front") == 4)
    m.expect(m.points("stumb3") == 5)
    m.expect(m.points("wood2") == 7)
    m.expect(m.pieces("wood3") == 3)
