"""Chapter 1's movies, told in pictures: the intro `aIntroMC` (514 frames,
played at 24 frames per second) and the final movie `aFinalMovie` (346
frames, then a hold on its last picture). Both are drawn about the view's
centre (x -320..320, y -240..240), where the game places them.

Intro: a sunny morning in the meadow; the hero ball plays with its friends
among the golden stars; the sky darkens, the box enemies march in with
their crowned boss, bag every star and carry the friends off in a cage to
their fort; the hero, sad, then determined, sets off after them.

Final: the boss lies beaten at its fort; the hero breaks the cage, the
friends jump out, the stars fly home; everyone celebrates at sunset while
the boxes run away.

The game's code runs the frame scripts (frame rate, music, save keys, the
curtain, the next screen); the art only fixes the frame counts."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit as k  # noqa: E402
import _screens_cast as cast  # noqa: E402

INTRO_FRAMES = 514
FINAL_FRAMES = 346
GROUND = 150       # the meadow's grass line in movie coordinates
HERO_SCALE = 1.5          # the game's 40 px ball shown at 60 px
BIG_SCALE = 5.2           # the close-up
HERO_R = 20 * HERO_SCALE
FRIEND_R = 16
BOX_SCALE = 1.4
BOX_S = 35.5 * BOX_SCALE
BOSS_S = 120


def build(pkg):
    add_cast(pkg)
    add_scenery(pkg)
    add_intro(pkg)
    add_final(pkg)


# ---------------------------------------------------------------------------
# Cast: still poses and small looping clips (hops, shivers, twinkles)


def add_cast(pkg):
    """The cast, made of the game's own characters' parts (ball.py, boxes.py),
    shown larger than in play: the hero at 1.5 times, boxes at 1.4."""
    pkg.shape("MvBall_brows_set", k.line([(-3.5, -13.5), (5, -10.8)], k.INK, 2.6),
              k.line([(8.5, -11.2), (16, -14)], k.INK, 2.6))
    pkg.shape("MvBall_mouth_set", k.path(k.d_curve(4, 9.2, 8.5, 8.2, 13, 8.8), stroke=k.INK, width=2.3, cap="round"))
    faces = {
        "happy": ["ball_whites", "ball_pupils", "ball_mouth_smile"],
        "joy": ["ball_eyes_happy", "ball_mouth_grin"],
        "sad": ["ball_whites", k.use("ball_pupils", y=2.2, x=-0.4), "ball_brows_sad", "ball_mouth_frown"],
        "surprised": ["ball_eyes_wide", "ball_brows_up", "ball_mouth_o"],
        "scared": ["ball_eyes_wide", "ball_brows_sad", "ball_mouth_scream"],
        "determined": ["ball_whites", k.use("ball_pupils", x=0.8), "MvBall_brows_set", "MvBall_mouth_set"],
    }
    for mood, parts in faces.items():
        pkg.add("MvHero_" + mood, k.still(*cast.parts(["ball_body", "ball_cheeks"] + parts, HERO_SCALE)))
    for mood in ("sad", "determined"):
        pkg.add("MvHeroBig_" + mood, k.still(*cast.parts(["ball_body", "ball_cheeks"] + faces[mood], BIG_SCALE)))
    for i, tone in enumerate(cast.FRIENDS, 1):
        pkg.shape("MvFriendBody%d" % i, *cast.ball_body(FRIEND_R, tone))
        for mood in ("joy", "scared"):
            pkg.add("MvFriend%d_%s" % (i, mood),
                    k.still(k.use("MvFriendBody%d" % i), *cast.parts(faces[mood] + ["ball_cheeks"], FRIEND_R / 20)))
    box_faces = {
        "angry": ["box_whites_angry", k.use("box_pupils_small", y=0.4), "box_brows_angry", "box_mouth_teeth",
                  "box_cheeks_angry"],
        "scared": ["box_whites", "box_pupils_small", "box_brows_sad", "box_mouth_o"],
        "dizzy": ["box_eyes_x", "box_mouth_wavy"],
    }
    for mood in ("angry", "scared"):
        pkg.add("MvBox_" + mood, k.still(*cast.parts(["box_body"] + box_faces[mood], BOX_SCALE)))
    pkg.add("MvBoxHelmet", k.still(*cast.parts(["box_body"] + box_faces["angry"] + ["helmet_art"], BOX_SCALE)))
    boss_scale = BOSS_S / 35.5
    pkg.shape("MvBossBody", *cast.boss_body(BOSS_S))
    pkg.shape("MvCrown", *cast.crown(BOSS_S, -BOSS_S / 2))
    for mood in ("angry", "dizzy"):
        pkg.add("MvBoss_" + mood, k.still(k.use("MvBossBody"), *cast.parts(box_faces[mood], boss_scale),
                                          k.use("MvCrown")))
    pkg.shape("MvSpark", *cast.spark(7))
    pkg.shape("MvCage", *cast.cage(170, 96))
    pkg.shape("MvPlank", *k.plank(90, 14))
    pkg.shape("MvBar", *k.plank(10, 80, nails=False))
    pkg.shape("MvSack", *cast.sack(30))
    pkg.shape("MvPuff", *cast.puff(16))
    pkg.shape("MvHeart", *cast.heart(22))
    pkg.shape("MvBang", k.path(k.d_star(0, 0, 30, 14, n=8, round_by=2), fill=k.GOLD.light, stroke=k.GOLD.dark,
                               width=3),
              k.rect(-4, -16, 8, 20, 3, fill=k.HERO.base, stroke=k.HERO.dark, width=2),
              k.circle(0, 12, 4, fill=k.HERO.base, stroke=k.HERO.dark, width=2))
    pkg.shape("MvSpeed", *[k.line([(x, y), (x + ln, y)], k.WHITE, 4, 0.8)
                           for x, y, ln in ((-90, -20, 50), (-110, 0, 70), (-85, 20, 45))])

    # Hops: the clip's origin is the ground under the character.
    for mood in ("happy", "joy", "determined"):
        hop(pkg, "MvHeroHop_" + mood, "MvHero_" + mood, HERO_R, 34, 16)
    for i in (1, 2, 3):
        hop(pkg, "MvFriendHop%d" % i, "MvFriend%d_joy" % i, FRIEND_R, 26 + 6 * i, 12 + 2 * i)
        shiver(pkg, "MvFriendShiver%d" % i, "MvFriend%d_scared" % i, FRIEND_R)
    hop(pkg, "MvBoxHop", "MvBox_angry", BOX_S / 2, 18, 12)
    hop(pkg, "MvBoxRun", "MvBox_scared", BOX_S / 2, 12, 8)
    hop(pkg, "MvHelmetHop", "MvBoxHelmet", BOX_S / 2, 14, 10)
    dizzy_stars(pkg, "MvDizzy")


def hop(pkg, name, symbol, r, height, frames):
    """A looping hop in place: squash on landing, stretch on the way up."""
    clip = k.Clip(frames=frames)
    lay = clip.layer("body")
    q = frames // 4
    lay.key(1, k.use(symbol, id="b", y=-r * 0.86, sx=1.14, sy=0.86), tween=True, ease=1)
    lay.key(1 + q, k.use(symbol, id="b", y=-r - height * 0.7, sx=0.94, sy=1.06), tween=True, ease=1)
    lay.key(1 + 2 * q, k.use(symbol, id="b", y=-r - height), tween=True, ease=-1)
    lay.key(1 + 3 * q, k.use(symbol, id="b", y=-r - height * 0.7, sx=0.94, sy=1.06), tween=True, ease=-1)
    lay.key(frames, k.use(symbol, id="b", y=-r * 0.9, sx=1.1, sy=0.9))
    pkg.add(name, clip)


def shiver(pkg, name, symbol, r):
    clip = k.Clip(frames=4)
    lay = clip.layer("body")
    lay.key(1, k.use(symbol, id="b", x=-1.5, y=-r)).key(3, k.use(symbol, id="b", x=1.5, y=-r))
    pkg.add(name, clip)


def dizzy_stars(pkg, name):
    """Little stars circling over a knocked-out head."""
    import math
    clip = k.Clip(frames=24)
    for j in range(3):
        lay = clip.layer("s%d" % j)
        for f in range(1, 25, 4):
            a = math.radians((f - 1) * 15 + j * 120)
            lay.key(f, k.use("MvSpark", id="s", x=34 * math.cos(a), y=9 * math.sin(a), scale=1.1), tween=True)
        lay.key(24, k.use("MvSpark", id="s", x=34 * math.cos(math.radians(345 + j * 120)),
                          y=9 * math.sin(math.radians(345 + j * 120)), scale=1.1))
    pkg.add(name, clip)


# ---------------------------------------------------------------------------
# Scenery


def add_scenery(pkg):
    c = k.CHAPTERS[1]
    # The morning meadow.
    p = cast.sky(c["sky"][0], c["sky"][1])
    p += cast.sun(-220, -150, 40)
    p += cast.hills(GROUND - 50, c["far"][0], [(-230, 140), (20, 170), (250, 130)])
    p += cast.hills(GROUND - 10, c["far"][1], [(-300, 110), (-90, 120), (150, 140), (330, 100)])
    p += cast.tree(-250, GROUND, 1.1)
    p += cast.meadow_ground(GROUND)
    for x, colour in ((-170, "#ff7a8a"), (-120, "#fff27a"), (40, "#ffffff"), (130, "#ff7a8a"), (260, "#b39cf5")):
        p += cast.flower(x, GROUND + 26 + (x % 3) * 4, colour)
    pkg.shape("MvMeadow", *p)
    # The road towards the boxes' fort on the horizon.
    p = cast.sky(c["sky"][0], c["sky"][1])
    p += cast.sun(-220, -150, 40)
    p += cast.hills(GROUND - 60, c["far"][0], [(-260, 150), (-20, 130), (230, 160)])
    p += cast.castle(200, GROUND - 78, 0.9)
    p += cast.hills(GROUND - 10, c["far"][1], [(-250, 120), (0, 100), (260, 120)])
    p += cast.meadow_ground(GROUND)
    p += cast.signpost(-40, GROUND + 4, 1.1)
    pkg.shape("MvRoad", *p)
    # The fort up close, late in the day.
    p = cast.sky("#ffb07a", "#ffe9c4")
    p += cast.sun(180, -60, 52, "#fff0c0")
    p += cast.hills(GROUND - 50, "#d9b98f", [(-250, 150), (40, 140), (280, 150)])
    p += cast.castle(-170, GROUND - 6, 1.5)
    p += cast.hills(GROUND - 8, "#9fcf7f", [(-300, 110), (-60, 90), (200, 120)])
    p += cast.meadow_ground(GROUND)
    pkg.shape("MvFort", *p)
    # Sunset over the meadow.
    p = cast.sky(cast.SUNSET_SKY[0], cast.SUNSET_SKY[1])
    p += cast.sun(0, 60, 80, "#fff0b0")
    p += cast.hills(GROUND - 46, "#e8a07a", [(-240, 150), (10, 120), (250, 160)])
    p += cast.hills(GROUND - 10, "#8fbf6a", [(-290, 120), (-60, 130), (190, 120), (340, 90)])
    p += cast.tree(250, GROUND, 1.0)
    p += cast.meadow_ground(GROUND)
    pkg.shape("MvSunset", *p)
    # A close-up's ground: rays behind the hero.
    import math
    p = [k.rect(-330, -250, 660, 500, fill=k.radial(0, 0, 420, (0, "#ffe9a8"), (1, "#f59a23")))]
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 11)
        p.append(k.poly([(0, 0), (420 * math.cos(a0), 420 * math.sin(a0)), (420 * math.cos(a1), 420 * math.sin(a1))],
                        fill=k.WHITE, fill_alpha=0.18))
    pkg.shape("MvRays", *p)
    pkg.shape("MvBlack", k.rect(-340, -260, 680, 520, fill=k.INK))
    pkg.shape("MvDusk", k.rect(-340, -260, 680, 520, fill="#3b2a73"))
    pkg.shape("MvCloud", *cast.cloud(0, 0, 24))
    # The last words.
    txt = k.still(*k.shadow_text("TO BE CONTINUED...", -260, -24, size=40, width=520))
    pkg.add("MvToBeContinued", txt)


# ---------------------------------------------------------------------------
# Timeline helpers


class Track:
    """One layer showing one thing at a time, moved by tweens between keys."""

    def __init__(self, clip, name):
        self.layer = clip.layer(name)

    def at(self, frame, symbol=None, tween=False, ease=None, name=None, id=None, **place):
        if symbol is None:
            self.layer.key(frame)
        else:
            self.layer.key(frame, k.use(symbol, name=name, id=id or "it", **place), tween=tween, ease=ease)
        return self


def fade(clip, name, symbol, keys):
    """A full-view overlay whose alpha follows keys [(frame, alpha)], tweened between them."""
    t = Track(clip, name)
    for i, (frame, alpha) in enumerate(keys):
        last = i + 1 == len(keys)
        if alpha <= 0 and (last or keys[i + 1][1] <= 0):
            t.at(frame)
        else:
            t.at(frame, symbol, tween=not last, alpha=max(alpha, 0.001))
    return t


# ---------------------------------------------------------------------------
# Intro (24 frames per second)


def add_intro(pkg):
    clip = k.Clip(frames=INTRO_FRAMES, cls="IntroMC")
    clip.stop(INTRO_FRAMES)
    g = GROUND
    stand = g + 2 - HERO_R          # a standing ball's centre
    cage_x = -10

    # Backgrounds and cuts: the meadow, the close-up at 360, the road at 444.
    bg = Track(clip, "background")
    bg.at(1, "MvMeadow").at(360, "MvRays").at(444, "MvRoad")

    clouds = Track(clip, "clouds")
    clouds.at(1, "MvCloud", tween=True, x=-60, y=-170).at(359, "MvCloud", x=60, y=-170).at(360)
    clouds.at(444, "MvCloud", tween=True, x=-200, y=-180, scale=0.8).at(514, "MvCloud", x=-120, y=-180, scale=0.8)

    # The stars of the meadow: bobbing, then sucked into the boss's sack (frames 282 to 309).
    sack_x, sack_y = 196, g - 150
    for i, (x, y) in enumerate(((-150, -30), (-20, -70), (100, -40), (200, -90))):
        s = Track(clip, "star%d" % i)
        s.at(1, "GoldStar", x=x, y=y).at(282 + i * 3, "GoldStar", tween=True, ease=-1, x=x, y=y)
        s.at(298 + i * 3, "GoldStar", x=sack_x, y=sack_y, scale=0.3, alpha=0.2).at(299 + i * 3)

    # Dusk falls on the meadow as the boxes come (165 to 200) and lifts at the cut.
    fade(clip, "dusk", "MvDusk", [(1, 0), (165, 0.001), (200, 0.4), (359, 0.4), (360, 0)])

    # Friends: hop around the hero, shiver at the boxes, get caged and carried off.
    for i, x in ((1, -110), (2, -20), (3, 50)):
        f = Track(clip, "friend%d" % i)
        caged = cage_x - 80 + i * 40
        f.at(1, "MvFriendHop%d" % i, x=x, y=g + 4)
        f.at(170, "MvFriendShiver%d" % i, x=x, y=g + 4)
        f.at(298, "MvFriendShiver%d" % i, tween=True, ease=-0.6, x=x, y=g + 4)
        f.at(310, "MvFriendShiver%d" % i, x=caged, y=g + 4)
        f.at(326, "MvFriendShiver%d" % i, tween=True, ease=-1, x=caged, y=g - 6)
        f.at(360, "MvFriendShiver%d" % i, x=caged + 560, y=g - 6).at(361)

    # The cage drops over the friends (300 to 312); the boxes carry it away (326 to 360).
    cage = Track(clip, "cage")
    cage.at(298, "MvCage", tween=True, ease=1, x=cage_x, y=-300).at(312, "MvCage", tween=True, x=cage_x, y=g + 8,
                                                                     sy=0.92)
    cage.at(316, "MvCage", x=cage_x, y=g + 4).at(326, "MvCage", tween=True, ease=-1, x=cage_x, y=g - 6)
    cage.at(360, "MvCage", x=cage_x + 560, y=g - 6).at(361)
    for j, dx in enumerate((-60, 60)):
        dust = Track(clip, "dust%d" % j)
        dust.at(312, "MvPuff", tween=True, x=cage_x + dx * 1.5, y=g, scale=0.6)
        dust.at(326, "MvPuff", x=cage_x + dx * 2.2, y=g - 12, scale=1.4, alpha=0.01).at(327)

    # The hero: hops in, plays, is startled, scared, then sad as its friends go.
    hero = Track(clip, "hero")
    hero.at(1, "MvHeroHop_happy", tween=True, x=-420, y=g + 2).at(64, "MvHeroHop_joy", x=-200, y=g + 2)
    hero.at(170, "MvHero_surprised", x=-200, y=stand)
    hero.at(190, "MvHero_scared", x=-205, y=stand)
    hero.at(330, "MvHero_sad", x=-205, y=stand).at(360)
    wow = Track(clip, "wow")
    wow.at(170, "MvBang", tween=True, ease=1, x=-180, y=g - 90, scale=0.2).at(178, "MvBang", x=-180, y=g - 90,
                                                                             scale=0.8).at(196)

    # The boss lands with a thud (220 to 246), holds up its sack for the stars, stomps off.
    boss_x = 240
    boss = Track(clip, "boss")
    boss.at(220, "MvBoss_angry", tween=True, ease=1, x=boss_x, y=-400)
    boss.at(240, "MvBoss_angry", tween=True, x=boss_x, y=g + 6 - BOSS_S * 0.4, sy=0.8, sx=1.15)
    boss.at(246, "MvBoss_angry", tween=True, x=boss_x, y=g - BOSS_S / 2)
    boss.at(330, "MvBoss_angry", tween=True, ease=-1, x=boss_x, y=g - BOSS_S / 2)
    boss.at(360, "MvBoss_angry", x=boss_x + 560, y=g - BOSS_S / 2).at(361)
    for j, (x0, x1) in enumerate(((boss_x - 70, boss_x - 110), (boss_x + 70, boss_x + 110))):
        thud = Track(clip, "thud%d" % j)
        thud.at(240, "MvPuff", tween=True, x=x0, y=g, scale=0.8).at(256, "MvPuff", x=x1, y=g - 20, scale=1.8,
                                                                     alpha=0.01).at(257)
    sack = Track(clip, "sack")
    sack.at(266, "MvSack", tween=True, ease=1, x=sack_x, y=sack_y, scale=0.2).at(278, "MvSack", x=sack_x, y=sack_y)
    sack.at(330, "MvSack", tween=True, ease=-1, x=sack_x, y=sack_y).at(360, "MvSack", x=sack_x + 560,
                                                                      y=sack_y).at(361)

    # Three boxes march in from the right, the helmeted one leading; two carry the cage off.
    for i, (sym, x1, carry) in enumerate((("MvHelmetHop", 110, cage_x - 110), ("MvBoxHop", 160, cage_x + 110),
                                          ("MvBoxHop", 310, 310))):
        b = Track(clip, "box%d" % i)
        b.at(176 + i * 10, sym, tween=True, x=420 + i * 40, y=g + 2).at(236 + i * 6, sym, x=x1, y=g + 2)
        b.at(312, sym, tween=True, ease=-0.8, x=x1, y=g + 2)
        b.at(326, sym, tween=True, ease=-1, x=carry, y=g + 2).at(360, sym, x=carry + 560, y=g + 2).at(361)

    # Close-up: sad, then determined with a squash and a flash of resolve.
    big = Track(clip, "bighero")
    big.at(360, "MvHeroBig_sad", tween=True, y=20, scale=0.94).at(396, "MvHeroBig_sad", y=10)
    big.at(400, "MvHeroBig_determined", tween=True, ease=1, y=24, sx=1.12, sy=0.88)
    big.at(408, "MvHeroBig_determined", tween=True, y=0)
    big.at(444, "MvHeroBig_determined", y=0, scale=1.04).at(445)
    bang = Track(clip, "resolve")
    bang.at(402, "MvBang", tween=True, ease=1, x=130, y=-120, scale=0.3).at(410, "MvBang", x=130, y=-120,
                                                                          scale=1.3).at(440)

    # Off it goes along the road, after the boxes.
    lines = Track(clip, "speed")
    lines.at(454, "MvSpeed", tween=True, ease=-0.5, x=-270, y=g - HERO_R).at(510, "MvSpeed", x=530, y=g - HERO_R)
    run = Track(clip, "runner")
    run.at(444, "MvHeroHop_determined", tween=True, ease=-0.5, x=-380, y=g + 2)
    run.at(510, "MvHeroHop_determined", x=420, y=g + 2)

    # In from black, flashes at the cuts, out to black for the curtain.
    fade(clip, "black", "MvBlack", [(1, 1), (14, 0), (354, 0.001), (360, 1), (366, 0), (438, 0.001), (444, 1),
                                    (450, 0), (490, 0.001), (514, 1)])
    pkg.add("aIntroMC", clip)


# ---------------------------------------------------------------------------
# Final movie (30 frames per second)


def add_final(pkg):
    clip = k.Clip(frames=FINAL_FRAMES, cls="FinalMovie")
    clip.stop(FINAL_FRAMES)
    g = GROUND

    bg = Track(clip, "background")
    bg.at(1, "MvFort").at(216, "MvSunset")

    # The boss lies beaten, stars circling; the hero bounces on it, then jumps down.
    boss = Track(clip, "boss")
    boss.at(1, "MvBoss_dizzy", x=-60, y=g - BOSS_S * 0.36, rotation=-8, sx=1.1, sy=0.72).at(216)
    dizzy = Track(clip, "dizzy")
    dizzy.at(1, "MvDizzy", x=-60, y=g - BOSS_S * 0.9).at(216)
    hero = Track(clip, "hero")
    hero.at(1, "MvHeroHop_joy", x=-60, y=g - BOSS_S * 0.72)
    hero.at(70, "MvHero_joy", tween=True, ease=1, x=-60, y=g - BOSS_S * 0.72 - HERO_R)
    hero.at(82, "MvHero_joy", tween=True, ease=-1, x=40, y=g - 190)
    hero.at(96, "MvHero_happy", x=110, y=g - HERO_R).at(120, "MvHero_determined", tween=True, ease=-1, x=110,
                                                        y=g - HERO_R)
    hero.at(128, "MvHero_determined", tween=True, ease=1, x=150, y=g - HERO_R)
    hero.at(134, "MvHero_joy", tween=True, x=120, y=g - HERO_R - 20).at(146, "MvHero_joy", x=100, y=g - HERO_R)
    hero.at(216, "MvHeroHop_joy", x=0, y=g + 2)

    # The cage: the hero bumps it at 128, the bars fly apart, the friends hop out.
    cage = Track(clip, "cage")
    cage.at(1, "MvCage", x=200, y=g + 4).at(128, "MvCage", tween=True, x=204, y=g + 4, rotation=4)
    cage.at(132, "MvCage", x=200, y=g + 4).at(136)
    for i, (x, y, r) in enumerate(((-60, -200, -160), (0, -260, 40), (70, -180, 200), (110, -240, 120))):
        bar = Track(clip, "bar%d" % i)
        bar.at(136, "MvBar", tween=True, ease=1, x=144 + i * 36, y=g - 50).at(156, "MvBar", tween=True, ease=-1,
                                                                               x=200 + x * 0.5, y=g + y * 0.5,
                                                                               rotation=r * 0.5)
        bar.at(176, "MvBar", x=200 + x * 1.6, y=g - 10, rotation=r * 0.5 + 80, alpha=0.3).at(177)
    plank = Track(clip, "planks")
    plank.at(136, "MvPlank", tween=True, x=200, y=g - 96).at(160, "MvPlank", x=270, y=g - 6, rotation=12)
    plank.at(216)
    puff = Track(clip, "puff")
    puff.at(132, "MvPuff", tween=True, x=200, y=g - 40, scale=1).at(150, "MvPuff", x=200, y=g - 70, scale=2.6,
                                                                     alpha=0.01).at(151)
    for i in (1, 2, 3):
        f = Track(clip, "friend%d" % i)
        x0 = 136 + i * 40
        f.at(1, "MvFriendShiver%d" % i, x=x0, y=g - 6)
        f.at(140, "MvFriendHop%d" % i, tween=True, x=x0, y=g + 2).at(200, "MvFriendHop%d" % i, x=x0 - 70 - i * 30,
                                                                      y=g + 2)
        positions = {1: -130, 2: 110, 3: 190}
        f.at(216, "MvFriendHop%d" % i, x=positions[i], y=g + 2)

    # The sack bursts and the stars fly back to the meadow's sky.
    sack = Track(clip, "sack")
    sack.at(1, "MvSack", x=300, y=g - 30, rotation=20).at(150, "MvSack", tween=True, x=300, y=g - 30, rotation=20)
    sack.at(158, "MvSack", x=300, y=g - 30, rotation=20, scale=1.3, alpha=0.01).at(159)
    for i in range(6):
        s = Track(clip, "star%d" % i)
        tx, ty = -250 + i * 100, -170 + (i % 2) * 34
        s.at(156, "GoldStar", tween=True, ease=1, x=300, y=g - 40, scale=0.4).at(190 + i * 3, "GoldStar", x=tx,
                                                                                   y=ty)
        s.at(216, "GoldStar", x=tx, y=ty - 20)

    # Sunset: the boxes run off in the distance, hearts pop over the friends.
    for i in range(3):
        b = Track(clip, "runaway%d" % i)
        b.at(226 + i * 8, "MvBoxRun", tween=True, x=-120 + i * 50, y=g - 30, scale=0.55).at(320 + i * 8, "MvBoxRun",
                                                                                            x=400 + i * 50,
                                                                                            y=g - 30, scale=0.55)
        b.at(321 + i * 8)
    for i, (x, f0) in enumerate(((-130, 240), (0, 262), (150, 250), (80, 284), (-60, 300))):
        h = Track(clip, "heart%d" % i)
        h.at(f0, "MvHeart", tween=True, ease=1, x=x, y=g - 60, scale=0.3).at(f0 + 30, "MvHeart", x=x + 10, y=g - 150,
                                                                             scale=1.2, alpha=0.01)
        h.at(f0 + 31)
    title = Track(clip, "title")
    title.at(300, "MvToBeContinued", tween=True, ease=1, y=-50, alpha=0.01, scale=0.8).at(330, "MvToBeContinued",
                                                                                         y=-60)
    fade(clip, "black", "MvBlack", [(1, 1), (16, 0), (210, 0.001), (216, 1), (222, 0)])
    pkg.add("aFinalMovie", clip)
