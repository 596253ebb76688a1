#!/usr/bin/env python3
"""Two things the end-to-end tests ask of the X server, through libX11 and ctypes alone.

  x11_tool.py grab WINDOW OUT.png   the window's current pixels as an 8-bit RGB PNG
  x11_tool.py close WINDOW          asks the window to close, as a window manager's close button
                                    does (WM_PROTOCOLS / WM_DELETE_WINDOW)

Pixels are widened as the game's own screenshots widen them: each channel shifted left to fill
eight bits, the low bits left 0. On a 16-bit server the window holds the game's 5-6-5 pixels
unchanged, so a grab equals the game's screenshot of the same frame.
"""

import ctypes
import ctypes.util
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_tool  # noqa: E402

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as they are read here.
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("pad", ctypes.c_byte * 256)]


def load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                          ctypes.POINTER(XWindowAttributes)]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def channel(mask):
    """Shift and width of a colour mask."""
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    width = 0
    while mask & 1:
        mask >>= 1
        width += 1
    return shift, width


def grab(xlib, display, window):
    """The window's pixels as a png_tool.Picture."""
    attributes = XWindowAttributes()
    if not xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        raise SystemExit("no such window: %d" % window)
    width, height = attributes.width, attributes.height
    image_pointer = xlib.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, ZPIXMAP)
    if not image_pointer:
        raise SystemExit("XGetImage failed for window %d" % window)
    image = image_pointer.contents
    size = image.bytes_per_line * height
    data = ctypes.string_at(image.data, size)
    step = image.bits_per_pixel // 8
    if step not in (2, 4):
        raise SystemExit("unsupported pixel size: %d bits" % image.bits_per_pixel)
    order = "little" if image.byte_order == 0 else "big"
    channels = [channel(m) for m in (image.red_mask, image.green_mask, image.blue_mask)]
    def widen(value):
        return bytes((((value >> shift) & ((1 << bits) - 1)) << (8 - bits)) & 0xFF
                     for shift, bits in channels)

    # A 16-bit window has few enough pixel values for a table; a deeper one is widened per pixel.
    table = [widen(v) for v in range(1 << 16)] if step == 2 else None
    rows = []
    for y in range(height):
        line = data[y * image.bytes_per_line:y * image.bytes_per_line + width * step]
        values = [int.from_bytes(line[i:i + step], order) for i in range(0, width * step, step)]
        rows.append(b"".join(table[v] for v in values) if table else
                    b"".join(widen(v) for v in values))
    return png_tool.Picture(width, height, rows)


def grab_to_file(window, out_path):
    """Grabs the window into out_path and returns the picture."""
    xlib = load_xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        raise SystemExit("cannot open the X display")
    picture = grab(xlib, display, window)
    xlib.XCloseDisplay(display)
    png_tool.write_png(out_path, picture.width, picture.height, picture.rows)
    return picture


def close(xlib, display, window):
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    xlib.XSendEvent(display, window, 0, NO_EVENT_MASK, ctypes.byref(event))
    xlib.XFlush(display)


def main(argv):
    if len(argv) < 3 or argv[1] not in ("grab", "close") or (argv[1] == "grab") != (len(argv) == 4):
        print(__doc__, file=sys.stderr)
        return 2
    xlib = load_xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        print("cannot open the X display", file=sys.stderr)
        return 1
    window = int(argv[2], 0)
    if argv[1] == "grab":
        picture = grab(xlib, display, window)
        png_tool.write_png(argv[3], picture.width, picture.height, picture.rows)
    else:
        close(xlib, display, window)
    xlib.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
