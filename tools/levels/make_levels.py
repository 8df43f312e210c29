#!/usr/bin/env python3
"""Writes the level maps of assets/levels/ (a later chapter's in assets/levels/<package>/) from their level modules.

    python3 tools/levels/make_levels.py            # every map
    python3 tools/levels/make_levels.py c4         # only chapter folder c4's maps
    python3 tools/levels/make_levels.py --check    # exit 1 naming each map that is stale

A chapter folder tools/levels/<package>/ (named like the art package its maps
place symbols of: c4, c5, c6) holds one module per level; every module there
whose name does not start with "_" states MAP (the map's name) and defines
build(m), m being a levelkit.LevelMap. Two modules writing one map is an
error. See docs/art-format.md, The level generator.
"""

import json
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LEVELS = os.path.join(ROOT, "assets", "levels")
sys.path.insert(0, HERE)

import levelkit  # noqa: E402


def chapters():
    return sorted(d for d in os.listdir(HERE)
                  if os.path.isdir(os.path.join(HERE, d)) and not d.startswith(("_", ".")))


def maps_folder(chapter):
    """Chapter 1's maps (c4) lie in assets/levels/ itself, a later chapter's in a folder of its own, as their
    names repeat chapter 1's (the game reads them as "c5/aLevel_01")."""
    return LEVELS if chapter == "c4" else os.path.join(LEVELS, chapter)


def level_modules(chapter):
    folder = os.path.join(HERE, chapter)
    return [os.path.join(folder, fn) for fn in sorted(os.listdir(folder))
            if fn.endswith(".py") and not fn.startswith("_")]


def build(chapter, path):
    module = runpy.run_path(path, run_name="level_%s_%s" % (chapter, os.path.basename(path)[:-3]))
    m = levelkit.LevelMap(module["MAP"], chapter)
    module["build"](m)
    return m


def comparable(o):
    """An object as the game reads it: Tiled saves properties sorted by name, the loader reads them by name."""
    if "properties" not in o:
        return o
    return dict(o, properties={p.get("name"): p for p in o["properties"]})


def first_difference(written, found):
    """Where two maps first differ, in words: the first object of a layer that differs and its keys."""
    wl, fl = written.get("layers", []), found.get("layers", [])
    for i in range(min(len(wl), len(fl))):
        w, f = wl[i], fl[i]
        wo, fo = [comparable(o) for o in w.get("objects", [])], [comparable(o) for o in f.get("objects", [])]
        for j in range(min(len(wo), len(fo))):
            if wo[j] != fo[j]:
                keys = sorted(k for k in set(wo[j]) | set(fo[j]) if wo[j].get(k) != fo[j].get(k))
                return "layer \"%s\" object %d \"%s\" (id %s in the file): %s" % (
                    w.get("name"), j + 1, wo[j].get("name", ""), fo[j].get("id"), ", ".join(keys))
        if len(wo) != len(fo):
            return "layer \"%s\": %d objects written, %d in the file" % (w.get("name"), len(wo), len(fo))
        if dict(w, objects=wo) != dict(f, objects=fo):
            return "layer \"%s\": %s" % (w.get("name"), ", ".join(sorted(k for k in set(w) | set(f)
                                                                         if w.get(k) != f.get(k))))
    if len(wl) != len(fl):
        return "%d layers written, %d in the file" % (len(wl), len(fl))
    for key in sorted((set(written) | set(found)) - {"layers"}):
        if written.get(key) != found.get(key):
            return "map field %s" % key
    return "formatting only"


def staleness(m, out):
    """None when the file holds exactly what the module writes, else where it differs."""
    text = m.dumps()
    try:
        with open(out, encoding="utf-8") as f:
            found = f.read()
    except OSError:
        return "missing"
    if found == text:
        return None
    try:
        return first_difference(json.loads(text), json.loads(found))
    except ValueError:
        return "not JSON"


def main(argv):
    check = "--check" in argv
    names = [a for a in argv if not a.startswith("--")] or chapters()
    stale, made = [], {}
    for chapter in names:
        if not os.path.isdir(os.path.join(HERE, chapter)) or chapter.startswith(("_", ".")):
            print("make_levels: no chapter folder tools/levels/%s" % chapter, file=sys.stderr)
            return 2
        for path in level_modules(chapter):
            source = os.path.relpath(path, ROOT)
            try:
                m = build(chapter, path)
                text = m.dumps()
            except levelkit.LevelError as e:
                line = ":%d" % e.line if e.line else ""
                print("make_levels: %s%s: %s" % (source, line, e), file=sys.stderr)
                return 2
            out = os.path.join(maps_folder(chapter), m.name + ".tmj")
            if out in made:
                print("make_levels: %s and %s both write %s" % (made[out], source, m.name), file=sys.stderr)
                return 2
            made[out] = source
            if check:
                where = staleness(m, out)
                if where:
                    stale.append((out, source, where))
                continue
            os.makedirs(os.path.dirname(out), exist_ok=True)
            with open(out, "w", encoding="utf-8") as f:
                f.write(text)
            print("make_levels: %s (from %s)" % (os.path.relpath(out, ROOT), source))
    for out, source, where in stale:
        print("make_levels: %s is not what %s writes (first difference: %s); run tools/levels/make_levels.py" %
              (os.path.relpath(out, ROOT), source, where), file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
