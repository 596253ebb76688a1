#!/usr/bin/env python3
"""Turns the search benchmark's JSON output into Markdown: the level-10 table of every board (the
pruned search against the full one and against its floor), the hard positions and their worst,
then one table per rule set and board.

Usage: results_table.py RUN.json [RUN.json ...]
With several runs, each time is the lowest of the runs (the least disturbed by other work on the
machine); node counts are the same in every run.
"""
import json
import sys


def load(paths):
    times = {}
    nodes = {}
    floors = {}
    for path in paths:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type") == "aggregate":
                    continue
                kind, rules, board, level = b["run_name"].split("/")[:4]
                key = (kind, rules, board, int(level))
                unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
                t = b["real_time"] * unit
                times[key] = min(times.get(key, t), t)
                nodes[key] = int(b["nodes"])
                if "floor_nodes" in b:
                    floors[key] = int(b["floor_nodes"])
    return times, nodes, floors


def fmt_time(us):
    if us >= 10000:
        return f"{us / 1000:.0f} ms"
    if us >= 1000:
        return f"{us / 1000:.2f} ms"
    return f"{us:.1f} µs"


def grouped(n):
    return f"{n:,}".replace(",", " ")


def level_table(times, nodes, floors, boards, level=10):
    print(f"### Level {level}, every board\n")
    print("| board | pruned time | pruned nodes | full time | faster | floor nodes | nodes / floor |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for rules in ("awari", "bantoro"):
        for board in boards:
            p = ("pruned", rules, board, level)
            f = ("full", rules, board, level)
            if p not in times or f not in times or p not in floors:
                continue
            print(f"| {rules.capitalize()}, {board} | {fmt_time(times[p])} | {grouped(nodes[p])} "
                  f"| {fmt_time(times[f])} | {times[f] / times[p]:.0f}x | {grouped(floors[p])} "
                  f"| {nodes[p] / floors[p]:.2f}x |")
    print()


def hard_table(times, nodes, floors, level=10):
    """The hard positions (each under its own rules, the pruned search only) and their worst."""
    keys = [k for k in times if k[1] == "hard" and k[3] == level and k in floors]
    if not keys:
        return
    print(f"### Level {level}, the hard positions\n")
    print("| position | pruned time | pruned nodes | floor nodes | nodes / floor |")
    print("|---|---:|---:|---:|---:|")
    for k in keys:
        print(f"| {k[2]} | {fmt_time(times[k])} | {grouped(nodes[k])} | {grouped(floors[k])} "
              f"| {nodes[k] / floors[k]:.2f}x |")
    print(f"| worst | {fmt_time(max(times[k] for k in keys))} "
          f"| {grouped(max(nodes[k] for k in keys))} | "
          f"| {max(nodes[k] / floors[k] for k in keys):.2f}x |")
    print()


def main():
    times, nodes, floors = load(sys.argv[1:])
    boards = []
    for (_, rules, board, _) in times:
        if rules != "hard" and board not in boards:
            boards.append(board)
    level_table(times, nodes, floors, boards)
    hard_table(times, nodes, floors)
    for rules in ("awari", "bantoro"):
        for board in boards:
            print(f"### {rules.capitalize()}, {board}\n")
            print("| level | pruned time | pruned nodes | full time | full nodes | time ratio |")
            print("|---:|---:|---:|---:|---:|---:|")
            for level in range(1, 11):
                p = ("pruned", rules, board, level)
                f = ("full", rules, board, level)
                if p not in times or f not in times:
                    continue
                ratio = times[f] / times[p] if times[p] > 0 else float("inf")
                print(f"| {level} | {fmt_time(times[p])} | {nodes[p]} | {fmt_time(times[f])} "
                      f"| {nodes[f]} | {ratio:.0f}x |")
            print()


if __name__ == "__main__":
    main()
