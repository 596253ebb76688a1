#!/usr/bin/env python3
"""Reads what the board says in a picture of the game screen (its own screenshot).

  board_read.py FILE counts   prints the counts as the screen shows them: North's row left to
                              right (pits 11..6), a slash, South's row left to right (pits 0..5),
                              a slash, North's store and South's store
  board_read.py FILE marks    prints the last-move marks found, one per line: "played ROW COL" or
                              "seed ROW COL" (ROW north or south), or "seed store north|south"

Digits are matched against the game's own 6 x 10 font table (display/font_6x10.cpp): a count is
white digits on black cells, so every pixel of a cell must be one or the other.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png_tool  # noqa: E402

WHITE = (248, 252, 248)
BLACK = (0, 0, 0)
ORANGE = (248, 160, 0)
PIT = 50
BOARD_LEFT = 10
ROW_TOPS = {"north": 56, "south": 106}
STORE_RIGHT = 272
STORE_ROWS = {"north": 31, "south": 171}
MARK = 9
MARK_OFFSET = 26
STORE_MARK_X = 248
FONT = os.path.join(HERE, "..", "..", "display", "font_6x10.cpp")


def digit_glyphs():
    glyphs = {}
    with open(FONT) as f:
        for line in f:
            m = re.match(r"\s*((?:0x[0-9A-F]{2},\s*){10})\s*// (\d+) ", line)
            if m and 48 <= int(m.group(2)) <= 57:
                rows = [int(b, 16) for b in re.findall(r"0x[0-9A-F]{2}", m.group(1))]
                glyphs[str(int(m.group(2)) - 48)] = rows
    if len(glyphs) != 10:
        raise SystemExit("no digits in " + FONT)
    return glyphs


def read_glyph(picture, x, y, glyphs):
    rows = []
    for dy in range(10):
        bits = 0
        for dx in range(6):
            pixel = picture.pixel(x + dx, y + dy)
            if pixel == WHITE:
                bits |= 1 << (5 - dx)
            elif pixel != BLACK:
                return None
        rows.append(bits)
    for digit, pattern in glyphs.items():
        if pattern == rows:
            return digit
    return None


def read_count(picture, x, y, glyphs):
    first = read_glyph(picture, x, y, glyphs)
    if first is None:
        return None
    second = read_glyph(picture, x + 6, y, glyphs)
    return int(first + (second or ""))


def read_store(picture, y, glyphs):
    two = read_count(picture, STORE_RIGHT - 12, y, glyphs)
    if two is not None and two > 9:
        return two
    return read_count(picture, STORE_RIGHT - 6, y, glyphs)


def counts(picture):
    glyphs = digit_glyphs()
    rows = []
    for name in ("north", "south"):
        rows.append(" ".join(
            str(read_count(picture, BOARD_LEFT + PIT * c + 1, ROW_TOPS[name] + 1, glyphs))
            for c in range(6)))
    stores = " ".join(str(read_store(picture, STORE_ROWS[n], glyphs)) for n in ("north", "south"))
    return "/".join(rows + [stores])


def orange_in(picture, x, y):
    return [[picture.pixel(x + dx, y + dy) == ORANGE for dx in range(MARK)] for dy in range(MARK)]


def marks(picture):
    found = []
    tops = {"north": ROW_TOPS["north"] - 2 - MARK, "south": ROW_TOPS["south"] + PIT + 2}
    for name, y in tops.items():
        for c in range(6):
            box = orange_in(picture, BOARD_LEFT + PIT * c + MARK_OFFSET, y)
            if box[0][0]:
                found.append("played %s %d" % (name, c))
            if box[MARK // 2][MARK // 2]:
                found.append("seed %s %d" % (name, c))
    for name, y in STORE_ROWS.items():
        if orange_in(picture, STORE_MARK_X, y)[MARK // 2][MARK // 2]:
            found.append("seed store %s" % name)
    return "\n".join(found)


def main(argv):
    if len(argv) != 3 or argv[2] not in ("counts", "marks"):
        raise SystemExit(__doc__)
    picture = png_tool.read_png(argv[1])
    print(counts(picture) if argv[2] == "counts" else marks(picture))


if __name__ == "__main__":
    main(sys.argv)
