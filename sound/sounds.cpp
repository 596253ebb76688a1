#include "sound/sounds.h"

#include <cstdlib>

namespace {

// Sine and cosine by their series, folded into -pi..pi first; used only in constant expressions,
// so the game never computes a floating-point value at run time.
constexpr double PI = 3.14159265358979323846;

constexpr double fold_angle(double x) {
  while (x > PI) x -= 2 * PI;
  while (x < -PI) x += 2 * PI;
  return x;
}

constexpr double series_sin(double x) {
  x = fold_angle(x);
  double term = x;
  double sum = x;
  for (int n = 1; n < 20; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

constexpr double series_cos(double x) { return series_sin(x + PI / 2); }

constexpr double series_exp(double x) {
  double term = 1;
  double sum = 1;
  for (int n = 1; n < 30; ++n) {
    term *= x / n;
    sum += term;
  }
  return sum;
}

// Coefficients of resonators in 3.29 fixed point: 32 bits, so each product of the ring is one
// 32 x 32 -> 64-bit multiply, which the ARM does in one instruction.
constexpr int FRACTION_BITS = 29;
constexpr double ONE_Q29 = static_cast<double>(int64_t{1} << FRACTION_BITS);

// One struck resonator: from `start` on it rings at its frequency, dying away by the factor e
// every `decay` samples: y[n] = a1 y[n-1] - a2 y[n-2], from y[0] = amplitude sin(w).
struct Partial {
  int32_t start;   // samples after the sound's start
  int32_t length;  // samples it rings until it is far below hearing
  int32_t a1;      // 2 r cos(w), 3.29
  int32_t a2;      // r squared, 3.29
  int32_t first;   // y[0], in 1/256 of a sample step
};

// A partial of `hz` starting `start_ms` into the sound, dying by e every `decay_ms`, `level` its
// loudness against the sound's other partials.
constexpr Partial partial(double hz, double start_ms, double decay_ms, double level) {
  const double w = 2 * PI * hz / SOUND_RATE;
  const double r = series_exp(-1000.0 / (decay_ms * SOUND_RATE));
  // Six decays take it below a four-hundredth of where it started.
  const double length = 6 * decay_ms * SOUND_RATE / 1000;
  return Partial{static_cast<int32_t>(start_ms * SOUND_RATE / 1000), static_cast<int32_t>(length),
                 static_cast<int32_t>(2 * r * series_cos(w) * ONE_Q29),
                 static_cast<int32_t>(r * r * ONE_Q29),
                 static_cast<int32_t>(level * 8192 * 256 * series_sin(w))};
}

// A soft wooden tock: a short bright ring over a duller one.
constexpr Partial SEED_PIT[] = {partial(1750, 0, 4, 1.0), partial(3100, 0, 2, 0.45)};
constexpr Partial SEED_STORE[] = {partial(950, 0, 8, 1.0), partial(2300, 0, 3, 0.35)};
// Seeds swept off the board, clack on clack, and a warm note as they land.
constexpr Partial CAPTURE[] = {partial(1300, 0, 5, 0.7), partial(1550, 40, 5, 0.7),
                               partial(1850, 80, 5, 0.7), partial(660, 80, 70, 1.0),
                               partial(2640, 80, 15, 0.25)};
// Two rising notes: play on.
constexpr Partial EXTRA_TURN[] = {partial(880, 0, 60, 0.8), partial(3520, 0, 12, 0.2),
                                  partial(1320, 90, 90, 1.0), partial(5280, 90, 15, 0.2)};
// Two dull low knocks that beat against each other.
constexpr Partial REFUSAL[] = {partial(196, 0, 30, 1.0), partial(208, 0, 30, 1.0),
                               partial(196, 90, 30, 1.0), partial(208, 90, 30, 1.0)};
// Up the major chord to the octave.
constexpr Partial GAME_WON[] = {partial(523, 0, 110, 1.0),    partial(2092, 0, 20, 0.2),
                                partial(659, 120, 110, 1.0),  partial(2636, 120, 20, 0.2),
                                partial(784, 240, 110, 1.0),  partial(3136, 240, 20, 0.2),
                                partial(1047, 360, 220, 1.0), partial(4188, 360, 30, 0.2)};
// Down the minor chord.
constexpr Partial GAME_LOST[] = {partial(392, 0, 140, 1.0),   partial(1568, 0, 20, 0.2),
                                 partial(311, 160, 140, 1.0), partial(1244, 160, 20, 0.2),
                                 partial(262, 320, 260, 1.0), partial(1048, 320, 30, 0.2)};
constexpr Partial GAME_DRAWN[] = {partial(392, 0, 140, 1.0), partial(1568, 0, 20, 0.2),
                                  partial(392, 220, 200, 1.0), partial(1568, 220, 30, 0.2)};
constexpr Partial MENU_TICK[] = {partial(2600, 0, 1.5, 1.0)};

struct SoundRecipe {
  const Partial* partials;
  int32_t count;
  int32_t peak;  // the loudest sample the sound is scaled to
};

template <int N>
constexpr SoundRecipe recipe(const Partial (&partials)[N], int32_t peak) {
  return SoundRecipe{partials, N, peak};
}

// The clicks sit under the phrases, as a seed's fall is heard many times a move.
constexpr SoundRecipe RECIPES[SOUND_COUNT] = {
    recipe(SEED_PIT, SOUND_PEAK * 5 / 8), recipe(SEED_STORE, SOUND_PEAK * 5 / 8),
    recipe(CAPTURE, SOUND_PEAK),          recipe(EXTRA_TURN, SOUND_PEAK * 7 / 8),
    recipe(REFUSAL, SOUND_PEAK),          recipe(GAME_WON, SOUND_PEAK),
    recipe(GAME_LOST, SOUND_PEAK),        recipe(GAME_DRAWN, SOUND_PEAK),
    recipe(MENU_TICK, SOUND_PEAK / 2)};

int32_t recipe_length(const SoundRecipe& sound) {
  int32_t length = 0;
  for (int32_t i = 0; i < sound.count; ++i) {
    const int32_t end = sound.partials[i].start + sound.partials[i].length;
    if (end > length) length = end;
  }
  return length;
}

// Adds the partial's ring into `mix`, in 1/256 of a sample step.
void ring(const Partial& p, int32_t* mix, int32_t length) {
  int32_t before = 0;
  int32_t now = p.first;
  const int32_t end = p.start + p.length < length ? p.start + p.length : length;
  for (int32_t n = p.start; n < end; ++n) {
    mix[n] += now;
    const int64_t next = int64_t{p.a1} * now - int64_t{p.a2} * before;
    before = now;
    now = static_cast<int32_t>(next >> FRACTION_BITS);
  }
}

// Synthesises one sound into `out`, scaled so its loudest sample is the recipe's peak.
void synthesise(const SoundRecipe& sound, int16_t* out, int32_t length) {
  std::vector<int32_t> mix(static_cast<size_t>(length), 0);
  for (int32_t i = 0; i < sound.count; ++i) ring(sound.partials[i], mix.data(), length);
  int32_t loudest = 1;
  for (const int32_t v : mix) loudest = std::abs(v) > loudest ? std::abs(v) : loudest;
  // One division for the sound, then a multiply a sample: the ARM has no divide instruction.
  const int32_t scale = static_cast<int32_t>((int64_t{sound.peak} << 16) / loudest);
  for (int32_t n = 0; n < length; ++n) {
    out[n] = static_cast<int16_t>((int64_t{mix[static_cast<size_t>(n)]} * scale) >> 16);
  }
}

}  // namespace

void make_sounds(SoundBank* bank) {
  int32_t total = 0;
  for (int32_t s = 0; s < SOUND_COUNT; ++s) {
    bank->start[s] = total;
    bank->length[s] = recipe_length(RECIPES[s]);
    total += bank->length[s];
  }
  bank->samples.assign(static_cast<size_t>(total), 0);
  for (int32_t s = 0; s < SOUND_COUNT; ++s) {
    synthesise(RECIPES[s], bank->samples.data() + bank->start[s], bank->length[s]);
  }
}

SoundClip sound_clip(const SoundBank& bank, Sound sound) {
  const int32_t s = sound_index(sound);
  if (s < 0 || s >= SOUND_COUNT || bank.samples.empty()) return SoundClip{};
  return SoundClip{bank.samples.data() + bank.start[s], bank.length[s]};
}
