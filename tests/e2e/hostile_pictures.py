#!/usr/bin/env python3
"""Writes pictures that SDL_image would decode whatever the file is called, each a small file of
a huge picture, with nothing but struct.

  hostile_pictures.py jpeg W H OUT   a grey baseline JPEG: every 8 x 8 block two bits
  hostile_pictures.py gif W H OUT    a white GIF89a, its LZW codes as long as they get
  hostile_pictures.py bmp W H OUT    a 24-bit BMP (as large as its pixels: for small pictures)
"""

import struct
import sys


def jpeg(width, height):
    """One grey component; both Huffman tables hold one one-bit code (DC: no difference, AC: end
    of block), so each block costs two zero bits and the file is W * H / 256 bytes."""
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body

    quantisation = segment(0xDB, b"\x00" + b"\x01" * 64)
    frame = segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + b"\x01\x11\x00")
    one_code = b"\x01" + b"\x00" * 15 + b"\x00"
    tables = segment(0xC4, b"\x00" + one_code) + segment(0xC4, b"\x10" + one_code)
    scan = segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    return (b"\xff\xd8" + quantisation + frame + tables + scan + b"\x00" * ((2 * blocks + 7) // 8)
            + b"\xff\xd9")


def gif(width, height):
    """LZW over pixels that are all colour 0: the k-th code after a clear stands for k pixels, so
    the codes can be written without running the compressor over every pixel."""
    min_size, clear, end = 2, 4, 5
    bits, nbits, out = 0, 0, bytearray()

    def put(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    left = width * height
    size = min_size + 1
    put(clear, size)
    next_code, length = end + 1, 1
    while left > 0:
        take = min(length, left)
        # A string of `take` zeros: colour 0 alone, or the table's entry made for that length.
        put(0 if take == 1 else end + take - 1, size)
        left -= take
        if left == 0:
            break
        if next_code < 4096:
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
            length = take + 1
        else:
            put(clear, size)
            size, next_code, length = min_size + 1, end + 1, 1
    put(end, size)
    if nbits:
        out.append(bits & 0xFF)
    data = bytearray()
    for at in range(0, len(out), 255):
        piece = out[at:at + 255]
        data += bytes([len(piece)]) + piece
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\xff" * 3 + b"\x00" * 3
            + b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + bytes([min_size])
            + bytes(data) + b"\x00\x3b")


def bmp(width, height):
    row = (width * 3 + 3) // 4 * 4
    pixels = (b"\x32\x64\xc8" * width).ljust(row, b"\x00") * height
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 54) + header + pixels


def main(argv):
    if len(argv) != 5 or argv[1] not in ("jpeg", "gif", "bmp"):
        print(__doc__, file=sys.stderr)
        return 2
    maker = {"jpeg": jpeg, "gif": gif, "bmp": bmp}[argv[1]]
    with open(argv[4], "wb") as f:
        f.write(maker(int(argv[2]), int(argv[3])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
