#!/usr/bin/env python3
"""Writes tests/data/minimal/: the smallest catalogue set that keeps every rule of the loader, so that
rule tests and the command-line tools have real catalogues to run on. Every attack, enemy and relic the
enumerations name has its record; the rest holds a few records each. Run it again after changing it
and commit the JSON it writes."""

import json
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "minimal"

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "content"))
from generate import enum_names  # noqa: E402  the names as the rules' own vocabulary spells them

_NAMES = enum_names()
ATTACKS, ENEMYS, RELICS = _NAMES["ATTACKS"], _NAMES["ENEMYS"], _NAMES["RELICS"]


def jp(name):
    """The Japanese text of a record: marked, so that tests can tell the two languages apart."""
    return name + "（日本語）"


def effect(name, effect_id, value, time):
    return {"Name": jp(name), "NameEN": name, "EffectID": effect_id, "EffectValue": value, "EffectTime": time}


# Attacks that differ from a plain slash at power 100, for the rules to have something to work on.
ATTACK_SPECIALS = {
    "Standard": dict(EnableOnSilence=True),
    "Powerful": dict(Power=150, Motion="blow", EnableOnSilence=True),
    "Fireball": dict(Power=120, Element=["FIRE"], Motion="fire"),
    "Spark": dict(Power=110, Element=["THUNDER"], Motion="thunder"),
    "Icebolt": dict(Power=110, Element=["ICE"], Motion="ice"),
    "Roar": dict(Power=0, EffectToSelf=[effect("Attack up", "attackUp", 3, 3)], Motion="buff"),
    "Paralyze": dict(Power=50, EffectToOpponent=[effect("Paralysis", "paralyze", 0, 1)], Motion="debuff"),
    "SilenceAttack": dict(Power=50, EffectToOpponent=[effect("Silence", "silence", 0, 3)], Motion="debuff"),
    "Poison": dict(Power=50, EffectToOpponent=[effect("Poison", "poison", 0, 3)], Motion="poison_attack"),
    "Heal": dict(Power=0, EffectToSelf=[effect("Heal", "HPGain", 10, 1)], Motion="heal"),
    "Charge": dict(Power=0, NextAttackData=25, Motion="buff"),
    "Explosion": dict(Power=300, Element=["FIRE"], Motion="fire"),
    "NoAction": dict(Power=0, Motion="none", EnableOnSilence=True),
    "GetSerious": dict(Power=0, EffectToSelf=[effect("Serious", "attackUpRatio", 100, 99)], Motion="buff",
                       EnableOnSilence=True),
    "IcyPenetrate": dict(Power=130, Element=["ICE", "PENETRATION"], Motion="ice"),
    "DarkLordFlame": dict(Power=140, Element=["FIRE"], Motion="fire"),
    "DarkLordice": dict(Power=140, Element=["ICE"], Motion="ice"),
    "DarkLordThunder": dict(Power=140, Element=["THUNDER"], Motion="thunder"),
}


def attacks():
    records = []
    for position, name in enumerate(ATTACKS):
        r = {"Name": jp(name), "NameEN": name, "Power": 100, "Element": [], "EffectToSelf": [],
             "EffectToOpponent": [], "EnableOnSilence": False, "NextAttackData": 0, "ID": position,
             "Motion": "slash"}
        r.update(ATTACK_SPECIALS.get(name, {}))
        records.append(r)
    return {"AttackParameterList": records}


# Bosses and the enemies only events bring: never drawn at random.
SPECIAL_RANKS = {"GiantSkellton": 4, "GateKeeper": 4, "Dragon": 5, "Goldrake": 5, "DeVDoolla": 6, "Kirin": 6,
                 "DeathWurm": 7, "Shenlong": 7, "DaMoul": 8, "DaMoul2": 8, "Mimic": 3}
RARITY_CYCLE = ["Common", "Common", "UnCommon", "Common", "Rare", "UnCommon"]
STATUS_CYCLE = ["Balanced", "Offensive", "Defensive", "None"]


def enemies():
    records = []
    ordinary = 0
    for position, name in enumerate(ENEMYS):
        if name in SPECIAL_RANKS:
            rank, rarity = SPECIAL_RANKS[name], "Special"
        else:
            rank, rarity = 1 + ordinary // 6, RARITY_CYCLE[ordinary % len(RARITY_CYCLE)]
            ordinary += 1
        r = {"Name": jp(name), "NameEN": name, "ID": position, "HP": 10 * rank + 10, "Atk": 2 * rank + 3,
             "Def": rank, "AttackPattern": ["Standard", "Powerful"], "AttackPatternFrequency": [10, 5],
             "AttackPatternCoolDown": [0, 1], "Rank": rank, "Rarity": rarity,
             "StatusChangeType": STATUS_CYCLE[position % len(STATUS_CYCLE)], "EnemySprite": "enemy_" + name,
             "NerfType": "none", "ManiacReplacer": []}
        records.append(r)
    by_name = {r["NameEN"]: r for r in records}
    by_name["FireElemental"].update(AttackPattern=["Standard", "Fireball"], RegistStrength_Fire="Immune",
                                    RegistStrength_Ice="Weak")
    by_name["WaterElemental"].update(AttackPattern=["Standard", "Icebolt"], RegistStrength_Ice="Strong")
    by_name["Imp"].update(AttackPattern=["Standard", "SilenceAttack", "Poison"], AttackPatternFrequency=[10, 5, 5],
                          AttackPatternCoolDown=[0, 2, 2], NerfType="decrease_attack_20")
    by_name["Golem"].update(NerfType="decrease_balanced_20", EnemyMaterial="stone")
    by_name["Gargoyle"].update(NerfType="delete")
    by_name["Ogre"].update(AttackPattern=["Standard", "Powerful", "Roar", "Charge"],
                           AttackPatternFrequency=[10, 5, 3, 2], AttackPatternCoolDown=[0, 1, 3, 4],
                           NerfType="decrese_defence_30",
                           ManiacReplacer=[{"AttackPatternReplace": "Powerful", "NewAttackPattern": "Smash",
                                            "NewAttackPatternFreq": 5, "NewAttackPatternCoolDown": 1}])
    by_name["DaMoul"].update(AttackPattern=["DarkLordFlame", "DarkLordice", "DarkLordThunder", "DarkLordPunch"],
                             AttackPatternFrequency=[10, 10, 10, 5], AttackPatternCoolDown=[1, 1, 1, 0],
                             HP=300, Atk=30, Def=10, NerfType="decrease_balanced_20")
    by_name["DaMoul2"].update(AttackPattern=["DarkLordAura2", "DarkLordLaughter", "DarkLordPunch"],
                              AttackPatternFrequency=[5, 5, 10], AttackPatternCoolDown=[3, 2, 0], HP=400, Atk=35,
                              Def=12)
    return {"EnemyParameterList": records}


def equips():
    rows = [  # name, atk, def, price, rarity, rank, extra
        ("Wooden sword", 2, 0, 20, "Common", 1, {}),
        ("Leather shield", 0, 2, 20, "Common", 1, {}),
        ("Iron sword", 4, 0, 60, "UnCommon", 2, {}),
        ("Flame sword", 5, 0, 120, "Rare", 3,
         {"OnHitEffect": [effect("Burn", "poison", 0, 2)], "OnHitEffectPercent": [20]}),
        ("Fire cloak", 0, 2, 80, "UnCommon", 2, {"RegistStrength_Fire": "Strong", "HP": 5}),
        ("Cursed mail", 0, 8, 10, "Common", 3, {"RegistStrength_Curse": "Weak"}),
        ("Knight's armour", 1, 6, 200, "Rare", 4, {"RegistStrength_Paralyze": "Immune"}),
        ("Hero's blade", 9, 1, 500, "Special", 4, {}),
    ]
    records = []
    for position, (name, atk, defence, price, rarity, rank, extra) in enumerate(rows):
        r = {"Name": jp(name), "NameEN": name, "ID": position, "Atk": atk, "Def": defence, "Price": price,
             "Instruction": jp(name + " text"), "InstructionEN": name + " text", "Rarity": rarity, "Rank": rank,
             "IconSprite": "equip_%d" % position, "OnHitEffect": [], "OnHitEffectPercent": []}
        r.update(extra)
        records.append(r)
    return {"EquipParameterList": records}


def items():
    rows = [  # identifier from 1: name, EffectType, P1, P2, accuracy, usable while walking, elements
        ("Potion", 1, 10, 0, 100, True, []),
        ("Bomb", 2, 20, 0, 100, False, ["FIRE"]),
        ("Power drink", 3, 3, 3, 100, False, []),
        ("Travel snack", 1, 5, 0, 100, True, []),  # position 3: the tourist's starting item
        ("Iron drink", 4, 3, 3, 100, False, []),
        ("Rage drink", 5, 30, 3, 100, False, []),
        ("Guard drink", 6, 30, 3, 100, False, []),
        ("Weakening powder", 7, 3, 3, 80, False, []),
        ("Skill tonic", 99, 0, 0, 100, True, []),  # identifier 9: refills skill uses
        ("Rust powder", 8, 3, 3, 80, False, []),
        ("Poison bottle", 11, 0, 3, 80, False, []),
        ("Numbing dart", 12, 0, 1, 100, False, ["THUNDER"]),
        ("Smoke ball", 13, 0, 3, 80, False, []),
        ("Flame oil", 14, 3, 0, 100, False, []),
        ("Feather", 15, 30, 3, 100, False, []),
        ("Vampire fang", 16, 50, 3, 100, False, []),
        ("Skill elixir", 99, 0, 0, 100, True, []),  # identifier 17: refills skill uses
        ("Fire charm", 17, 1, 3, 100, False, []),
        ("Silence bell", 18, 0, 2, 80, False, []),
        ("Ice charm", 19, 1, 3, 100, False, []),
        ("Thunder charm", 20, 1, 3, 100, False, []),
        ("Holy water", 21, 0, 3, 100, False, []),
        ("Antidote", 23, 0, 0, 100, True, []),
        ("Last elixir", 28, 0, 0, 100, True, []),  # identifier 24
    ]
    rarity = ["Common", "Common", "UnCommon", "Rare"]
    records = []
    for position, (name, effect_type, p1, p2, accuracy, on_move, elements) in enumerate(rows):
        r = {"Name": jp(name), "NameEN": name, "ID": position + 1, "EffectValue1": p1, "EffectValue2": p2,
             "Accuracy": accuracy, "EffectType": effect_type, "Price": 10 + 5 * position,
             "Instruction": jp(name + " text"), "InstructionEN": name + " text",
             "Rarity": "Special" if name == "Last elixir" else rarity[position % len(rarity)],
             "Rank": 1 + position % 3, "Element": elements, "canActivateInStateMove": on_move,
             "IconSprite": "item_%d" % (position + 1)}
        records.append(r)
    return {"ItemParameterList": records}


def skills():
    rows = [  # name, power, elements, to self, to opponent, uses, rarity, rank, ref, motion
        ("Slash", 150, [], [], [], 5, "Common", 1, "standard_atk", "slash"),
        ("Fire", 120, ["FIRE"], [], [], 3, "Common", 1, "standard_atk", "fire"),
        ("Guard", 0, [], [effect("Defence up", "defenceUp", 3, 3)], [], 3, "UnCommon", 1, "standard_atk", "buff"),
        ("Shield bash", 100, [], [], [], 4, "UnCommon", 2, "standard_def", "blow"),
        ("Prayer", 0, [], [effect("Heal", "HPGain", 10, 1)], [], 2, "Rare", 2, "standard_atk", "heal"),
        ("Venom blade", 80, [], [], [effect("Poison", "poison", 0, 3)], 3, "Rare", 3, "standard_atk",
         "poison_attack"),
    ]
    records = []
    for position, (name, power, elements, to_self, to_opp, uses, rarity, rank, ref, motion) in enumerate(rows):
        r = {"Name": jp(name), "NameEN": name, "Power": power, "Element": elements, "EffectToSelf": to_self,
             "EffectToOpponent": to_opp, "ID": position, "TimesOfUse": uses, "IconSprite": "skill_%d" % position,
             "Instruction": jp(name + " text"), "InstructionEN": name + " text", "Price": 30 + 10 * position,
             "Rarity": rarity, "Rank": rank, "RefAbility": ref, "Motion": motion}
        records.append(r)
    return {"SkillParameterList": records}


SPECIAL_RELICS = {"cursed_skull", "warrior", "rogue", "priest", "curse_fire", "curse_ice", "curse_thunder"}


def relics():
    rarity = ["Common", "UnCommon", "Rare"]
    records = []
    for position, name in enumerate(RELICS):
        r = {"Name": jp(name), "NameEN": name, "ID": name, "Price": 50 + 10 * (position % 5),
             "Instruction": jp(name + " text"), "InstructionEN": name + " text",
             "Rarity": "Special" if name in SPECIAL_RELICS else rarity[position % len(rarity)],
             "IconSprite": "relic_" + name}
        records.append(r)
    return {"RelicParameterList": records}


def growth():
    records = []
    for rank in range(1, 9):
        r = {"HPBaseValue": 3 * rank, "ATKBaseValue": rank, "DEFBaseValue": 1 + rank // 2,
             "HPAdditionalValue": 2 * rank, "ATKAdditionalValue": 1 + rank // 2, "DEFAdditionalValue": 1 + rank // 3}
        if rank % 2:
            r = {"Name": "rank %d" % rank, **r}
        records.append(r)
    return {"StatusChangeParameterList": records}


def room(start, end, rank, enemy, random, shop, treasure, secret=None):
    r = {"StartPosition": start, "EndPosition": end, "Rank": rank, "FreqEventEnemy": enemy,
         "FreqEventRandom": random, "FreqEventShop": shop, "FreqEventTreasure": treasure}
    if secret is not None:
        r["PercentageSecretEvent"] = secret
    return r


def boss(position, *candidates):
    return {"Name": "boss at %d" % position, "Position": position, "EnemyCandidate": list(candidates)}


def dungeons():
    levels = [
        ("Upper floors", [room(0, 3, 1, 60, 20, 10, 10, 5), room(4, 8, 2, 50, 20, 15, 15)],
         [boss(4, "GiantSkellton", "GateKeeper"), boss(8, "Dragon", "Goldrake", "DeVDoolla")]),
        ("Middle floors", [room(0, 3, 3, 55, 20, 10, 15), room(4, 8, 4, 50, 25, 10, 15, 0)],
         [boss(4, "Kirin"), boss(8, "DeathWurm", "Shenlong")]),
        ("Deep floors", [room(0, 3, 5, 60, 15, 10, 15), room(4, 8, 6, 60, 15, 15, 10)],
         [boss(4, "Shenlong", "Kirin"), boss(8, "DaMoul")]),
    ]
    level_records = [{"Name": jp(name), "NameEN": name, "RoomNum": 8, "RoomParameters": rooms,
                      "BossParameters": bosses, "InfomationFloor": 6} for name, rooms, bosses in levels]
    return {"DungeonParameterList": [{"Name": jp("Quendrabask"), "NameEN": "Quendrabask",
                                      "LevelParameters": level_records}]}


def write(resource, catalogue):
    (key, records), = catalogue.items()
    lines = [json.dumps(r, ensure_ascii=False) for r in records]
    if resource == "DungeonData":  # one deep record: readable only when indented
        body = json.dumps(catalogue, ensure_ascii=False, indent=2)
    else:
        body = '{"%s": [\n  %s\n]}' % (key, ",\n  ".join(lines))
    (OUT / (resource + ".json")).write_text(body + "\n", encoding="utf-8")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for resource, make in [("AttackData", attacks), ("EnemyData", enemies), ("EquipData", equips),
                           ("ItemData", items), ("SkillData", skills), ("RelicData", relics),
                           ("StatusChangeData", growth), ("DungeonData", dungeons)]:
        write(resource, make())


if __name__ == "__main__":
    main()
