#!/usr/bin/env python3
"""Contact sheets for art review: renders frames of symbols with render_art
and lays them out in one PNG (standard library only).

    python3 tools/art/sheet.py --out /tmp/ball.png --scale 3 c4/PlayerBall:1,3,20,57 c4/GoldStar:1
    python3 tools/art/sheet.py --out /tmp/box.png c4/RollBox_26:label=angry,label=die

Each argument is SYMBOL[:FRAMES], FRAMES a comma list of frame numbers or
label=NAME; one row per argument. --ground white|transparent|#rrggbb,
--render PATH (default build/tools/render_art), --cols N wraps long rows.
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            assert depth == 8 and ctype in (2, 6) and not interlace, "plain 8-bit RGB(A) PNGs only"
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        ft = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ft == 1:
                line[x] = (line[x] + a) & 255
            elif ft == 2:
                line[x] = (line[x] + b) & 255
            elif ft == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if bpp == 3:
            line = bytearray(b"".join(bytes(line[j:j + 3]) + b"\xff" for j in range(0, stride, 3)))
        rows.append(line)
    return w, h, rows


def write_png(path, w, h, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main(argv):
    out, scale, ground, render, cols = "sheet.png", "3", "white", os.path.join(ROOT, "build", "tools", "render_art"), 8
    wanted = []
    it = iter(argv)
    for a in it:
        if a == "--out":
            out = next(it)
        elif a == "--scale":
            scale = next(it)
        elif a == "--ground":
            ground = next(it)
        elif a == "--render":
            render = next(it)
        elif a == "--cols":
            cols = int(next(it))
        else:
            wanted.append(a)
    tiles_rows = []
    tmp = tempfile.mkdtemp(prefix="sheet")
    for want in wanted:
        sym, _, frames = want.partition(":")
        row = []
        for fr in (frames.split(",") if frames else ["1"]):
            fn = os.path.join(tmp, "%d.png" % len(os.listdir(tmp)))
            args = [render, sym, "--scale", scale, "--ground", ground, "--out", fn]
            if fr.startswith("label="):
                args += ["--label", fr[6:]]
            else:
                args += ["--frame", fr]
            r = subprocess.run(args, capture_output=True, text=True)
            if r.stderr.strip():
                sys.stderr.write(r.stderr)
            if r.returncode == 0 and os.path.exists(fn):
                row.append(read_png(fn))
        for i in range(0, len(row), cols):
            tiles_rows.append(row[i:i + cols])
    pad = 8
    width = max(sum(t[0] + pad for t in r) for r in tiles_rows) + pad
    height = sum(max(t[1] for t in r) + pad for r in tiles_rows) + pad
    canvas = [bytearray(b"\xc8\xc8\xc8\xff" * width) for _ in range(height)]
    y = pad
    for r in tiles_rows:
        x = pad
        for w, h, rows in r:
            for j in range(h):
                canvas[y + j][x * 4:(x + w) * 4] = rows[j]
            x += w + pad
        y += max(t[1] for t in r) + pad
    write_png(out, width, height, canvas)
    print(out, width, height)


if __name__ == "__main__":
    main(sys.argv[1:])
