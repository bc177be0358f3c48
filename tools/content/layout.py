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
     "RoomParameters": [rooms("入口", 0, 5, 1, 50, 25, 10, 15),
                        rooms("回廊", 6, 12, 2, 48, 27, 12, 13),
                        rooms("奥の間", 13, 24, 3, 48, 27, 12, 13)],
     "BossParameters": [boss("中ボス", 12, ["GateKeeper", "Leosura", "MantisLord"]),
                        boss("階層の主", 24, ["DarkHero", "GiantSkellton", "CountDevil"])],
     "InfomationFloor": 21},
    {"Name": "中層・灼熱の坑道", "NameEN": "Middle Depths: The Burning Mines", "RoomNum": 24,
     "RoomParameters": [rooms("坑道", 0, 12, 4, 52, 24, 12, 12),
                        rooms("溶岩の縁", 13, 24, 5, 52, 24, 12, 12)],
     "BossParameters": [boss("中ボス", 12, ["Chimaeros", "Beelzebub", "Murdelephant"]),
                        boss("階層の主", 24, ["Dragon", "DeVDoolla", "Shenlong"])],
     "InfomationFloor": 21},
    {"Name": "深層・魔王の玉座", "NameEN": "Lower Depths: The Dark Lord's Throne", "RoomNum": 24,
     "RoomParameters": [rooms("闇の回廊", 0, 12, 6, 54, 22, 12, 12),
                        rooms("玉座への道", 13, 24, 7, 54, 22, 12, 12)],
     "BossParameters": [boss("中ボス", 12, ["Hydra", "DimensionEvil", "Kirin"]),
                        # The Dark Lord is the last boss whatever the run's boss choice.
                        boss("魔王", 24, ["DaMoul", "DaMoul", "DaMoul"])],
     "InfomationFloor": 21},
]


def dungeon():
    return [{"Name": "クエンドラバスクの大迷宮", "NameEN": "The Great Labyrinth of Quendrabask",
             "LevelParameters": LEVELS}]
