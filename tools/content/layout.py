"""Growth tables by enemy rank and the dungeon's layout."""

# rank: (HP base, ATK base, DEF base, HP extra, ATK extra, DEF extra)
GROWTH = {
    1: (8, 1, 1, 2, 1, 1),
    2: (9, 2, 1, 2, 1, 1),
    3: (10, 2, 2, 3, 1, 1),
    4: (18, 3, 3, 4, 1, 1),
    5: (20, 4, 3, 5, 1, 1),
    6: (20, 4, 3, 6, 2, 1),
    7: (21, 6, 4, 7, 2, 2),
    8: (24, 6, 4, 8, 2, 2),
}

# Tuning: the base values of every rank's growth, in percent (the rarity extras stay as they are).
GROWTH_SCALE = {1: 125, 2: 125, 3: 125, 4: 125, 5: 125, 6: 125, 7: 125, 8: 125}
GROWTH = {r: tuple(round(v * GROWTH_SCALE[r] / 100) for v in g[:3]) + g[3:] for r, g in GROWTH.items()}

GROWTH_NAMES = ["浅層", "浅層・奥", "浅層・最奥", "中層", "中層・奥", "深層", "深層・奥", "魔王の間"]


def growth():
    return [{"Name": "ランク%d（%s）" % (r, GROWTH_NAMES[r - 1]), "HPBaseValue": g[0], "ATKBaseValue": g[1],
             "DEFBaseValue": g[2], "HPAdditionalValue": g[3], "ATKAdditionalValue": g[4],
             "DEFAdditionalValue": g[5]} for r, g in sorted(GROWTH.items())]


def rooms(name, start, end, rank, enemy, random, shop, treasure):
    return {"Name": name, "StartPosition": start, "EndPosition": end, "Rank": rank, "FreqEventEnemy": enemy,
            "FreqEventRandom": random, "FreqEventShop": shop, "FreqEventTreasure": treasure}


def boss(name, position, candidates):
    return {"Name": name, "Position": position, "EnemyCandidate": candidates}


# Every level has 25 positions: a mid-boss at 12, the informant at 21 and the level's boss at 24.
LEVELS = [
    {"Name": "浅層・苔むす回廊", "NameEN": "Upper Depths: The Mossy Halls", "RoomNum": 24,
     "RoomParameters": [rooms("入口", 0, 5, 1, 44, 28, 10, 18),
                        rooms("回廊", 6, 9, 2, 42, 30, 12, 16),
                        rooms("番人の前", 10, 12, 2, 0, 50, 20, 30),
                        rooms("奥の間", 13, 21, 3, 42, 30, 12, 16),
                        rooms("主の控えの間", 22, 24, 3, 0, 50, 20, 30)],
     "BossParameters": [boss("中ボス", 12, ["GateKeeper", "Leosura", "MantisLord"]),
                        boss("階層の主", 24, ["DarkHero", "GiantSkellton", "CountDevil"])],
     "InfomationFloor": 21},
    {"Name": "中層・灼熱の坑道", "NameEN": "Middle Depths: The Burning Mines", "RoomNum": 24,
     "RoomParameters": [rooms("坑道", 0, 9, 4, 44, 28, 12, 16),
                        rooms("坑道の詰所", 10, 12, 4, 0, 50, 20, 30),
                        rooms("溶岩の縁", 13, 21, 5, 44, 28, 12, 16),
                        rooms("竜の控えの間", 22, 24, 5, 0, 50, 20, 30)],
     "BossParameters": [boss("中ボス", 12, ["Chimaeros", "Beelzebub", "Murdelephant"]),
                        boss("階層の主", 24, ["Dragon", "DeVDoolla", "Shenlong"])],
     "InfomationFloor": 21},
    {"Name": "深層・魔王の玉座", "NameEN": "Lower Depths: The Dark Lord's Throne", "RoomNum": 24,
     "RoomParameters": [rooms("闇の回廊", 0, 9, 6, 46, 26, 12, 16),
                        rooms("闇の祠", 10, 12, 6, 0, 50, 20, 30),
                        rooms("玉座への道", 13, 21, 7, 46, 26, 12, 16),
                        rooms("玉座の前室", 22, 24, 7, 0, 50, 20, 30)],
     "BossParameters": [boss("中ボス", 12, ["Hydra", "DimensionEvil", "Kirin"]),
                        # The Dark Lord is the last boss whatever the run's boss choice.
                        boss("魔王", 24, ["DaMoul", "DaMoul", "DaMoul"])],
     "InfomationFloor": 21},
]


def dungeon():
    return [{"Name": "クエンドラバスクの大迷宮", "NameEN": "The Great Labyrinth of Quendrabask",
             "LevelParameters": LEVELS}]
