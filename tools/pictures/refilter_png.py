#!/usr/bin/env python3
"""Re-encodes 8-bit RGB PNGs so that they are cheap to decode on the console, with the very same
pixels: every row unfiltered (PNG's filter None) and the whole compressed at zlib's best. Undoing
the filters an encoder picks by itself (Sub, Up, Average, Paeth) is a loop over every byte of
every row, which cost the console's decoder half its time on the splash (6.9 M instructions
against 3.3 M), while the game's pictures, flat colours and gentle shades, compress as well
unfiltered. Other PNGs are left as they are. The pixels of the new file are checked against the
old before it replaces it.
  tools/pictures/refilter_png.py FILE.png...
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        length = struct.unpack(">I", data[at:at + 4])[0]
        kind = data[at + 4:at + 8]
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfiltered_rows(raw, width, height, bpp):
    stride = width * bpp
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = previous[x]
            c = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                line[x] = (line[x] + paeth(a, b, c)) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def unfiltered(rows):
    return b"".join(b"\x00" + line for line in rows)


def refilter(path):
    data = open(path, "rb").read()
    if not data.startswith(SIGNATURE):
        return f"{path}: not a PNG, left alone"
    parts = list(chunks(data))
    header = parts[0][1]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour != 2 or interlace != 0:
        return f"{path}: not 8-bit RGB, left alone"
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    rows = unfiltered_rows(raw, width, height, 3)
    packed = zlib.compress(unfiltered(rows), 9)
    if unfiltered_rows(zlib.decompress(packed), width, height, 3) != rows:
        sys.exit(f"{path}: the re-encoded pixels differ")
    out = SIGNATURE + chunk(b"IHDR", header)
    # The ancillary chunks stay, before the pixels as they were.
    for kind, body in parts[1:]:
        if kind not in (b"IDAT", b"IEND"):
            out += chunk(kind, body)
    out += chunk(b"IDAT", packed) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(out)
    return f"{path}: {len(data)} -> {len(out)} bytes, the same pixels"


if __name__ == "__main__":
    for name in sys.argv[1:]:
        print(refilter(name))
