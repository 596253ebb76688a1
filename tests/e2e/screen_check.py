#!/usr/bin/env python3
"""Checks a picture of the game's screen (its own screenshot or a grab of its window).

  screen_check.py FILE menu --selected I [--message confirm|saved|refused|none]
  screen_check.py FILE board [--mode TEXT] [--rules TEXT] [--side South|North]
                             [--line2 none|cpu|over] [--result TEXT] [--extra TEXT]
                             [--refusal TEXT]
                             [--pits "T0 .. T5/B0 .. B5" --stones FOLDER] [--cursors S,N]
                             [--looks FILE] [--notice saved|failed|none|resumed]
  screen_check.py FILE help --top T --lines N
  screen_check.py FILE help --missing
  screen_check.py FILE fatal --chars N
  screen_check.py FILE notice --notice saved|failed|none|resumed
  add --until SECONDS (with --window) to grab again and again, in this one process, until the
  check passes: for what shows only for a moment
  add --quiet to say nothing on a refusal (for polling), and --window W to grab the game's
  window into FILE first; --place S,X,Y when the window shows the picture enlarged S times with
  its corner at (X, Y)

Colours are compared as the game writes them: 5-6-5 pixels widened by shifting, so full
intensity reads 248 for red and blue and 252 for green.

Texts are recognised by colour and by length: a row's text ends at its rightmost pixel of that
colour, which fixes the number of 6-pixel glyph cells it takes.

The board's status rows: the mode (yellow) at y 2, the rules and level (grey) at y 12, "CPU
Thinking" (white) or "GAME OVER !" (yellow) at y 22, whose turn it is at y 32 (cyan for South,
white for North; nothing once the game is over); the score at y 180, an extra turn (orange) at
y 190, the notice row at y 200. The row of the side to move is outlined in its colour, on the
frame and just outside it; once the game is over the frame is black all round and the end panel
stands over the pits, its result (yellow) on its first line.

Pits are checked by look: cells of equal counts must look identical and cells of different
counts must differ. Every pit is drawn as the empty-pit picture with the mark of its tens and its
stones over it, and the board picture shows through where the empty pit is transparent; so a cell
is compared only where the empty-pit picture (--stones FOLDER/stone00-50x50.png) is opaque. With --looks the
look of every count and of the cursor arrows is remembered across pictures in a JSON file, so an
emptied pit must look like any pit seen empty before.
"""

import argparse
import hashlib
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_tool  # noqa: E402

BLACK = (0, 0, 0)
WHITE = (248, 252, 248)
YELLOW = (248, 252, 0)
SOUTH_CYAN = (0, 240, 240)
MENU_CYAN = (0, 252, 248)
RED = (248, 0, 0)
GREY = (176, 176, 176)
ORANGE = (248, 160, 0)
LIGHT_RED = (248, 64, 64)

MENU_ROWS = [15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 135, 145, 155, 165, 185]
MENU_LABEL_CHARS = [18, 18, 18, 18, 18, 18, 18, 4, 8, 9, 5, 8, 11, 12, 11, 4]
MESSAGE_X, MESSAGE_Y = 140, 100
# The exit question, in its box right of the short labels: its yes button's words (the desktop
# build's) and the line under them.
EXIT_QUESTION = "Exit? x or click here: yes"
EXIT_TEXT_X, EXIT_TEXT_Y, EXIT_NO_Y = 144, 96, 117
MENU_GREY = (192, 192, 192)
NOTICE_X, NOTICE_Y = 10, 200  # a screenshot's result or a refusal, under the score line
MODE_LABELS = ("Human vs CPU", "Human vs Human", "CPU vs CPU")
STATUS_X = 10
MODE_Y, RULES_Y, STATE_Y, TURN_Y = 2, 12, 22, 32
SCORE_Y, EXTRA_Y = 180, 190
# "South to play", "North to play"; against the computer "You to play (South)" and
# "Computer to play (North)"
SOUTH_TURN_CHARS = (13, 19)
NORTH_TURN_CHARS = (13, 24)
END_PANEL = (34, 78, 252, 56)  # x, y, width, height of its frame
END_TEXT_X, END_TEXT_Y = 42, 85

PIT = 50
BOARD_LEFT = 10
ROW_TOPS = (56, 106)  # North's row, South's row
GLYPH_W, GLYPH_H = 6, 10
LINE_CHARS = 53
STATUS_CHARS = 35  # wider than any status text, short of the pictures' own lettering


class Refusal(Exception):
    pass


def text_length(picture, x, y, colour, max_chars=LINE_CHARS):
    """Glyph cells taken by the text of that colour starting at (x, y); 0 when there is none."""
    right = -1
    width = min(max_chars * GLYPH_W, picture.width - x)
    wanted = bytes(colour)
    for row in picture.region(x, y, width, GLYPH_H):
        for i in range(len(row) // 3 - 1, right, -1):
            if row[3 * i:3 * i + 3] == wanted:
                right = i
                break
    return 0 if right < 0 else right // GLYPH_W + 1


def expect_text(picture, x, y, colour, chars, what):
    found = text_length(picture, x, y, colour, STATUS_CHARS)
    if found != chars:
        raise Refusal("%s: expected %d glyphs in %s at (%d, %d), found %d"
                      % (what, chars, colour, x, y, found))


def check_menu(picture, args):
    for index, (y, chars) in enumerate(zip(MENU_ROWS, MENU_LABEL_CHARS)):
        cyan = picture.count(10, y, chars * GLYPH_W, GLYPH_H, MENU_CYAN)
        if index == args.selected and cyan < 10:
            raise Refusal("menu item %d is not shown selected" % index)
        if index != args.selected and cyan:
            raise Refusal("menu item %d is shown selected, expected only %d"
                          % (index, args.selected))
    red = picture.count(MESSAGE_X, MESSAGE_Y, 20 * GLYPH_W, GLYPH_H, RED)
    yellow = picture.count(MESSAGE_X, MESSAGE_Y, 20 * GLYPH_W, GLYPH_H, YELLOW)
    if args.message == "confirm" and (
            # Short of the button's red frame, on the right.
            text_length(picture, EXIT_TEXT_X, EXIT_TEXT_Y, RED, len(EXIT_QUESTION) + 1) !=
            len(EXIT_QUESTION) or
            text_length(picture, EXIT_TEXT_X, EXIT_NO_Y, MENU_GREY) != len("anything else: no")):
        raise Refusal('no "%s" in the menu' % EXIT_QUESTION)
    if args.message == "saved" and text_length(picture, MESSAGE_X, MESSAGE_Y, YELLOW) != 12:
        raise Refusal('no "File saved !" in the menu')
    if args.message == "refused" and text_length(picture, MESSAGE_X, MESSAGE_Y, RED) != 17:
        raise Refusal('no "Can\'t save file !" in the menu')
    if args.message == "none" and (red or yellow):
        raise Refusal("a message shows in the menu")


def arrow_columns():
    return [(19 + PIT * c, 30 + PIT * c) for c in range(6)]


def check_frame(picture, cursors, lit):
    """The black outline x 10..310, y 55..156, where no cursor arrow lies over it; with `lit`
    (0 South, 1 North) that side's row outlined in its colour instead, on the frame and one pixel
    outside it, and along the line between the rows."""
    def covered(x, column):
        if column is None:
            return any(a <= x <= b for a, b in arrow_columns())
        a, b = arrow_columns()[column]
        return a <= x <= b
    north_col = cursors[1] if cursors else None
    south_col = cursors[0] if cursors else None
    colour = {None: BLACK, 0: SOUTH_CYAN, 1: WHITE}[lit]
    top = BLACK if lit != 1 else colour
    bottom = BLACK if lit != 0 else colour
    for x in range(10, 311):
        if not covered(x, north_col) and picture.pixel(x, 55) != top:
            raise Refusal("frame top edge not %s at x %d" % (top, x))
        if not covered(x, south_col) and picture.pixel(x, 156) != bottom:
            raise Refusal("frame bottom edge not %s at x %d" % (bottom, x))
    for y in range(55, 157):
        row_lit = (lit == 1 and y <= 105) or (lit == 0 and y >= 106)
        want = colour if row_lit else BLACK
        for x in (10, 310):
            if picture.pixel(x, y) != want:
                raise Refusal("frame side not %s at (%d, %d)" % (want, x, y))
    if lit is not None:
        inner = 105 if lit == 1 else 106
        outer = 54 if lit == 1 else 157
        column = cursors[lit] if cursors else None
        for x in range(11, 310):
            if picture.pixel(x, inner) != colour:
                raise Refusal("the lit row's inner edge is not %s at x %d" % (colour, x))
            if not covered(x, column) and picture.pixel(x, outer) != colour:
                raise Refusal("the lit row's outer edge is not %s at x %d" % (colour, x))


def parse_pits(text):
    rows = [r.split() for r in text.split("/")]
    if len(rows) != 2 or any(len(r) != 6 for r in rows):
        raise SystemExit("--pits wants six counts, a slash, six counts")
    return [[int(n) for n in r] for r in rows]


def opaque_mask(stones_folder):
    empty = png_tool.read_png(os.path.join(stones_folder, "stone00-50x50.png"))
    if empty.alpha is None:
        return [[True] * PIT for _ in range(PIT)]
    mask = [[a == 255 for a in empty.alpha[y][:PIT]] for y in range(PIT)]
    if sum(map(sum, mask)) < PIT * PIT // 4:
        raise SystemExit("the empty-pit picture is mostly transparent; pits cannot be compared")
    return mask


def cell_digest(picture, row, column, mask):
    sha = hashlib.sha1()
    for dy, line in enumerate(picture.region(BOARD_LEFT + PIT * column, ROW_TOPS[row], PIT, PIT)):
        sha.update(bytes(b for dx in range(PIT) if mask[dy][dx] for b in line[3 * dx:3 * dx + 3]))
    return sha.hexdigest()


def check_pits(picture, rows, looks, mask):
    for row in range(2):
        for column in range(6):
            count = rows[row][column]
            digest = cell_digest(picture, row, column, mask)
            name = "%s column %d (%d seeds)" % (("North", "South")[row], column, count)
            key = "pit:%d" % count
            if key in looks and looks[key] != digest:
                raise Refusal("%s does not look like the %d-seed pits seen before" % (name, count))
            for other, other_digest in looks.items():
                if other.startswith("pit:") and other != key and other_digest == digest:
                    raise Refusal("%s looks like a pit of %s seeds" % (name, other[4:]))
            looks[key] = digest


def check_arrows(picture, cursors, looks):
    # The ten rows of each arrow away from the frame: the two next to it are lit with the row of
    # the side to move, which check_frame reads.
    for side, (name, y) in enumerate((("south", 158), ("north", 44))):
        for column in range(6):
            a, _ = arrow_columns()[column]
            digest = picture.digest(a, y, 12, 10)
            here = cursors[side] == column
            key = "%s-%s:%d" % (name, "arrow" if here else "free", column)
            other = "%s-%s:%d" % (name, "free" if here else "arrow", column)
            if key in looks and looks[key] != digest:
                raise Refusal("%s cursor area at column %d is not as seen before" % (name, column))
            if other in looks and looks[other] == digest:
                raise Refusal("%s cursor arrow %s at column %d"
                              % (name, "missing" if here else "wrongly shown", column))
            looks[key] = digest


def check_board(picture, args):
    cursors = [int(c) for c in args.cursors.split(",")] if args.cursors else None
    if args.mode:
        expect_text(picture, STATUS_X, MODE_Y, YELLOW, len(args.mode), "game mode label")
    elif text_length(picture, STATUS_X, MODE_Y, YELLOW, STATUS_CHARS) not in [len(m) for m in MODE_LABELS]:
        raise Refusal("no game mode label")
    rules = text_length(picture, STATUS_X, RULES_Y, GREY, STATUS_CHARS)
    if args.rules:
        expect_text(picture, STATUS_X, RULES_Y, GREY, len(args.rules), "rules and level")
    elif rules < len("Awari - level 1"):
        raise Refusal("no rules and level line (%d grey glyphs)" % rules)
    line2 = (text_length(picture, STATUS_X, STATE_Y, WHITE, STATUS_CHARS),
             text_length(picture, STATUS_X, STATE_Y, YELLOW, STATUS_CHARS))
    wanted = {"none": (0, 0), "cpu": (12, 0), "over": (0, 11)}
    if args.line2 and line2 != wanted[args.line2]:
        raise Refusal("second status line is not %s (white %d, yellow %d glyphs)"
                      % (args.line2, line2[0], line2[1]))
    over = line2 == wanted["over"]
    south = text_length(picture, STATUS_X, TURN_Y, SOUTH_CYAN, STATUS_CHARS)
    north = text_length(picture, STATUS_X, TURN_Y, WHITE, STATUS_CHARS)
    lit = None
    if over:
        if south or north:
            raise Refusal("a turn line shows after the end (South %d, North %d glyphs)"
                          % (south, north))
        if args.side:
            raise Refusal("the game is over: nobody is to play")
        check_end_panel(picture, args.result)
    else:
        if not ((south in SOUTH_TURN_CHARS and north == 0) or
                (north in NORTH_TURN_CHARS and south == 0)):
            raise Refusal("no single turn line (South %d, North %d glyphs)" % (south, north))
        if args.side == "South" and south == 0:
            raise Refusal('South to play expected')
        if args.side == "North" and north == 0:
            raise Refusal('North to play expected')
        if args.result:
            raise Refusal("no end of the game, no result")
        lit = 0 if south else 1
    check_frame(picture, cursors, lit)
    expect_text(picture, STATUS_X, SCORE_Y, WHITE, 17, "score line")
    if args.extra is not None:
        found = text_length(picture, STATUS_X, EXTRA_Y, ORANGE)
        if found != len(args.extra):
            raise Refusal('expected "%s" (%d orange glyphs) at y %d, found %d'
                          % (args.extra, len(args.extra), EXTRA_Y, found))
    if args.refusal is not None:
        found = text_length(picture, NOTICE_X, NOTICE_Y, LIGHT_RED)
        if found != len(args.refusal):
            raise Refusal('expected "%s" (%d light red glyphs) under the score, found %d'
                          % (args.refusal, len(args.refusal), found))
    if args.notice:
        check_notice(picture, args.notice)
    looks = {}
    if args.looks and os.path.exists(args.looks):
        with open(args.looks) as f:
            looks = json.load(f)
    if args.pits:
        if not args.stones:
            raise SystemExit("--pits needs --stones")
        check_pits(picture, parse_pits(args.pits), looks, opaque_mask(args.stones))
    if cursors:
        check_arrows(picture, cursors, looks)
    if args.looks:
        with open(args.looks, "w") as f:
            json.dump(looks, f, indent=1, sort_keys=True)


def check_end_panel(picture, result):
    """The end panel's yellow frame over the pits; with `result`, its first line."""
    x, y, w, h = END_PANEL
    for i in range(w):
        if picture.pixel(x + i, y) != YELLOW or picture.pixel(x + i, y + h - 1) != YELLOW:
            raise Refusal("no end panel frame at x %d" % (x + i))
    if result is not None:
        found = text_length(picture, END_TEXT_X, END_TEXT_Y, YELLOW, 40)
        if found != len(result):
            raise Refusal('the end panel does not say "%s" (%d yellow glyphs, found %d)'
                          % (result, len(result), found))


def check_notice(picture, notice):
    """"Saved scr/screenshot_N.png" in yellow, "Can't save screenshot !" in red, or neither;
    or "Game resumed" in yellow."""
    saved = text_length(picture, NOTICE_X, NOTICE_Y, YELLOW)
    failed = text_length(picture, NOTICE_X, NOTICE_Y, RED)
    if notice == "saved" and (saved < len("Saved scr/screenshot_0.png") or failed):
        raise Refusal("no \"Saved scr/screenshot_N.png\" under the score line")
    if notice == "failed" and (failed != len("Can't save screenshot !") or saved):
        raise Refusal("no \"Can't save screenshot !\" under the score line")
    if notice == "none" and (saved or failed):
        raise Refusal("a screenshot notice shows under the score line")
    if notice == "resumed" and (saved != len("Game resumed") or failed):
        raise Refusal("no \"Game resumed\" under the score line")


HELP_ROWS = 23  # text rows of a help page; the last row of the screen holds its number
HELP_X = 4  # the text's left margin


def check_help_number(picture, top, lines):
    """The page number "P/N" in white at the right of the last row."""
    pages = max(1, (lines + HELP_ROWS - 1) // HELP_ROWS)
    number = "%d/%d" % (min(top // HELP_ROWS + 1, pages), pages)
    x = HELP_X + 52 * GLYPH_W - len(number) * GLYPH_W
    found = text_length(picture, x, HELP_ROWS * GLYPH_H, WHITE, len(number))
    if found != len(number) or text_length(picture, HELP_X, HELP_ROWS * GLYPH_H, WHITE,
                                           48 - len(number)):
        raise Refusal('no page number "%s" at the bottom right' % number)


def check_help(picture, args):
    """The help text of the tests: line i (from 0) is i + 1 characters long; or, with --missing,
    "no help file found !" alone on the top row. Rows start four pixels in; the page number
    stands under them."""
    if args.missing:
        for row in range(HELP_ROWS):
            found = text_length(picture, HELP_X, GLYPH_H * row, MENU_CYAN)
            wanted = len("no help file found !") if row == 0 else 0
            if found != wanted:
                raise Refusal("help row %d: expected %d glyphs, found %d" % (row, wanted, found))
        check_help_number(picture, 0, 1)
        return
    for row in range(HELP_ROWS):
        line = args.top + row
        wanted = line + 1 if line < args.lines else 0
        found = text_length(picture, HELP_X, GLYPH_H * row, MENU_CYAN)
        if found != wanted:
            raise Refusal("help row %d: expected line %d (%d glyphs), found %d glyphs"
                          % (row, line, wanted, found))
    check_help_number(picture, args.top, args.lines)


def check_fatal(picture, args):
    """A fatal error: one line of white text at the left of row 100, the rest of the screen
    black."""
    found = text_length(picture, 0, 100, WHITE)
    if found != args.chars:
        raise Refusal("expected %d white glyphs on row 100, found %d" % (args.chars, found))
    ink = sum(1 for y in range(240) if not 100 <= y < 110
              for x in range(320) if picture.pixel(x, y) != BLACK)
    if ink:
        raise Refusal("%d pixels outside the error line are not black" % ink)


def check_notice_only(picture, args):
    check_notice(picture, args.notice)


def grab_until(window, seconds, check, place):
    """Grabs the window until check passes or the time is up; the last picture and refusal."""
    import time
    import x11_tool
    xlib = x11_tool.load_xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        raise SystemExit("cannot open the X display")
    deadline = time.monotonic() + seconds
    try:
        while True:
            try:
                picture = x11_tool.grab(xlib, display, window, place)
                check(picture)
                return picture, None
            except (Refusal, x11_tool.GrabError) as refusal:
                if time.monotonic() >= deadline:
                    if not isinstance(refusal, Refusal):
                        raise Refusal(str(refusal))
                    return picture, refusal
    finally:
        xlib.XCloseDisplay(display)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("kind", choices=("menu", "board", "help", "fatal", "notice"))
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--window", type=lambda v: int(v, 0))
    parser.add_argument("--selected", type=int)
    parser.add_argument("--message", choices=("confirm", "saved", "refused", "none"))
    parser.add_argument("--mode")
    parser.add_argument("--side", choices=("South", "North"))
    parser.add_argument("--line2", choices=("none", "cpu", "over"))
    parser.add_argument("--rules")
    parser.add_argument("--result")
    parser.add_argument("--extra")
    parser.add_argument("--refusal")
    parser.add_argument("--pits")
    parser.add_argument("--cursors")
    parser.add_argument("--looks")
    parser.add_argument("--stones")
    parser.add_argument("--notice", choices=("saved", "failed", "none", "resumed"))
    parser.add_argument("--top", type=int)
    parser.add_argument("--lines", type=int)
    parser.add_argument("--missing", action="store_true")
    parser.add_argument("--chars", type=int)
    parser.add_argument("--until", type=float)
    parser.add_argument("--place", default="")
    args = parser.parse_args(argv[1:])
    checks = {"menu": check_menu, "board": check_board, "help": check_help,
              "fatal": check_fatal, "notice": check_notice_only}

    def check(picture):
        if (picture.width, picture.height) != (320, 240):
            raise Refusal("picture is %d x %d, not 320 x 240" % (picture.width, picture.height))
        checks[args.kind](picture, args)

    try:
        if args.until is not None and args.window is not None:
            import x11_tool
            picture, refusal = grab_until(args.window, args.until, check,
                                          x11_tool.parse_place(args.place))
            png_tool.write_png(args.file, picture.width, picture.height, picture.rows)
            if refusal:
                raise refusal
            return 0
        if args.window is not None:
            import x11_tool
            try:
                picture = x11_tool.grab_to_file(args.window, args.file,
                                                x11_tool.parse_place(args.place))
            except x11_tool.GrabError as error:
                raise Refusal(str(error))
        else:
            picture = png_tool.read_png(args.file)
        check(picture)
    except (Refusal, png_tool.PngError, OSError) as refusal:
        if not args.quiet:
            print("%s: %s" % (args.file, refusal))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
