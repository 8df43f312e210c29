"""Chapter 2's final movie `aFinalMovie` (346 frames, drawn about the view's
centre; the game stops it on its last frame): the workshop's boss lies
beaten beside its stopped saw, the ball bounces on it and rolls off; at
sunset, through the open doors, the ninja boxes run away and the last
words rise."""

import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import artkit as k  # noqa: E402

sys.path.insert(0, HERE)
import _workshop as workshop  # noqa: E402

icons = runpy.run_path(os.path.join(HERE, "screens.py"), run_name="c5_screens_for_movies")
chapter1 = icons["chapter1"]
cast = icons["cast"]
FINAL_FRAMES = 346
GROUND = 150
C = k.CHAPTERS[2]


def build(pkg):
    add_scenery(pkg)
    add_cast(pkg)
    add_final(pkg)


def floor(y):
    out = [k.rect(-340, y, 680, 260 - y, fill=k.linear(0, y, 0, 260, (0, C["fill"]), (1, C["inner"]))),
           k.rect(-340, y - 8, 680, 18, 8, fill=C["cap"], stroke=C["cap_dark"], width=3),
           k.rect(-340, y - 7, 680, 5, 3, fill=C["cap_light"], fill_alpha=0.9)]
    for x in range(-300, 320, 70):
        yy = y + 34 + (x * 7) % 24
        out.append(k.path(k.d_curve(x - 8, yy + 4, x, yy - 3, x + 8, yy + 4), stroke=C["inner"], width=2.5,
                          cap="round"))
    return out


def add_scenery(pkg):
    # The workshop by day; then the evening sun through its open doors.
    p = workshop.wall(-320, -240, 640, GROUND + 240, windows=((80, 50, 150, 100), (410, 50, 150, 100)))
    p += workshop.tools(-300, 180 - 240, 0.9)
    p += floor(GROUND)
    pkg.shape("MvWorkshop", *p)
    p = workshop.wall(-320, -240, 640, GROUND + 240, windows=())
    p += [k.rect(-170, -140, 340, GROUND + 140, 6, fill="#5a3a22"),
          k.rect(-160, -130, 320, GROUND + 130, fill=k.linear(0, -130, 0, GROUND, (0, cast.SUNSET_SKY[0]),
                                                                (1, cast.SUNSET_SKY[1])))]
    p += cast.sun(0, 60, 70, "#fff0b0")
    p += cast.hills(GROUND - 20, "#c98a5a", [(-100, 55), (10, 50), (105, 50)], w=320)
    p += floor(GROUND)
    pkg.shape("MvWorkshopSunset", *p)
    pkg.shape("MvBlack", k.rect(-340, -260, 680, 520, fill=k.INK))
    pkg.add("MvToBeContinued", k.still(*k.shadow_text("TO BE CONTINUED...", -260, -24, size=40, width=520)))


def add_cast(pkg):
    pkg.shape("MvHero", *icons["ball_at"](0, 0, 30))
    pkg.shape("MvBoss", *chapter1["icon_boss_loss"]())
    pkg.shape("MvSaw", *icons["saw_at"](0, 0, 46))
    pkg.shape("MvNinja", *icons["ninja_at"](0, 0, 40))
    pkg.shape("MvStar", *icons["star_at"](0, 0, 16))
    pkg.shape("MvHeart", *cast.heart(22))


class Track:
    """One layer showing one thing at a time, moved by tweens between keys."""

    def __init__(self, clip, name):
        self.layer = clip.layer(name)

    def at(self, frame, symbol=None, tween=False, ease=None, **place):
        if symbol is None:
            self.layer.key(frame)
        else:
            self.layer.key(frame, k.use(symbol, id="it", **place), tween=tween, ease=ease)
        return self


def add_final(pkg):
    clip = k.Clip(frames=FINAL_FRAMES, cls="FinalMovie")
    clip.stop(FINAL_FRAMES)
    g = GROUND
    Track(clip, "background").at(1, "MvWorkshop").at(216, "MvWorkshopSunset")

    # The saw lies still, tilted into the ground; the boss lies flat beside it.
    Track(clip, "saw").at(1, "MvSaw", x=170, y=g - 20, rotation=20).at(216)
    Track(clip, "boss").at(1, "MvBoss", x=-60, y=g - 36, rotation=-8, sx=3.2, sy=2.2).at(216)
    # The ball bounces on the boss three times, jumps down and rolls to the right.
    hero = Track(clip, "hero")
    top, low = g - 140, g - 110
    frame = 1
    for _ in range(3):
        hero.at(frame, "MvHero", tween=True, ease=1, x=-60, y=low)
        hero.at(frame + 12, "MvHero", tween=True, ease=-1, x=-60, y=top - 40)
        frame += 24
    hero.at(frame, "MvHero", tween=True, ease=1, x=-60, y=low)
    hero.at(frame + 14, "MvHero", tween=True, ease=-1, x=30, y=g - 190)
    hero.at(frame + 30, "MvHero", tween=True, x=90, y=g - 30)
    hero.at(200, "MvHero", x=360, y=g - 30, rotation=720)
    hero.at(216, "MvHero", tween=True, ease=1, x=-360, y=g - 30)
    hero.at(300, "MvHero", x=0, y=g - 30, rotation=720)
    # Stars spring from the boss at each bounce.
    for i in range(5):
        s = Track(clip, "star%d" % i)
        f0 = 10 + i * 18
        s.at(f0, "MvStar", tween=True, ease=1, x=-60, y=g - 80, scale=0.4).at(f0 + 24, "MvStar", x=-220 + i * 90,
                                                                               y=-170 + (i % 2) * 40, alpha=0.01)
        s.at(f0 + 25)
    # Sunset: the ninja boxes run off, hearts pop over the ball, the last words rise.
    for i in range(3):
        b = Track(clip, "runaway%d" % i)
        b.at(226 + i * 10, "MvNinja", tween=True, x=-60 + i * 50, y=g - 24, scale=0.7).at(320 + i * 8, "MvNinja",
                                                                                          x=400 + i * 50, y=g - 24,
                                                                                          scale=0.55)
        b.at(321 + i * 8)
    for i, (x, f0) in enumerate(((-40, 300), (30, 310), (0, 322))):
        h = Track(clip, "heart%d" % i)
        h.at(f0, "MvHeart", tween=True, ease=1, x=x, y=g - 70, scale=0.3).at(f0 + 20, "MvHeart", x=x + 8,
                                                                             y=g - 140, scale=1.1, alpha=0.3)
    Track(clip, "title").at(290, "MvToBeContinued", tween=True, ease=1, y=-50, alpha=0.01, scale=0.8).at(
        320, "MvToBeContinued", y=-60)
    fade = Track(clip, "black")
    fade.at(1, "MvBlack", tween=True, alpha=1).at(15, "MvBlack", alpha=0.001).at(16)
    fade.at(210, "MvBlack", tween=True, alpha=0.001).at(216, "MvBlack", tween=True, alpha=1).at(221, "MvBlack", alpha=0.001).at(222)
    pkg.add("aFinalMovie", clip)
