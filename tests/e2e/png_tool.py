#!/usr/bin/env python3
"""Reads and writes the PNG files of the end-to-end tests with nothing but zlib and struct.

The game writes 8-bit RGB screenshots through libpng, which picks a filter per row, so every one
of the five filter types has to decode. The window grabber writes its captures with write_png.

As a command:
  png_tool.py size FILE                        -> "W H"
  png_tool.py pixel FILE X Y                   -> "R G B"
  png_tool.py digest FILE X Y W H              -> a hash of the region's pixels
  png_tool.py count FILE X Y W H R G B         -> how many pixels of the region have that colour
  png_tool.py check FILE                       -> exit 0 when FILE is a whole, readable PNG
  png_tool.py selftest                         -> round trip through every filter type
Regions are clipped to the picture.
"""

import hashlib
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # colour type -> samples per pixel


class PngError(Exception):
    pass


class Picture:
    """An RGB picture: rows of width * 3 bytes; alpha rows of width bytes when the file has them."""

    def __init__(self, width, height, rows, alpha=None):
        self.width = width
        self.height = height
        self.rows = rows
        self.alpha = alpha

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def region(self, x, y, w, h):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        return [bytes(self.rows[r][3 * x0:3 * x1]) for r in range(y0, y1)]

    def count(self, x, y, w, h, colour):
        wanted = bytes(colour)
        total = 0
        for row in self.region(x, y, w, h):
            total += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == wanted)
        return total

    def digest(self, x, y, w, h):
        sha = hashlib.sha1()
        for row in self.region(x, y, w, h):
            sha.update(row)
        return sha.hexdigest()


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(kind, line, previous, bpp):
    out = bytearray(line)
    n = len(out)
    if kind == 0:
        return out
    if kind == 1:
        for i in range(bpp, n):
            out[i] = (out[i] + out[i - bpp]) & 0xFF
    elif kind == 2:
        for i in range(n):
            out[i] = (out[i] + previous[i]) & 0xFF
    elif kind == 3:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + previous[i]) >> 1)) & 0xFF
    elif kind == 4:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            up_left = previous[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + paeth(left, previous[i], up_left)) & 0xFF
    else:
        raise PngError("unknown filter type %d" % kind)
    return out


def read_png(path):
    """Decodes an 8-bit, non-interlaced PNG (grey, RGB, with or without alpha) to RGB rows."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != SIGNATURE:
        raise PngError("not a PNG file")
    pos, header, idat, ended = 8, None, [], False
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4:
            raise PngError("truncated chunk")
        if struct.unpack(">I", crc)[0] != zlib.crc32(kind + body) & 0xFFFFFFFF:
            raise PngError("bad CRC in chunk %r" % kind)
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            ended = True
            break
    if header is None or not ended:
        raise PngError("missing IHDR or IEND")
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in CHANNELS or interlace != 0:
        raise PngError("unsupported PNG: depth %d, colour type %d, interlace %d"
                       % (depth, colour_type, interlace))
    bpp = CHANNELS[colour_type]
    stride = width * bpp
    raw = zlib.decompress(b"".join(idat))
    if len(raw) != height * (stride + 1):
        raise PngError("image data has %d bytes, expected %d" % (len(raw), height * (stride + 1)))
    rows, alpha, previous = [], [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        previous = line
        rows.append(bytes(to_rgb(line, colour_type, width)))
        if colour_type in (4, 6):
            alpha.append(bytes(line[bpp - 1::bpp]))
    return Picture(width, height, rows, alpha if colour_type in (4, 6) else None)


def to_rgb(line, colour_type, width):
    if colour_type == 2:
        return line
    out = bytearray(3 * width)
    step = CHANNELS[colour_type]
    for x in range(width):
        if colour_type in (0, 4):
            g = line[step * x]
            out[3 * x:3 * x + 3] = bytes((g, g, g))
        else:
            out[3 * x:3 * x + 3] = line[step * x:step * x + 3]
    return out


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body
            + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def write_png(path, width, height, rows, filters=None):
    """Writes RGB rows; filters, when given, names each row's filter type (for the self-test)."""
    out = bytearray()
    previous = bytearray(3 * width)
    for y, row in enumerate(rows):
        kind = filters[y % len(filters)] if filters else 0
        out.append(kind)
        out += apply_filter(kind, bytearray(row), previous, 3)
        previous = bytearray(row)
    with open(path, "wb") as f:
        f.write(SIGNATURE)
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(out))))
        f.write(chunk(b"IEND", b""))


def apply_filter(kind, line, previous, bpp):
    if kind == 0:
        return line
    out = bytearray(len(line))
    for i in range(len(line)):
        left = line[i - bpp] if i >= bpp else 0
        up_left = previous[i - bpp] if i >= bpp else 0
        predictor = (0, left, previous[i], (left + previous[i]) >> 1,
                     paeth(left, previous[i], up_left))[kind]
        out[i] = (line[i] - predictor) & 0xFF
    return out


def selftest():
    import os
    import random
    import tempfile
    rng = random.Random(7)
    width, height = 37, 23
    rows = [bytes(rng.randrange(256) for _ in range(3 * width)) for _ in range(height)]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "t.png")
        for filters in ([0], [1], [2], [3], [4], [4, 3, 2, 1, 0]):
            write_png(path, width, height, rows, filters)
            picture = read_png(path)
            if picture.rows != rows:
                print("round trip failed with filters %s" % filters)
                return 1
        with open(path, "r+b") as f:
            f.truncate(os.path.getsize(path) - 6)
        try:
            read_png(path)
            print("a truncated file was read as whole")
            return 1
        except PngError:
            pass
    print("png_tool self-test passed")
    return 0


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    command, args = argv[1], argv[2:]
    if command == "selftest":
        return selftest()
    try:
        picture = read_png(args[0])
    except (OSError, PngError, zlib.error) as error:
        if command != "check":
            print("%s: %s" % (args[0], error), file=sys.stderr)
        return 1
    numbers = [int(a) for a in args[1:]]
    if command == "check":
        return 0
    if command == "size":
        print(picture.width, picture.height)
    elif command == "pixel":
        print(*picture.pixel(*numbers))
    elif command == "digest":
        print(picture.digest(*numbers))
    elif command == "count":
        print(picture.count(*numbers[:4], numbers[4:7]))
    else:
        print("unknown command %s" % command, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
