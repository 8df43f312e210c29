#!/usr/bin/env python3
"""Writes the symbol packages of assets/art/ from their generator modules.

    python3 tools/art/make_art.py            # every package
    python3 tools/art/make_art.py c4         # only c4
    python3 tools/art/make_art.py --check    # exit 1 when a written package is stale

A package is a folder tools/art/<package>/ of group modules; every module
there whose name does not start with "_" defines build(pkg) and adds its
symbols to the package, in file-name order. Two groups making one symbol
is an error. See docs/art-style.md, The art toolkit.
"""

import importlib.util
import os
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
        spec = importlib.util.spec_from_file_location("art_%s_%s" % (name, fn[:-3]), os.path.join(folder, fn))
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        pkg.group = "%s/%s" % (name, fn)
        mod.build(pkg)
    return pkg


def main(argv):
    check = "--check" in argv
    names = [a for a in argv if not a.startswith("--")] or packages()
    stale = []
    for name in names:
        if name not in packages():
            print("make_art: no package folder tools/art/%s" % name, file=sys.stderr)
            return 2
        pkg = build(name)
        out = os.path.join(ART, name + ".json")
        text = pkg.dumps()
        if check:
            try:
                with open(out, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(out)
            except OSError:
                stale.append(out)
        else:
            os.makedirs(ART, exist_ok=True)
            pkg.write(ART)
            print("make_art: %s (%d symbols)" % (os.path.relpath(out, ROOT), len(pkg.symbols)))
    if stale:
        for s in stale:
            print("make_art: %s is not what its generator writes; run tools/art/make_art.py" %
                  os.path.relpath(s, ROOT), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
