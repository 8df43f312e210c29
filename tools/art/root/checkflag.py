"""The shell's CheckFlag: chapter 1's flag (tools/art/c4/kit.py) offered to
the later chapters, whose levels take their checkpoint flags from here."""

import os
import runpy

import artkit as k

KIT = runpy.run_path(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "c4", "kit.py"),
                     run_name="art_root_c4kit")


def build(pkg):
    pkg.shape("star_glint", k.path(k.d_star(0, 0, 6, 1.4, 4, 0.5), fill=k.WHITE, stroke=k.GOLD.light, width=1))
    KIT["build_flag"](pkg)
