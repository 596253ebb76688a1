#!/usr/bin/env python3
"""Writes display/font_6x10.cpp, the game's 6 x 10 glyph table, from the misc-fixed 6x10 font.

    tools/make_font_table.py [FONT.bdf] [--output FILE] [--check]

Without FONT.bdf the ISO 8859-1 encoding that Debian ships in xfonts-base is read through
pcf2bdf. Each glyph's bitmap is placed into the 6 x 10 cell by its BBX offsets against the
font's bounding box, so glyphs stored with a smaller box keep their place on the baseline.
--check regenerates into memory and exits with status 1 when FILE differs from it.
"""

import argparse
import os
import subprocess
import sys

CELL_WIDTH = 6
CELL_HEIGHT = 10
GLYPHS = 256
DEFAULT_FONT = "/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUTPUT = os.path.join(ROOT, "display", "font_6x10.cpp")


class FontError(Exception):
    pass


def read_bdf_text(path):
    if path is not None:
        with open(path, encoding="latin-1") as f:
            return f.read()
    try:
        result = subprocess.run(["pcf2bdf", DEFAULT_FONT], capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise FontError(f"cannot convert {DEFAULT_FONT} with pcf2bdf: {e}")
    return result.stdout.decode("latin-1")


def parse_bdf(text):
    """Returns (properties, comments, bounding box, {code: (name, bbx, hex rows)})."""
    properties = {}
    comments = []
    box = None
    glyphs = {}
    lines = iter(text.splitlines())
    in_properties = False
    for line in lines:
        words = line.split()
        if not words:
            continue
        key = words[0]
        if key == "COMMENT":
            comments.append(line[len("COMMENT"):].strip())
        elif key == "FONT" and not in_properties:
            properties["FONT"] = line[len("FONT"):].strip()
        elif key == "FONTBOUNDINGBOX":
            box = tuple(int(v) for v in words[1:5])
        elif key == "STARTPROPERTIES":
            in_properties = True
        elif key == "ENDPROPERTIES":
            in_properties = False
        elif in_properties:
            value = line[len(key):].strip()
            if value.startswith('"') and value.endswith('"'):
                value = value[1:-1].replace('""', '"')
            properties[key] = value
        elif key == "STARTCHAR":
            name = line[len("STARTCHAR"):].strip()
            code, bbx, rows = read_glyph(lines, name)
            if code < 0:
                continue  # glyphs without a code in this encoding have no place in the table
            if code >= GLYPHS:
                raise FontError(f"glyph {name} has code {code}, beyond one byte")
            if code in glyphs:
                raise FontError(f"code {code} appears twice")
            glyphs[code] = (name, bbx, rows)
    if box is None:
        raise FontError("the font has no FONTBOUNDINGBOX")
    return properties, comments, box, glyphs


def read_glyph(lines, name):
    code = None
    bbx = None
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "ENCODING":
            code = int(words[1])
        elif words[0] == "BBX":
            bbx = tuple(int(v) for v in words[1:5])
        elif words[0] == "BITMAP":
            if code is None or bbx is None:
                raise FontError(f"glyph {name} lacks ENCODING or BBX before its bitmap")
            rows = []
            for row in lines:
                if row.strip() == "ENDCHAR":
                    return code, bbx, rows
                rows.append(row.strip())
    raise FontError(f"glyph {name} ends without ENDCHAR")


def place_glyph(name, box, bbx, rows):
    """The glyph's ten row bytes in the cell, leftmost pixel bit 5."""
    box_w, box_h, box_x, box_y = box
    if (box_w, box_h) != (CELL_WIDTH, CELL_HEIGHT):
        raise FontError(f"the font's box is {box_w} x {box_h}, not {CELL_WIDTH} x {CELL_HEIGHT}")
    w, h, x_off, y_off = bbx
    if len(rows) != h:
        raise FontError(f"glyph {name} has {len(rows)} bitmap rows, BBX says {h}")
    # The cell's top row lies box_y + box_h above the baseline, the glyph's top y_off + h.
    top = (box_y + box_h) - (y_off + h)
    left = x_off - box_x
    cell = [0] * CELL_HEIGHT
    for r, hex_row in enumerate(rows):
        bits = int(hex_row, 16) if hex_row else 0
        row_bits = len(hex_row) * 4
        if row_bits < w:
            raise FontError(f"glyph {name} has a bitmap row narrower than its BBX")
        for c in range(w):
            if not bits & (1 << (row_bits - 1 - c)):
                continue
            x, y = left + c, top + r
            if not (0 <= x < CELL_WIDTH and 0 <= y < CELL_HEIGHT):
                raise FontError(f"glyph {name} reaches outside the cell at ({x}, {y})")
            cell[y] |= 1 << (CELL_WIDTH - 1 - x)
    return cell


def render_table(properties, comments, box, glyphs):
    notices = []
    if "COPYRIGHT" in properties:
        notices.append(properties["COPYRIGHT"])
    if "NOTICE" in properties:
        notices.append(properties["NOTICE"])
    notices.extend(c for c in comments if c)
    if not any("public domain" in n.lower() for n in notices):
        raise FontError("the font states no public-domain notice; its glyphs cannot be copied")

    out = []
    out.append("// The 6 x 10 glyph table, generated by tools/make_font_table.py; do not edit by hand.")
    out.append(f"// Source font: {properties.get('FONT', 'misc-fixed 6x10')}")
    out.append("// (the misc-fixed 6x10 font, as Debian ships it in xfonts-base).")
    out.append("// The font's own notice:")
    for notice in notices:
        out.append(f"//   {notice}")
    out.append("// Codes the font does not hold are blank.")
    out.append('#include "display/font_6x10.h"')
    out.append("")
    out.append("// clang-format off")
    out.append("const uint8_t FONT_6X10[256 * FONT_6X10_HEIGHT] = {")
    for code in range(GLYPHS):
        if code in glyphs:
            name, bbx, rows = glyphs[code]
            cell = place_glyph(name, box, bbx, rows)
        else:
            name, cell = "(none)", [0] * CELL_HEIGHT
        values = ", ".join(f"0x{b:02X}" for b in cell)
        out.append(f"    {values},  // {code} {name}")
    out.append("};")
    out.append("// clang-format on")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Generate the game's 6 x 10 glyph table.")
    parser.add_argument("bdf", nargs="?", help="a BDF font (default: pcf2bdf of " + DEFAULT_FONT + ")")
    parser.add_argument("--output", default=DEFAULT_OUTPUT, help="the table's source file")
    parser.add_argument("--check", action="store_true",
                        help="compare with the existing file instead of writing it")
    args = parser.parse_args()
    try:
        table = render_table(*parse_bdf(read_bdf_text(args.bdf)))
    except (FontError, ValueError, OSError) as e:
        print(f"make_font_table: {e}", file=sys.stderr)
        return 2
    if args.check:
        try:
            with open(args.output, encoding="utf-8") as f:
                current = f.read()
        except OSError as e:
            print(f"make_font_table: {e}", file=sys.stderr)
            return 1
        if current != table:
            print(f"make_font_table: {args.output} differs from the font; regenerate it",
                  file=sys.stderr)
            return 1
        return 0
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
