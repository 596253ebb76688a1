#!/usr/bin/env python3
"""What a stretch of the game's sound, as SDL's disk driver wrote it, holds.

  sound_check.py FILE --from BYTE --to BYTE onsets   prints "ONSETS LONG": the sounds that start
                                                      in it, and how many of them ring long
  sound_check.py FILE --from BYTE --to BYTE silent    exits 1 unless every sample is 0

The file is what the game mixed: 16-bit signed mono samples in the machine's byte order at
--rate a second. An onset is a rise of the loudness (the loudest sample of each 5 ms) to at
least four times what the 30 ms before it held and over a floor, at least 120 ms after the last
one: a seed's click, or the start of a longer sound. A long one is above a twentieth of its
peak for 150 ms or more of the 400 ms after it starts: the capture's and the phrases' notes ring, a seed's click does not.
"""
import argparse
import array
import sys

WINDOW_MS = 5
RISE = 4
LOOKBACK_WINDOWS = 6
GAP_MS = 120
FLOOR = 200
LONG_MS = 150
LONG_SHARE = 20


def read_samples(path, start, end, rate):
    with open(path, "rb") as f:
        f.seek(start - start % 2)
        data = f.read(max(0, end - start))
    samples = array.array("h")
    samples.frombytes(data[: len(data) - len(data) % 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def loudness(samples, rate):
    size = rate * WINDOW_MS // 1000
    return [max((abs(v) for v in samples[i:i + size]), default=0)
            for i in range(0, len(samples), size)]


def find_onsets(env):
    onsets = []
    gap = GAP_MS // WINDOW_MS
    for i, level in enumerate(env):
        before = max(env[max(0, i - LOOKBACK_WINDOWS):i], default=0)
        if level >= FLOOR and level >= RISE * max(before, 1) and (
                not onsets or i - onsets[-1] >= gap):
            onsets.append(i)
    return onsets


def rings_long(env, start):
    peak = max(env[start:start + 100 // WINDOW_MS])
    # Counted over the next 400 ms, so a sound's own short pauses (the capture's clacks) count
    # as its part.
    heard = sum(1 for level in env[start:start + 400 // WINDOW_MS] if level * LONG_SHARE >= peak)
    return heard * WINDOW_MS >= LONG_MS


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("what", choices=("onsets", "silent"))
    parser.add_argument("--from", dest="start", type=int, default=0)
    parser.add_argument("--to", dest="end", type=int, default=1 << 40)
    parser.add_argument("--rate", type=int, default=22050)
    args = parser.parse_args()
    samples = read_samples(args.file, args.start, args.end, args.rate)
    if args.what == "silent":
        loudest = max((abs(v) for v in samples), default=0)
        print("%d samples, loudest %d" % (len(samples), loudest))
        return 0 if loudest == 0 and len(samples) > 0 else 1
    env = loudness(samples, args.rate)
    onsets = find_onsets(env)
    long_ones = [i for i in onsets if rings_long(env, i)]
    print("%d %d" % (len(onsets), len(long_ones)))
    print("onsets at ms: %s; long: %s" % ([i * WINDOW_MS for i in onsets],
                                           [i * WINDOW_MS for i in long_ones]), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
