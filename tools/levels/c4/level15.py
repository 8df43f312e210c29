"""Level 15: the boss's arena, one screen with a flat floor; the boss in the
middle, the ball on its right, and the four minion boxes waiting above the
view until a wave drops them in."""

import levelkit

MAP = "aLevel_15"

FRAME = (0, 0, 640, 480)

# The floor: the rectangle the level class builds its edge loop around
# (654.95 x 149 from land1's origin), wider than the frame on both sides.
FLOOR_W, FLOOR_H = 654.95, 149
FLOOR_X = (FRAME[2] - FLOOR_W) / 2
FLOOR_Y = 360
LAND1 = [(0, 0), (FLOOR_W, 0), (FLOOR_W, FLOOR_H), (0, FLOOR_H)]

# The boss (half-size 31, left of the middle so that its first wave's sides are plain) and the ball (radius 20) resting on the floor.
BOSS_HALF, BALL_R = 31, 20
BOSS = (300, FLOOR_Y - BOSS_HALF)
BALL = (580, FLOOR_Y - BALL_R)
# The hop tires the boss only while it falls strictly inside this band.
TIRE_BAND = (280, 290)
HOP = 91  # px, the top of the boss's hop above its rest

# Above the view, where the waves' boxes drop from; the boss moves them.
MINIONS = [("rollBox1", "c4/RollBox", 170, -200), ("rollBox2", "c4/RollBox", 470, -200),
           ("taranBox1", "c4/TaranBox", 170, -300), ("taranBox2", "c4/TaranBox", 470, -300)]


def build(m):
    art = m.art_layer()
    art.backdrop(FRAME)
    art.land("land1", FLOOR_X, FLOOR_Y, LAND1)
    for name, symbol, x, y in MINIONS:
        art.symbol(name, symbol, x, y)
    art.symbol("bossBox", "c4/BossBox", *BOSS)
    art.symbol("playerBall", "c4/PlayerBall", *BALL)

    m.expect(m.points("land1") == 4)
    # The resting boss lies below the band and its hop reaches above it, so
    # the hop can tire it; the ball does not start above the boss, where a
    # frozen ball would stomp it for ever.
    m.expect(BOSS[1] > TIRE_BAND[1] and BOSS[1] - HOP < TIRE_BAND[0])
    m.expect(abs(BALL[0] - BOSS[0]) > BOSS_HALF + BALL_R)
    m.expect(FLOOR_X < FRAME[0] and FLOOR_X + FLOOR_W > FRAME[0] + FRAME[2])
