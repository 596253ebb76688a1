// Draws the game's run-time pictures with cairo and writes them into the data folder given on
// the command line: the board, the menu and help backgrounds, the splash, the empty pit, the
// stones of one to nine seeds, the marks of one to nine tens, the two cursor arrows and the
// desktop window's icon; given a second folder, the desktop menu's icons in the sizes of an icon
// theme (SIZExSIZE/apps/bantoro.png). Never linked into the game.
//
// The console shows everything on a 16-bit (5-6-5) screen, so the pictures avoid long, fine
// gradients over large areas (they band): large areas are flat or broken up by wood grain.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SCREEN_W = 320;
constexpr int SCREEN_H = 240;
constexpr int CELL = 50;
constexpr int BOARD_LEFT = 10;
constexpr int NORTH_TOP = 56;
constexpr int SOUTH_TOP = 106;

// The hollow of a pit: a round dip in the wood, centred in its 50 x 50 cell.
constexpr double HOLLOW_RADIUS = 22.5;
constexpr double STONE_RADIUS = 5.0;

std::string out_dir;

struct Rgb {
  double r, g, b;
};

Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void add_stop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

// A small fixed pseudo-random sequence, so every run draws the same grain.
uint32_t grain_seed = 12345;
double next_random() {
  grain_seed = grain_seed * 1103515245u + 12345u;
  return ((grain_seed >> 8) & 0xFFFF) / 65535.0;
}

void write_png(cairo_surface_t* surface, const std::string& name) {
  cairo_surface_flush(surface);
  // An absolute name (the icon theme's folders) stands as it is.
  const std::string path = name[0] == '/' ? name : out_dir + "/" + name;
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
  cairo_close_path(cr);
}

// ---- wood -------------------------------------------------------------------------------------

// Fills the current clip with wood: a flat base broken up by wavy grain lines, lighter and
// darker, which also hides the 16-bit steps of the gentle shading beneath them.
void paint_wood(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + h);
  add_stop(shade, 0.0, {base.r * 1.08, base.g * 1.08, base.b * 1.08});
  add_stop(shade, 1.0, {base.r * 0.86, base.g * 0.86, base.b * 0.86});
  cairo_set_source(cr, shade);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);

  for (double gy = y - 4; gy < y + h + 4; gy += 1.6 + 2.2 * next_random()) {
    const double phase = next_random() * 2 * PI;
    const double amplitude = 0.6 + 1.6 * next_random();
    const double wavelength = 70 + 90 * next_random();
    cairo_move_to(cr, x - 2, gy);
    for (double gx = x - 2; gx <= x + w + 2; gx += 4)
      cairo_line_to(cr, gx, gy + amplitude * std::sin(phase + 2 * PI * gx / wavelength));
    const bool dark = next_random() < 0.65;
    if (dark)
      cairo_set_source_rgba(cr, 0.22, 0.11, 0.03, 0.10 + 0.16 * next_random());
    else
      cairo_set_source_rgba(cr, 1.0, 0.86, 0.62, 0.05 + 0.08 * next_random());
    cairo_set_line_width(cr, 0.5 + 0.9 * next_random());
    cairo_stroke(cr);
  }
  // A few knots: darker ellipses with rings, rare enough to stay quiet.
  for (int i = 0; i < 3; ++i) {
    const double kx = x + w * (0.15 + 0.7 * next_random());
    const double ky = y + h * (0.2 + 0.6 * next_random());
    for (int ring = 3; ring >= 1; --ring) {
      cairo_save(cr);
      cairo_translate(cr, kx, ky);
      cairo_scale(cr, 3.2 * ring, 1.1 * ring);
      cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 0.25, 0.12, 0.04, 0.10);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  }
}

const Rgb WOOD = rgb(164, 104, 54);
const Rgb DARK_WOOD = rgb(126, 76, 38);

// ---- pits and stones --------------------------------------------------------------------------

// The empty hollow with its centre at (cx, cy): shadowed under the upper rim, lit at the lower
// one, with a thin light lip.
void draw_hollow(cairo_t* cr, double cx, double cy) {
  const double r = HOLLOW_RADIUS;
  // The lip around the dip, edged dark, so the hollow stands out of the dark wood of the field.
  cairo_arc(cr, cx, cy, r + 1.6, 0, 2 * PI);
  cairo_set_source_rgb(cr, 0.20, 0.10, 0.03);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r + 0.9, 0, 2 * PI);
  cairo_pattern_t* lip = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  add_stop(lip, 0.0, rgb(150, 96, 50));
  add_stop(lip, 1.0, rgb(240, 194, 134));
  cairo_set_source(cr, lip);
  cairo_fill(cr);
  cairo_pattern_destroy(lip);

  // The dip: dark under the top rim, warmer towards the bottom.
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_pattern_t* dip = cairo_pattern_create_radial(cx + 3, cy + 5, 2, cx, cy, r);
  add_stop(dip, 0.0, rgb(112, 68, 34));
  add_stop(dip, 0.75, rgb(84, 48, 22));
  add_stop(dip, 1.0, rgb(48, 26, 10));
  cairo_set_source(cr, dip);
  cairo_fill(cr);
  cairo_pattern_destroy(dip);

  // The inner shadow cast by the upper rim.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_clip(cr);
  cairo_arc(cr, cx + 2.5, cy + 3.5, r, 0, 2 * PI);
  cairo_arc_negative(cr, cx, cy, r + 8, 2 * PI, 0);
  cairo_set_source_rgba(cr, 0.08, 0.04, 0.01, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

// One round stone: a soft shadow, an ivory body shaded as a ball, and a highlight.
void draw_stone(cairo_t* cr, double x, double y) {
  const double r = STONE_RADIUS;
  cairo_arc(cr, x + 1.1, y + 1.5, r + 0.2, 0, 2 * PI);
  cairo_set_source_rgba(cr, 0.05, 0.02, 0.0, 0.55);
  cairo_fill(cr);

  cairo_arc(cr, x, y, r, 0, 2 * PI);
  cairo_pattern_t* body = cairo_pattern_create_radial(x - 1.6, y - 1.8, 0.5, x, y, r);
  add_stop(body, 0.0, rgb(255, 252, 240));
  add_stop(body, 0.45, rgb(232, 220, 194));
  add_stop(body, 1.0, rgb(150, 132, 104));
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_source_rgba(cr, 0.25, 0.18, 0.10, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);

  cairo_arc(cr, x - 1.8, y - 2.0, 1.1, 0, 2 * PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
}

// Where the stones of a pit lie, as offsets from the hollow's centre: dice-like figures for
// up to six, then rows that can be counted at a glance (3-1-3, 3-2-3, 3-3-3). A pit never shows
// more than nine stones: each ten is a mark on its rim instead (draw_tens).
struct Layout {
  int count;
  double xy[9][2];
};

const Layout LAYOUTS[10] = {
    {0, {}},
    {1, {{0, 0}}},
    {2, {{-6, -6}, {6, 6}}},
    {3, {{-8, -8}, {0, 0}, {8, 8}}},
    {4, {{-6.5, -6.5}, {6.5, -6.5}, {-6.5, 6.5}, {6.5, 6.5}}},
    {5, {{-8, -8}, {8, -8}, {0, 0}, {-8, 8}, {8, 8}}},
    {6, {{-6.5, -11}, {6.5, -11}, {-6.5, 0}, {6.5, 0}, {-6.5, 11}, {6.5, 11}}},
    {7, {{-11, -11}, {0, -11}, {11, -11}, {0, 0}, {-11, 11}, {0, 11}, {11, 11}}},
    {8, {{-11, -11}, {0, -11}, {11, -11}, {-5.5, 0}, {5.5, 0}, {-11, 11}, {0, 11}, {11, 11}}},
    {9, {{-11, -11}, {0, -11}, {11, -11}, {-11, 0}, {0, 0}, {11, 0}, {-11, 11}, {0, 11}, {11, 11}}},
};

void draw_stones(cairo_t* cr, double cx, double cy, int count) {
  const Layout& layout = LAYOUTS[count];
  for (int i = 0; i < layout.count; ++i) draw_stone(cr, cx + layout.xy[i][0], cy + layout.xy[i][1]);
}

void draw_pit_picture(cairo_t* cr, double cx, double cy, int count) {
  draw_hollow(cr, cx, cy);
  draw_stones(cr, cx, cy, count);
}

// The tens of a pit of ten or more seeds: one gold arc on the rim for every ten, the first at the
// top and the others following clockwise, like a gauge that fills as the pit grows. The arcs lie
// on the lip, outside every figure of stones, so the rest is drawn over them untouched; the gap
// of the last ninth, at the upper left, is where the count's digits stand.
constexpr double TENS_RADIUS = 22.6;
constexpr double TENS_WIDTH = 3.6;
constexpr double TENS_STEP = 36.0;  // degrees of rim a ten takes, its gap included
constexpr double TENS_GAP = 10.0;   // degrees between two arcs, so each ten can be counted

void draw_tens(cairo_t* cr, double cx, double cy, int tens) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int k = 0; k < tens; ++k) {
    // Cairo's angles start at three o'clock; the first arc is centred at twelve.
    const double first = (k * TENS_STEP - TENS_STEP / 2 + TENS_GAP / 2 - 90) * PI / 180;
    const double last = (k * TENS_STEP + TENS_STEP / 2 - TENS_GAP / 2 - 90) * PI / 180;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, TENS_RADIUS, first, last);
    // A dark edge keeps the gold apart from the light lip at the lower right.
    cairo_set_source_rgba(cr, 0.16, 0.08, 0.0, 0.85);
    cairo_set_line_width(cr, TENS_WIDTH + 1.0);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_radial(cx, cy, TENS_RADIUS - TENS_WIDTH / 2, cx,
                                                        cy, TENS_RADIUS + TENS_WIDTH / 2);
    add_stop(gold, 0.0, rgb(255, 226, 110));
    add_stop(gold, 1.0, rgb(232, 168, 24));
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, TENS_WIDTH);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
  }
}

// Each picture the game stacks in a pit's cell, on a clear ground: the empty pit, drawn first;
// over it the tens; over them the stones of the rest, 1 to 9.
void write_cell_picture(const char* name, int hollow, int tens, int stones) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CELL, CELL);
  cairo_t* cr = cairo_create(s);
  if (hollow) draw_hollow(cr, CELL / 2.0, CELL / 2.0);
  draw_tens(cr, CELL / 2.0, CELL / 2.0, tens);
  draw_stones(cr, CELL / 2.0, CELL / 2.0, stones);
  cairo_destroy(cr);
  write_png(s, name);
  cairo_surface_destroy(s);
}

void make_pit_pictures() {
  char name[64];
  write_cell_picture("images/stone00-50x50.png", 1, 0, 0);
  for (int n = 1; n <= 9; ++n) {
    std::snprintf(name, sizeof name, "images/stone%02d-50x50.png", n);
    write_cell_picture(name, 0, 0, n);
    std::snprintf(name, sizeof name, "images/tens%02d-50x50.png", n);
    write_cell_picture(name, 0, n, 0);
  }
}

// ---- arrows -----------------------------------------------------------------------------------

// The cursor arrows wear the colours of the status line: white for North, cyan for South,
// with a dark outline so they read on the wood and on the black frame alike.
void make_arrow(const char* name, bool points_down, Rgb fill) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 12, 12);
  cairo_t* cr = cairo_create(s);
  if (points_down) {
    cairo_move_to(cr, 0.8, 1.2);
    cairo_line_to(cr, 11.2, 1.2);
    cairo_line_to(cr, 6, 11.2);
  } else {
    cairo_move_to(cr, 0.8, 10.8);
    cairo_line_to(cr, 11.2, 10.8);
    cairo_line_to(cr, 6, 0.8);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0.05, 0.03, 0.02);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  set_colour(cr, fill);
  cairo_fill(cr);
  cairo_destroy(cr);
  write_png(s, name);
  cairo_surface_destroy(s);
}

// ---- text -------------------------------------------------------------------------------------

void text_at(cairo_t* cr, const char* text, double x, double y, double size, bool bold, bool serif,
             Rgb colour, double alpha = 1.0) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  set_colour(cr, colour, alpha);
  cairo_show_text(cr, text);
}

double text_width(cairo_t* cr, const char* text, double size, bool bold, bool serif) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  return e.x_advance;
}

// ---- full-screen pictures ---------------------------------------------------------------------

const Rgb NIGHT = rgb(22, 18, 16);

cairo_surface_t* new_screen() {
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, SCREEN_W, SCREEN_H);
}

// The wooden board with its two rows of hollows. The pit cells lie exactly where the game puts
// its pit pictures; the inset playing field matches the black frame the game draws around them.
void draw_wooden_board(cairo_t* cr, double x, double y, double w, double h, double field_x,
                       double field_y, double cell, bool hollows) {
  cairo_save(cr);
  rounded_rect(cr, x + 1.5, y + 2.5, w, h, 9);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_fill(cr);
  rounded_rect(cr, x, y, w, h, 9);
  cairo_clip(cr);
  paint_wood(cr, x, y, w, h, WOOD);
  cairo_restore(cr);

  // The bevel of the board's edge.
  rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 8.5);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // The playing field, sunk a little into the board.
  const double fw = 6 * cell;
  const double fh = 2 * cell;
  cairo_save(cr);
  cairo_rectangle(cr, field_x, field_y, fw, fh);
  cairo_clip(cr);
  paint_wood(cr, field_x, field_y, fw, fh, DARK_WOOD);
  // The seam between North's row and South's.
  cairo_move_to(cr, field_x, field_y + cell - 0.5);
  cairo_line_to(cr, field_x + fw, field_y + cell - 0.5);
  cairo_set_source_rgba(cr, 0.12, 0.06, 0.02, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, field_x, field_y + cell + 0.5);
  cairo_line_to(cr, field_x + fw, field_y + cell + 0.5);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.18);
  cairo_stroke(cr);
  cairo_restore(cr);

  if (!hollows) return;
  const double scale = cell / CELL;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      cairo_save(cr);
      cairo_translate(cr, field_x + cell * col, field_y + cell * row);
      cairo_scale(cr, scale, scale);
      draw_hollow(cr, CELL / 2.0, CELL / 2.0);
      cairo_restore(cr);
    }
  }
}

void make_board() {
  cairo_surface_t* s = new_screen();
  cairo_t* cr = cairo_create(s);
  set_colour(cr, NIGHT);
  cairo_paint(cr);
  // The status texts stand on the plain night at the top left and at y 180: the board keeps
  // to y 43 .. 169 and the decorations to the right of the texts.
  draw_wooden_board(cr, 2, 43, 316, 126, BOARD_LEFT, NORTH_TOP, CELL, true);
  const char* title = "bantoro";
  const double tw = text_width(cr, title, 20, true, true);
  text_at(cr, title, 310 - tw, 24, 20, true, true, rgb(196, 140, 84));
  // Each row's name beside the board, in the colour of its cursor arrow and its status line.
  const double nw = text_width(cr, "NORTH", 8, true, false);
  text_at(cr, "NORTH", 310 - nw, 39, 8, true, false, rgb(200, 200, 200));
  const double sw = text_width(cr, "SOUTH", 8, true, false);
  text_at(cr, "SOUTH", 310 - sw, 180, 8, true, false, rgb(0, 190, 190));
  cairo_destroy(cr);
  write_png(s, "board.png");
  cairo_surface_destroy(s);
}

// A few pits with stones as a quiet ornament, drawn at `scale` with the first cell at (x, y).
void draw_ornament(cairo_t* cr, double x, double y, double scale, const int* counts, int n) {
  for (int i = 0; i < n; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x + i * CELL * scale, y);
    cairo_scale(cr, scale, scale);
    draw_pit_picture(cr, CELL / 2.0, CELL / 2.0, counts[i]);
    cairo_restore(cr);
  }
}

const Rgb SLATE = rgb(20, 24, 34);

// The options menu's background: the list stands at the left from y 15 to 155 and messages at
// (140, 100), so the picture is plain there, with a small wooden strip at the bottom right.
void make_background() {
  cairo_surface_t* s = new_screen();
  cairo_t* cr = cairo_create(s);
  set_colour(cr, SLATE);
  cairo_paint(cr);
  rounded_rect(cr, 3.5, 3.5, SCREEN_W - 7, SCREEN_H - 7, 6);
  cairo_set_source_rgb(cr, 0.17, 0.21, 0.29);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  cairo_save(cr);
  rounded_rect(cr, 166, 192, 144, 38, 7);
  cairo_clip(cr);
  paint_wood(cr, 166, 192, 144, 38, WOOD);
  cairo_restore(cr);
  const int counts[4] = {3, 0, 5, 1};
  draw_ornament(cr, 170, 194, 0.68, counts, 4);
  text_at(cr, "bantoro", 16, 222, 18, true, true, rgb(150, 108, 64));
  cairo_destroy(cr);
  write_png(s, "background.png");
  cairo_surface_destroy(s);
}

// The help pages fill all 24 text rows across the screen, so the picture is one plain colour.
void make_help() {
  cairo_surface_t* s = new_screen();
  cairo_t* cr = cairo_create(s);
  set_colour(cr, rgb(14, 20, 30));
  cairo_paint(cr);
  cairo_destroy(cr);
  write_png(s, "help.png");
  cairo_surface_destroy(s);
}

void make_splash() {
  cairo_surface_t* s = new_screen();
  cairo_t* cr = cairo_create(s);
  set_colour(cr, NIGHT);
  cairo_paint(cr);

  // A smaller board in the middle, its pits holding the four seeds of an opening.
  const double cell = 34;
  const double bx = (SCREEN_W - 6 * cell) / 2;
  const double by = 112;
  draw_wooden_board(cr, bx - 8, by - 8, 6 * cell + 16, 2 * cell + 16, bx, by, cell, false);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      cairo_save(cr);
      cairo_translate(cr, bx + cell * col, by + cell * row);
      cairo_scale(cr, cell / CELL, cell / CELL);
      draw_pit_picture(cr, CELL / 2.0, CELL / 2.0, 4);
      cairo_restore(cr);
    }
  }

  const char* title = "bantoro";
  const double tw = text_width(cr, title, 52, true, true);
  const double tx = (SCREEN_W - tw) / 2;
  text_at(cr, title, tx + 2, 82, 52, true, true, rgb(0, 0, 0), 0.7);
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 52);
  cairo_move_to(cr, tx, 79);
  cairo_text_path(cr, title);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 40, 0, 80);
  add_stop(gold, 0.0, rgb(250, 214, 150));
  add_stop(gold, 1.0, rgb(196, 128, 60));
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  cairo_set_source_rgb(cr, 0.30, 0.16, 0.05);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  const char* tagline = "a sowing game for two";
  const double gw = text_width(cr, tagline, 11, false, false);
  text_at(cr, tagline, (SCREEN_W - gw) / 2, 100, 11, false, false, rgb(200, 190, 170));
  const char* rules = "Awari  \xC2\xB7  Bantoro";
  const double rw = text_width(cr, rules, 10, false, false);
  text_at(cr, rules, (SCREEN_W - rw) / 2, 214, 10, false, false, rgb(150, 140, 120));
  cairo_destroy(cr);
  write_png(s, "splash.png");
  cairo_surface_destroy(s);
}

// The game's icon, `size` pixels square, drawn into `path` (under the output folder): one pit of
// the board on its wood, four stones in it and the gold arc of a ten on its rim, so it reads as
// the game's own pit even at 16 x 16. At 32 x 32 it is the desktop window's icon.
void make_icon(int size, const std::string& path) {
  const double unit = size / 32.0;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_save(cr);
  rounded_rect(cr, 0.5 * unit, 0.5 * unit, size - unit, size - unit, 6 * unit);
  cairo_clip(cr);
  paint_wood(cr, 0, 0, size, size, WOOD);
  cairo_restore(cr);
  rounded_rect(cr, 0.5 * unit, 0.5 * unit, size - unit, size - unit, 6 * unit);
  cairo_set_source_rgba(cr, 0.20, 0.10, 0.03, 0.9);
  cairo_set_line_width(cr, unit);
  cairo_stroke(cr);
  const double scale = (size - 2.0 * unit) / CELL;
  cairo_translate(cr, unit, unit);
  cairo_scale(cr, scale, scale);
  draw_hollow(cr, CELL / 2.0, CELL / 2.0);
  draw_tens(cr, CELL / 2.0, CELL / 2.0, 1);
  draw_stones(cr, CELL / 2.0, CELL / 2.0, 4);
  cairo_destroy(cr);
  write_png(s, path);
  cairo_surface_destroy(s);
}

// The window's icon, then the desktop menu's in each size its icon theme looks for, all drawn
// with the same grain so that they are one picture.
void make_icons(const std::string& icon_folder) {
  const uint32_t seed = grain_seed;
  make_icon(32, "icon.png");
  if (icon_folder.empty()) return;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    grain_seed = seed;
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    make_icon(size, icon_folder + "/" + name + "/apps/bantoro.png");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER [ICON_FOLDER]\n", argv[0]);
    return 2;
  }
  out_dir = argv[1];
  const std::string icon_folder = argc == 3 ? argv[2] : "";
  make_pit_pictures();
  make_arrow("images/down-12x12.png", true, rgb(255, 255, 255));
  make_arrow("images/up-12x12.png", false, rgb(0, 240, 240));
  make_board();
  make_background();
  make_help();
  make_splash();
  make_icons(icon_folder);
  return 0;
}
