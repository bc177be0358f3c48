#!/usr/bin/env python3
"""The arithmetic of a typical fight per rank, from the same tables the catalogues are made of.

Not a simulation: it follows one on-curve adventurer down the dungeon (growth taken in turn HP, ATK,
DEF; the Common weapon and armor of the rank before; one rest and one falling-stone event per level)
and works out, for every enemy, how many normal attacks kill it and what its average attack costs.
Prints markdown tables for docs/content.md.
"""
import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import attacks  # noqa: E402
import enemies  # noqa: E402
import equips  # noqa: E402
import layout  # noqa: E402

ATK = {a[0]: a for a in attacks.ATTACKS}
NERF = {"decrease_attack_20": (100, 80, 100), "decrease_defence_50": (100, 100, 50),
        "decrease_balanced_20": (80, 80, 80), "decrese_defence_30": (100, 100, 70)}


def best_common(rank, field):
    vals = [e[4 if field == "atk" else 5] for e in equips.EQUIPS if e[2] == rank and e[3] == "Common"]
    return max(vals) if vals else 0


def equipment(rank):
    """The Common weapon and armor of the rank before, bought or found on the way."""
    if rank <= 1:
        return 0, 0
    return best_common(rank - 1, "atk"), best_common(rank - 1, "def")


def walk():
    """The on-curve adventurer, position by position: {(level, position): (rank, hp, atk, def)}."""
    hp, atk, df = 20.0, 5.0, 1.0
    at = {}
    for li, lv in enumerate(layout.LEVELS):
        bosses = {b["Position"] for b in lv["BossParameters"]}
        for pos in range(lv["RoomNum"] + 1):
            r = next(x for x in lv["RoomParameters"] if x["StartPosition"] <= pos <= x["EndPosition"])
            rank = r["Rank"]
            ea, ed = equipment(rank)
            at[(li, pos)] = (rank, round(hp), round(atk) + ea, round(df) + ed)
            g = layout.GROWTH[rank]
            if pos in bosses:
                # a boss's growth options are rare three times in four: base + 2 x extra in one stat
                if pos == lv["RoomNum"]:
                    hp += g[0] + 2 * g[3]
                else:
                    atk += g[1] + 2 * g[4]
                continue
            share = r["FreqEventEnemy"] / 100 / 3   # growth taken in turn HP, ATK, DEF
            hp += g[0] * share
            atk += g[1] * share
            df += g[2] * share
            # the events of the other rooms: rests spent on exercise now and then, falling stones
            hp += 2 * rank * r["FreqEventRandom"] / 100 * 0.3 * 0.5
            df += rank * r["FreqEventRandom"] / 100 * 0.7 * 0.07
    return at


def player_curve():
    """The adventurer in the middle of every room range: (level, range, rank, hp, atk, def)."""
    at = walk()
    out = []
    for li, lv in enumerate(layout.LEVELS):
        for r in lv["RoomParameters"]:
            mid = (r["StartPosition"] + r["EndPosition"]) // 2
            rank, hp, atk, df = at[(li, mid)]
            out.append((li, r["Name"], rank, hp, atk, df))
    return out


def avg_hit(e_atk, pattern, p_def, normal):
    total_w = sum(w for _, w, _ in pattern) or 1
    dmg = 0.0
    worst = 0
    for name, w, _ in pattern:
        a = ATK[name]
        power, elems = a[3], a[4]
        if power == 0:
            continue
        pen = "PENETRATION" in elems and not normal
        hit = max(0, e_atk * power // 100 - (0 if pen else p_def))
        dmg += w * hit
        worst = max(worst, hit)
    return dmg / total_w, worst


def enemy_stats(e, normal):
    hp, atk, df = e[3]
    if normal and e[9] in NERF:
        h, a, d = NERF[e[9]]
        hp, atk, df = hp * h // 100, atk * a // 100, df * d // 100
    return hp, atk, df


SKILL_FACTOR = 1.3  # skills and items raise a boss fight's damage per turn by about this much


def poison_loss(pattern, hits, turns, php):
    """Expected poison damage: the chance that some action poisons, times the ticks left."""
    total = sum(w for _, w, _ in pattern) or 1
    loss = 0.0
    for name, w, _ in pattern:
        for f in ATK[name][6]:
            if f["EffectID"] == "poison":
                chance = 1 - (1 - w / total) ** hits
                ticks = min(f["EffectTime"] + 1, max(1, turns - 1))
                loss = max(loss, chance * ticks * round(php * 0.1))
    return loss


def fight(e, player, normal):
    hp, atk, df = enemy_stats(e, normal)
    _, _, _, php, patk, pdef = player
    per_turn = max(1, patk - df)
    if e[5] == "Special":
        per_turn = per_turn * SKILL_FACTOR
    turns = math.ceil(hp / per_turn)
    hit, worst = avg_hit(atk, e[10], pdef, normal)
    taken = (turns - 1) * hit + poison_loss(e[10], turns - 1, turns, php)
    return turns, hit, worst, taken, 100 * taken / php


def main():
    curve = player_curve()
    print("| level | range | rank | player HP | ATK | DEF |")
    print("|---|---|---|---|---|---|")
    for li, name, rank, hp, atk, df in curve:
        print("| %d | %s | %d | %d | %d | %d |" % (li, name, rank, hp, atk, df))
    print()
    by_rank = {}
    for p in curve:
        by_rank.setdefault(p[2], p)
    by_rank[8] = by_rank[7]  # rank 8 enemies step out of rank 7 rooms
    at = walk()
    print("| boss floor | player HP | ATK | DEF |")
    print("|---|---|---|---|")
    for li, lv in enumerate(layout.LEVELS):
        for bf in lv["BossParameters"]:
            rank, hp, atk, df = at[(li, bf["Position"])]
            print("| level %d, position %d | %d | %d | %d |" % (li, bf["Position"], hp, atk, df))
    print()
    print("| enemy | rank | rarity | HP/ATK/DEF | turns (hard) | avg hit | worst hit | HP lost hard | HP lost normal |")
    print("|---|---|---|---|---|---|---|---|---|")
    for e in enemies.ENEMIES:
        rank = e[4]
        p = by_rank[rank]
        if e[5] == "Special":
            p = special_player(e, curve)
        t, hit, worst, taken, pct = fight(e, p, False)
        if rank <= 5:
            _, _, _, _, pctn = fight(e, p, True)
            normal = "%d%%" % round(pctn)
        else:
            normal = "—"
        print("| %s | %d | %s | %d/%d/%d | %d | %.1f | %d | %d%% | %s |" % (
            e[2], rank, e[5], e[3][0], e[3][1], e[3][2], t, hit, worst, round(pct), normal))


def special_player(e, curve):
    """Bosses meet the adventurer as it stands at their floor; others the adventurer of rank 5."""
    at = walk()
    for li, lv in enumerate(layout.LEVELS):
        for b in lv["BossParameters"]:
            if e[0] in b["EnemyCandidate"]:
                rank, hp, atk, df = at[(li, b["Position"])]
                return (li, "", rank, hp, atk, df)
    if e[0] == "DaMoul2":
        rank, hp, atk, df = at[(2, 24)]
        return (2, "", rank, hp, atk, df)
    rank, hp, atk, df = at[(1, 18)]
    return (1, "", rank, hp, atk, df)


if __name__ == "__main__":
    main()
