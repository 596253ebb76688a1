#!/usr/bin/env python3
"""What the end-to-end tests ask of the X server, through libX11 and ctypes alone.

  x11_tool.py grab WINDOW OUT.png [S,X,Y]
                                    the window's current pixels as an 8-bit RGB PNG; with S,X,Y
                                    only the game's 320 x 240 picture, enlarged S times with its
                                    corner at (X, Y), one window pixel for each game pixel
  x11_tool.py close WINDOW          asks the window to close, as a window manager's close button
                                    does (WM_PROTOCOLS / WM_DELETE_WINDOW)
  x11_tool.py hints WINDOW          what the window tells a window manager: "icon yes|no" (an
                                    icon picture in WM_HINTS) and "resizable yes|no" (no equal
                                    least and largest size in WM_NORMAL_HINTS)

Pixels are turned into 8 bits a channel as the game's own screenshots widen them: each channel
shifted to fill eight bits (5 or 6 bits up, the low bits left 0; 10 bits down). On a 16-bit
server the window holds the game's 5-6-5 pixels unchanged, so a grab equals the game's
screenshot of the same frame; the game writes deeper windows so that it does there too.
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


class XWMHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long), ("input", ctypes.c_int),
                ("initial_state", ctypes.c_int), ("icon_pixmap", ctypes.c_ulong),
                ("icon_window", ctypes.c_ulong), ("icon_x", ctypes.c_int),
                ("icon_y", ctypes.c_int), ("icon_mask", ctypes.c_ulong),
                ("window_group", ctypes.c_ulong)]


class XSizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + [(name, ctypes.c_int) for name in (
        "x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
        "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x",
        "max_aspect_y", "base_width", "base_height", "win_gravity")]


ICON_PIXMAP_HINT = 1 << 2
P_MIN_SIZE = 1 << 4
P_MAX_SIZE = 1 << 5
GAME_WIDTH, GAME_HEIGHT = 320, 240


class GrabError(Exception):
    pass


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
    xlib.XGetWMHints.restype = ctypes.POINTER(XWMHints)
    xlib.XGetWMHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XGetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(XSizeHints), ctypes.POINTER(ctypes.c_long)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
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


def parse_place(text):
    """ "S,X,Y" as a tuple of three numbers, or None for the whole window."""
    if not text:
        return None
    scale, x, y = (int(v) for v in text.split(","))
    return scale, x, y


def grab(xlib, display, window, place=None):
    """The window's pixels as a png_tool.Picture; with place (S, X, Y) the game's picture
    enlarged S times at (X, Y), sampled back to 320 x 240."""
    attributes = XWindowAttributes()
    if not xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        raise GrabError("no such window: %d" % window)
    step, left, top = place or (1, 0, 0)
    width, height = attributes.width, attributes.height
    if place:
        width, height = GAME_WIDTH * step, GAME_HEIGHT * step
        if left + width > attributes.width or top + height > attributes.height:
            raise GrabError("the window is %d x %d, too small for the picture at %s"
                            % (attributes.width, attributes.height, place))
    image_pointer = xlib.XGetImage(display, window, left, top, width, height, ALL_PLANES, ZPIXMAP)
    if not image_pointer:
        raise GrabError("XGetImage failed for window %d" % window)
    image = image_pointer.contents
    size = image.bytes_per_line * height
    data = ctypes.string_at(image.data, size)
    bytes_per_pixel = image.bits_per_pixel // 8
    if bytes_per_pixel not in (2, 4):
        raise GrabError("unsupported pixel size: %d bits" % image.bits_per_pixel)
    order = "little" if image.byte_order == 0 else "big"
    channels = [channel(m) for m in (image.red_mask, image.green_mask, image.blue_mask)]
    # Each channel to 8 bits by shifting: 5 or 6 bits up, 10 bits (a 30-bit screen) down.
    def widen(value):
        return bytes(((((value >> shift) & ((1 << bits) - 1)) << 8) >> bits) & 0xFF
                     for shift, bits in channels)

    # A 16-bit window has few enough pixel values for a table; a deeper one is widened per pixel.
    table = [widen(v) for v in range(1 << 16)] if bytes_per_pixel == 2 else None
    rows = []
    pixel_step = bytes_per_pixel * step
    for y in range(0, height, step):
        line = data[y * image.bytes_per_line:y * image.bytes_per_line + width * bytes_per_pixel]
        values = [int.from_bytes(line[i:i + bytes_per_pixel], order)
                  for i in range(0, width * bytes_per_pixel, pixel_step)]
        rows.append(b"".join(table[v] for v in values) if table else
                    b"".join(widen(v) for v in values))
    return png_tool.Picture(width // step, height // step, rows)


def hints(xlib, display, window):
    """The lines of "x11_tool.py hints"."""
    wm_hints = xlib.XGetWMHints(display, window)
    icon = bool(wm_hints) and bool(wm_hints.contents.flags & ICON_PIXMAP_HINT) and \
        wm_hints.contents.icon_pixmap != 0
    if wm_hints:
        xlib.XFree(wm_hints)
    size = XSizeHints()
    supplied = ctypes.c_long()
    fixed = False
    if xlib.XGetWMNormalHints(display, window, ctypes.byref(size), ctypes.byref(supplied)):
        both = P_MIN_SIZE | P_MAX_SIZE
        fixed = (size.flags & both) == both and size.min_width == size.max_width and \
            size.min_height == size.max_height
    return "icon %s\nresizable %s" % ("yes" if icon else "no", "no" if fixed else "yes")


def grab_to_file(window, out_path, place=None):
    """Grabs the window into out_path and returns the picture."""
    xlib = load_xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        raise SystemExit("cannot open the X display")
    try:
        picture = grab(xlib, display, window, place)
    finally:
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
    commands = {"grab": (4, 5), "close": (3, 3), "hints": (3, 3)}
    if len(argv) < 3 or argv[1] not in commands or \
            not commands[argv[1]][0] <= len(argv) <= commands[argv[1]][1]:
        print(__doc__, file=sys.stderr)
        return 2
    xlib = load_xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        print("cannot open the X display", file=sys.stderr)
        return 1
    window = int(argv[2], 0)
    try:
        if argv[1] == "grab":
            picture = grab(xlib, display, window, parse_place(argv[4] if len(argv) > 4 else ""))
            png_tool.write_png(argv[3], picture.width, picture.height, picture.rows)
        elif argv[1] == "hints":
            print(hints(xlib, display, window))
        else:
            close(xlib, display, window)
    except GrabError as error:
        print(error, file=sys.stderr)
        return 1
    finally:
        xlib.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
