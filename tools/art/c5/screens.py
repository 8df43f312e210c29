"""Chapter 2's screens: chapter 1's level selector, achievements screen and
achievement banner (c4/screens.py) in this chapter's colours, under its own
title, over the workshop's wall, and with its own achievement icons: saws,
ninja boxes, springboards and levers."""

import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import artkit as k  # noqa: E402

sys.path.insert(0, HERE)
import _workshop as workshop  # noqa: E402

chapter1 = runpy.run_path(os.path.join(os.path.dirname(HERE), "c4", "screens.py"), run_name="c4_screens_for_c5")
box_at, ball_at, star_at = chapter1["box_at"], chapter1["ball_at"], chapter1["star_at"]
springboard = chapter1["springboard"]
cast = chapter1["cast"]
CHAPTER = 2
NINJA_BAND = k.Tone("#5a5f6b", "#2b2f38", "#111318")


def build(pkg):
    chapter1["add_icons"](pkg, icons())
    add_backdrop(pkg)
    chapter1["add_medal"](pkg)
    chapter1["add_level_buttons"](pkg)
    chapter1["add_selector"](pkg, "CHAPTER 2")
    chapter1["add_badges"](pkg)
    chapter1["add_achievements"](pkg)
    chapter1["add_banner"](pkg)


def icons():
    return [icon_first_blood(), icon_takeoff(), icon_karate_kid(), icon_slalom(), icon_megamind(), icon_swing_star(),
            icon_easy_rider(), icon_thanks_box(), chapter1["icon_boss_loss"](), icon_naughty_ninja(),
            chapter1["icon_scuba"](), icon_half_and_half(),
            cast.cup(k.MEDALS["bronze"]), cast.cup(k.MEDALS["silver"]), cast.cup(k.MEDALS["gold"]),
            cast.cup(k.Tone("#e6fbff", "#7fd8f5", "#1d5fa8"), gem=k.WHITE)]


def add_backdrop(pkg):
    """The screens' backdrop (the symbol chapter 1's screens place): the workshop's wall and floor."""
    paths = workshop.wall(0, 0, 640, 420, windows=((250, 40, 140, 90),))
    paths += workshop.tools(470, 40, 0.8)
    paths += chapter1["_ground"](420, CHAPTER)
    pkg.shape("ScrMeadow", *paths)


# ---------------------------------------------------------------------------
# Pieces of the icons (56 px, centred)


def soil(x, y, w, h):
    return chapter1["soil"](x, y, w, h, CHAPTER)


def saw_at(cx, cy, r):
    return [k.path(k.d_star(cx, cy, r, r * 0.78, n=12, round_by=0.4), fill=k.radial(cx - r * 0.3, cy - r * 0.3, r * 1.3,
                                                                                  (0, k.STEEL.light),
                                                                                  (1, k.STEEL.base)),
                   stroke=k.STEEL.dark, width=2),
            k.circle(cx, cy, r * 0.28, fill=k.STEEL.dark),
            k.circle(cx, cy, r * 0.12, fill=k.STEEL.light)]


def ninja_at(cx, cy, s):
    """A box with the ninja's dark headband and its tails."""
    h = s / 2
    return box_at(cx, cy, s) + [
        k.rect(cx - h, cy - s * 0.3, s, s * 0.16, 1, fill=NINJA_BAND.base, stroke=NINJA_BAND.dark, width=1.2),
        k.line([(cx + h, cy - s * 0.24), (cx + h + s * 0.25, cy - s * 0.38)], NINJA_BAND.base, 2.5),
        k.line([(cx + h, cy - s * 0.2), (cx + h + s * 0.28, cy - s * 0.16)], NINJA_BAND.base, 2.5)]


def motion(points):
    return [k.line(points, k.WHITE, 2.5)]


def bang(cx, cy, r):
    return [k.path(k.d_star(cx, cy, r, r * 0.45, n=7, round_by=1), fill=k.GOLD.light, stroke=k.GOLD.dark, width=1.5)]


# ---------------------------------------------------------------------------
# The icons, achievement 1 first


def icon_first_blood():
    squashed = [k.rect(-20, 16, 40, 10, 4, fill=k.vgrad(k.ENEMY, 16, 26), stroke=k.ENEMY.dark, width=2)]
    for x in (-7, 5):
        squashed += [k.line([(x - 3, 19), (x + 3, 23)], k.INK, 1.5), k.line([(x - 3, 23), (x + 3, 19)], k.INK, 1.5)]
    return squashed + ball_at(0, -6, 14) + bang(20, 8, 8)


def icon_takeoff():
    trail = k.path("M -12 4 Q -2 -30 18 -18", stroke=k.WHITE, width=3, cap="round")
    return springboard() + [trail] + ball_at(16, -16, 10) + motion([(-22, -4), (-16, -12)])


def icon_karate_kid():
    return ninja_at(-6, 14, 24) + ball_at(10, -16, 11) + [
        k.line([(10, -2), (4, 2)], k.WHITE, 2.5), k.line([(14, -2), (14, 4)], k.WHITE, 2.5)]


def icon_slalom():
    out = []
    for x, y in ((-18, 8), (0, -6), (18, 8)):
        out += [k.rect(x - 3, y - 16, 6, 28, 2, fill=k.vgrad(k.WOOD, y - 16, y + 12), stroke=k.WOOD.dark, width=1.5),
                k.poly([(x + 3, y - 16), (x + 14, y - 12), (x + 3, y - 8)], fill=k.TITLE.base, stroke=k.TITLE.dark,
                       width=1.2)]
    trail = k.path("M -26 22 Q -10 -2 -6 14 Q 4 30 10 6 Q 16 -10 26 16", stroke=k.WHITE, width=2.5, cap="round")
    return soil(-28, 20, 56, 8) + out + [trail] + ball_at(24, 12, 7)


def icon_megamind():
    lever = [k.poly([(-4, 20), (4, 20), (0, 10)], fill=k.STEEL.base, stroke=k.STEEL.dark, width=2),
             k.poly(chapter1["_turned"]([(-26, -3), (26, -3), (26, 3), (-26, 3)], -18, 0, 8), fill=k.vgrad(k.WOOD, 0, 16),
                    stroke=k.WOOD.dark, width=2)]
    glow = [k.line([(x, -26), (x * 1.1, -32)], k.GOLD.base, 2.5) for x in (-8, 0, 8)]
    return soil(-28, 20, 56, 8) + lever + ball_at(-18, 6, 8) + glow + star_at(18, -12, 8, width=1.5)


def icon_swing_star():
    ropes = [k.line([(-16, -28), (-10, 8)], k.WOOD.dark, 2), k.line([(16, -28), (10, 8)], k.WOOD.dark, 2),
             k.rect(-16, 8, 32, 6, 2, fill=k.vgrad(k.WOOD, 8, 14), stroke=k.WOOD.dark, width=1.5)]
    return ropes + star_at(0, -10, 13) + [k.path("M -26 18 Q 0 34 26 18", stroke=k.WHITE, width=2, cap="round")]


def icon_easy_rider():
    return soil(-28, 18, 56, 10) + saw_at(-14, 14, 11) + saw_at(14, 14, 11) + [
        k.path("M -26 -4 Q -14 -30 0 -12 Q 14 -30 26 -8", stroke=k.WHITE, width=2.5, cap="round")] + \
        ball_at(20, -18, 8)


def icon_thanks_box():
    return soil(-28, 22, 56, 6) + box_at(-8, 10, 24) + [
        k.path("M -8 -6 Q 2 -28 18 -20", stroke=k.WHITE, width=2.5, cap="round")] + ball_at(16, -18, 9) + [
        k.poly([(22, -30), (26, -36), (30, -30)], fill=k.WHITE)]


def icon_naughty_ninja():
    return ninja_at(-10, 8, 26) + bang(12, 2, 9) + ball_at(20, 14, 9) + motion([(-28, -6), (-24, -10)])


def icon_half_and_half():
    half_l = [k.path("M -6 -14 A 14 14 0 0 0 -6 14 Z", fill=k.HERO.base, stroke=k.HERO.dark, width=2)]
    half_r = [k.path("M 6 -14 A 14 14 0 0 1 6 14 Z", fill=k.HERO.base, stroke=k.HERO.dark, width=2)]
    return saw_at(0, -10, 16) + half_l + half_r + [k.line([(0, -28), (0, 20)], k.WHITE, 1.5, 0.7)]
