#!/usr/bin/env python3
"""Writes the symbol packages of assets/art/ from their generator modules.

    python3 tools/art/make_art.py            # every package
    python3 tools/art/make_art.py c4         # only c4
    python3 tools/art/make_art.py --check    # exit 1 when a written package is stale
    python3 tools/art/make_art.py --out /tmp/review/art _styleguide
                                             # a review package, never shipped

A package is a folder tools/art/<package>/ of group modules; every module
there whose name does not start with "_" defines build(pkg) and adds its
symbols to the package, in file-name order. Two groups making one symbol
is an error. Folders starting with "_" are review packages: built only when
named, and only with --out. See docs/art-style.md, The art toolkit.
"""

import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art")
sys.path.insert(0, HERE)

import artkit  # noqa: E402


def packages():
    return sorted(d for d in os.listdir(HERE)
                  if os.path.isdir(os.path.join(HERE, d)) and not d.startswith(("_", ".")))


def build(name):
    pkg = artkit.Package(name)
    folder = os.path.join(HERE, name)
    for fn in sorted(os.listdir(folder)):
        if not fn.endswith(".py") or fn.startswith("_"):
            continue
        group = runpy.run_path(os.path.join(folder, fn), run_name="art_%s_%s" % (name, fn[:-3]))
        pkg.group = "%s/%s" % (name, fn)
        group["build"](pkg)
    return pkg


def main(argv):
    check = "--check" in argv
    out_dir = ART
    if "--out" in argv:
        i = argv.index("--out")
        out_dir = os.path.abspath(argv[i + 1])
        argv = argv[:i] + argv[i + 2:]
    names = [a for a in argv if not a.startswith("--")] or packages()
    stale = []
    for name in names:
        if not os.path.isdir(os.path.join(HERE, name)) or name.startswith((".", "__")):
            print("make_art: no package folder tools/art/%s" % name, file=sys.stderr)
            return 2
        if name.startswith("_") and out_dir == ART:
            print("make_art: %s is a review package: write it with --out DIR" % name, file=sys.stderr)
            return 2
        pkg = build(name)
        out = os.path.join(out_dir, name + ".json")
        text = pkg.dumps()
        if check:
            try:
                with open(out, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(out)
            except OSError:
                stale.append(out)
        else:
            os.makedirs(out_dir, exist_ok=True)
            pkg.write(out_dir)
            print("make_art: %s (%d symbols)" % (os.path.relpath(out, ROOT), len(pkg.symbols)))
    if stale:
        for s in stale:
            print("make_art: %s is not what its generator writes; run tools/art/make_art.py" %
                  os.path.relpath(s, ROOT), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
