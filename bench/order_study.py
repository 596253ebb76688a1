#!/usr/bin/env python3
"""Candidate orders of Bantoro's moves, compared offline on the table of bantoro_order_study.

    build/bench/bantoro_order_study 400 5 > study.txt
    python3 bench/order_study.py study.txt

For each candidate key, the share of the lists, weighted by the moves made below each, whose
first move under the key is the reply that the floor's first run found best, over the whole
table, the hard positions, Bantoro's opening with 8 a pit, the random positions, and by the
plies below the list's moves. The best reply is the first that cut in the search's own order, so
the game's own key scores every list that cut at once, and a key that puts another cutting move
first is counted as a miss: a gain here is a lower bound of the real one, which the study
program's --candidates measures in the search itself.
"""
import sys

# The fields of a move line, after its "M".
RANK, KEPT, STORE, CAPTURE, ROWS, SEEDS, ORIGIN, TO_OPPONENT, OPPONENT_GAIN, OPPONENT_KEPT, \
    OWN_KEPT, OWN_GAIN, OPPONENT_CAPTURE_BEFORE, OPPONENT_CAPTURE_AFTER, EXPOSED = range(15)


def read_lists(path):
    """The lists with a known best reply: (plies, nodes below, killer, best, position, moves)."""
    lists = []
    position = -1
    current = None
    with open(path) as table:
        for line in table:
            if line.startswith('M'):
                current[5].append(tuple(int(x) for x in line[2:].split()))
            elif line.startswith('L'):
                plies, nodes, _, _, best, killer = (int(x) for x in line[2:].split())
                current = (plies, nodes, killer, best, position, [])
                if best >= 0:
                    lists.append(current)
            elif line.startswith('#'):
                position += 1
    return lists


def gain(m):
    return m[STORE] + m[CAPTURE]


def after_pass(m, field):
    """A feature of the opponent's moves after the move, none when the turn is kept."""
    return 0 if m[KEPT] else m[field]


# name, key of a move (higher first), the place in the key where the killer's mark goes.
CANDIDATES = [
    ('the game\'s own: kept, gain, killer, rows', lambda m: (m[KEPT], gain(m), m[ROWS]), 2),
    ('the same without the killer', lambda m: (m[KEPT], gain(m), m[ROWS]), None),
    ('the killer below the rows', lambda m: (m[KEPT], gain(m), m[ROWS]), 3),
    ('the killer above the gain', lambda m: (m[KEPT], gain(m), m[ROWS]), 1),
    ('gain less the opponent\'s best gain after',
     lambda m: (m[KEPT], gain(m) - after_pass(m, OPPONENT_GAIN), m[ROWS]), 2),
    ('the opponent\'s best gain after, above the killer',
     lambda m: (m[KEPT], gain(m), -after_pass(m, OPPONENT_GAIN), m[ROWS]), 3),
    ('the opponent\'s kept turns after, below the killer',
     lambda m: (m[KEPT], gain(m), -after_pass(m, OPPONENT_KEPT), m[ROWS]), 2),
    ('the opponent\'s best capture after, below the killer',
     lambda m: (m[KEPT], gain(m), -after_pass(m, OPPONENT_CAPTURE_AFTER), m[ROWS]), 2),
    ('own kept turns after a kept turn, first',
     lambda m: (m[KEPT], m[OWN_KEPT] if m[KEPT] else 0, gain(m), m[ROWS]), 3),
    ('rows less own seeds facing an empty pit',
     lambda m: (m[KEPT], gain(m), m[ROWS] - m[EXPOSED]), 2),
    ('a lap (13 seeds or more) above the rows',
     lambda m: (m[KEPT], gain(m), m[SEEDS] >= 13, m[ROWS]), 2),
    ('capture above the store\'s gain', lambda m: (m[KEPT], m[CAPTURE], m[STORE], m[ROWS]), 3),
    ('longer sowings first', lambda m: (m[KEPT], gain(m), m[SEEDS]), 2),
]

GROUPS = ['all', 'hard', 'opening8', 'random', 'p2', 'p3', 'p4', 'p5', 'p6', 'p7+']


def first_under(key, killer_place, killer, moves):
    best_place, best_key = -1, None
    for place, m in enumerate(moves):
        k = key(m)
        if killer_place is not None:
            k = k[:killer_place] + ((1 if place == killer else 0),) + k[killer_place:]
        if best_key is None or k > best_key:  # equal keys keep the list's order
            best_place, best_key = place, k
    return best_place


def evaluate(lists, key, killer_place):
    hits = dict.fromkeys(GROUPS, 0.0)
    totals = dict.fromkeys(GROUPS, 0.0)
    for plies, nodes, killer, best, position, moves in lists:
        kind = 'hard' if position < 6 else 'opening8' if position == 6 else 'random'
        hit = first_under(key, killer_place, killer, moves) == best
        for group in ('all', kind, 'p%d' % plies if plies < 7 else 'p7+'):
            totals[group] += nodes
            if hit:
                hits[group] += nodes
    return [hits[g] / totals[g] if totals[g] else 0.0 for g in GROUPS]


def main():
    lists = read_lists(sys.argv[1])
    print('%-52s %s' % ('key', ' '.join('%8s' % g for g in GROUPS)))
    for name, key, killer_place in CANDIDATES:
        rates = evaluate(lists, key, killer_place)
        print('%-52s %s' % (name, ' '.join('%8.3f' % r for r in rates)), flush=True)


if __name__ == '__main__':
    main()
