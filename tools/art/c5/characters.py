"""The ball, the boxes and the level kit of chapter 1 (c4's ball.py,
boxes.py and kit.py), which chapter 2's levels show too, and the ninja
box: the rolling box with a dark headband whose tails trail behind it.

NinjaBox has RollBox's frames and labels (the class RollBox_26 plays them)."""

import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
C4 = os.path.join(os.path.dirname(HERE), "c4")
sys.path.insert(0, os.path.dirname(HERE))

import artkit as k  # noqa: E402

BAND = k.Tone("#5a5f6b", "#2b2f38", "#111318")
S = 35.5


def chapter1(group):
    return runpy.run_path(os.path.join(C4, group + ".py"), run_name="c4_%s_for_c5" % group)


def build(pkg):
    chapter1("ball")["build"](pkg, later_chapters=True)  # with the "smile" and "afraid" faces
    boxes = chapter1("boxes")
    boxes["build"](pkg)
    chapter1("kit")["build"](pkg)
    pkg.shape("ninja_band",
              k.rect(-S / 2 - 1, -S * 0.36, S + 2, S * 0.17, 1.5, fill=k.vgrad(BAND, -S * 0.36, -S * 0.19),
                     stroke=BAND.dark, width=1.5),
              k.path(k.d_curve(-S / 2, -S * 0.3, -S * 0.75, -S * 0.42, -S * 0.9, -S * 0.2), stroke=BAND.base, width=3,
                     cap="round"),
              k.path(k.d_curve(-S / 2, -S * 0.26, -S * 0.7, -S * 0.2, -S * 0.85, -S * 0.02), stroke=BAND.base,
                     width=3, cap="round"))
    clip = boxes["box_clip"](False)
    band = clip.layer("band")
    band.key(1, k.use("ninja_band"))
    band.key(131)
    pkg.add("NinjaBox", clip)
