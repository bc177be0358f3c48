#!/usr/bin/env python3
"""Writes the eight catalogues of data/ from the tables in this folder and checks them.

    python3 tools/content/generate.py            # write data/*.json, then check
    python3 tools/content/generate.py --check    # check only the tables, write nothing

Icon names are checked against the game-icons list when one is given with --icons
(icons.json of the npm package @iconify-json/game-icons).
"""
import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import attacks  # noqa: E402
import enemies  # noqa: E402
import equips  # noqa: E402
import items  # noqa: E402
import layout  # noqa: E402
import relics  # noqa: E402
import skills  # noqa: E402


def enum_names():
    """Member names of every enumeration, read from the rules' own vocabulary."""
    text = open(os.path.join(ROOT, "src", "rules", "Defs.h"), encoding="utf-8").read()
    out = {}
    for m in re.finditer(r"struct EnumNames<(\w+)> \{.*?names\{(.*?)\};", text, re.S):
        out[m.group(1)] = re.findall(r'"([^"]*)"', m.group(2))
    return out


# Tuning: every price of equipment, items and skills, in percent. Gold should be short: a price rise
# (the maniac modifier on prices) then costs the adventurer something.
PRICE_SCALE = 300


def priced(records, scale=None):
    scale = PRICE_SCALE if scale is None else scale
    for r in records:
        r["Price"] = int(round(r["Price"] * scale / 100))
    return records


def catalogues():
    return {
        "AttackData": ("AttackParameterList", attacks.build()),
        "EnemyData": ("EnemyParameterList", enemies.build()),
        "EquipData": ("EquipParameterList", priced(equips.build())),
        "ItemData": ("ItemParameterList", priced(items.build())),
        "SkillData": ("SkillParameterList", priced(skills.build())),
        "RelicData": ("RelicParameterList", relics.build()),
        "StatusChangeData": ("StatusChangeParameterList", layout.growth()),
        "DungeonData": ("DungeonParameterList", layout.dungeon()),
    }


class Checker:
    def __init__(self, cats, names, icons):
        self.c = {k: v[1] for k, v in cats.items()}
        self.n = names
        self.icons = icons
        self.errors = []

    def err(self, where, msg):
        self.errors.append("%s: %s" % (where, msg))

    def enum(self, where, kind, value):
        if value not in self.n[kind]:
            self.err(where, "%r is not a %s" % (value, kind))

    def effects(self, where, lst):
        for j, e in enumerate(lst):
            self.enum("%s[%d].EffectID" % (where, j), "EFFECTS", e["EffectID"])
            if not e["Name"] or not e["NameEN"]:
                self.err("%s[%d]" % (where, j), "effect without a name")
            if e["EffectID"] in ("Stack", "RemoveStack") and e["EffectValue"] != 1:
                self.err("%s[%d]" % (where, j), "only the Bone stack (1) has tables")

    def elements(self, where, lst):
        if len(lst) > 4:
            self.err(where, "more than four element tags")
        for e in lst:
            self.enum(where, "ELEMENTS", e)

    def icon(self, where, name):
        if not name:
            self.err(where, "no picture")
        elif self.icons is not None and name not in self.icons:
            self.err(where, "%r is not a game-icons name" % name)

    def texts(self, where, rec, fields):
        for f in fields:
            if not rec.get(f):
                self.err(where, "empty " + f)

    def run(self):
        atk = self.c["AttackData"]
        if [a["ID"] for a in atk] != list(range(len(atk))) or len(atk) != len(self.n["ATTACKS"]):
            self.err("AttackData", "IDs must be 0..%d" % (len(self.n["ATTACKS"]) - 1))
        for i, a in enumerate(atk):
            w = "AttackData[%d]" % i
            if attacks.NAMES[i] != self.n["ATTACKS"][i]:
                self.err(w, "row %s stands where %s belongs" % (attacks.NAMES[i], self.n["ATTACKS"][i]))
            self.texts(w, a, ["Name", "NameEN"])
            self.elements(w + ".Element", a["Element"])
            self.effects(w + ".EffectToSelf", a["EffectToSelf"])
            self.effects(w + ".EffectToOpponent", a["EffectToOpponent"])
            self.enum(w + ".Motion", "BATTLE_MOTION", a["Motion"])
            if not 0 <= a["NextAttackData"] < len(atk):
                self.err(w, "follow-up outside the catalogue")
        self.check_enemies(atk)
        self.check_objects()
        self.check_layout()
        return self.errors

    def check_enemies(self, atk):
        en = self.c["EnemyData"]
        if len(en) != len(self.n["ENEMYS"]):
            self.err("EnemyData", "one record per enemy is needed")
        ranks = set()
        for i, e in enumerate(en):
            w = "EnemyData[%d] (%s)" % (i, self.n["ENEMYS"][i])
            if e["ID"] != i:
                self.err(w, "ID is not the position")
            if enemies.ENEMIES[i][0] != self.n["ENEMYS"][i]:
                self.err(w, "row %s stands here" % enemies.ENEMIES[i][0])
            self.texts(w, e, ["Name", "NameEN"])
            ranks.add(e["Rank"])
            pat = e["AttackPattern"]
            if not (len(pat) == len(e["AttackPatternFrequency"]) == len(e["AttackPatternCoolDown"])):
                self.err(w, "parallel attack lists differ in length")
            for a in pat:
                self.enum(w + ".AttackPattern", "ATTACKS", a)
            self.enum(w + ".Rarity", "RARITY", e["Rarity"])
            self.enum(w + ".StatusChangeType", "ENEMY_STATUS_CHANGE_TYPE", e["StatusChangeType"])
            self.enum(w + ".NerfType", "ENEMY_NERF_TYPE", e["NerfType"])
            for k, v in e.items():
                if k.startswith("RegistStrength_"):
                    self.enum(w + "." + k, "REGIST_STRENGTH", v)
            self.icon(w + ".EnemySprite", e["EnemySprite"])
            for r in e["ManiacReplacer"]:
                if r["AttackPatternReplace"] not in pat:
                    self.err(w, "replacer names %s, which it does not have" % r["AttackPatternReplace"])
                self.enum(w + ".ManiacReplacer", "ATTACKS", r["NewAttackPattern"])
            # A silenced enemy whose every attack is cooling down keeps its old choice, so each enemy
            # needs an attack that is always available.
            always = [a for a, f, c in zip(pat, e["AttackPatternFrequency"], e["AttackPatternCoolDown"])
                      if f > 0 and c == 0 and atk[attacks.NAMES.index(a)]["EnableOnSilence"]]
            if not always:
                self.err(w, "no attack that is always available")
            for a in pat:
                nxt = atk[attacks.NAMES.index(a)]["NextAttackData"]
                if nxt and attacks.NAMES[nxt] not in pat:
                    self.err(w, "%s leads to %s, which it lacks" % (a, attacks.NAMES[nxt]))
            for a, f in zip(pat, e["AttackPatternFrequency"]):
                if f == 0 and not any(attacks.NAMES[atk[attacks.NAMES.index(b)]["NextAttackData"]] == a
                                      for b in pat if atk[attacks.NAMES.index(b)]["NextAttackData"]):
                    self.err(w, "%s has weight 0 and no attack leads to it" % a)
        if len(self.c["StatusChangeData"]) < max(ranks):
            self.err("StatusChangeData", "a growth table is missing for rank %d" % max(ranks))

    def check_objects(self):
        seen = {}
        for cat, key in (("EquipData", None), ("ItemData", None), ("SkillData", None), ("RelicData", None)):
            for i, r in enumerate(self.c[cat]):
                w = "%s[%d] (%s)" % (cat, i, r["NameEN"])
                want = i + 1 if cat == "ItemData" else i
                if cat == "RelicData":
                    if r["ID"] != self.n["RELICS"][i]:
                        self.err(w, "ID is not the position")
                elif r["ID"] != want:
                    self.err(w, "ID is not the position")
                self.texts(w, r, ["Name", "NameEN", "Instruction", "InstructionEN"])
                self.enum(w + ".Rarity", "RARITY", r["Rarity"])
                self.icon(w + ".IconSprite", r["IconSprite"])
                for lang in ("Name", "NameEN"):
                    # Multi-object draws drop repeats by name, so names are unique across the kinds.
                    if (lang, r[lang]) in seen:
                        self.err(w, "name %r also used by %s" % (r[lang], seen[(lang, r[lang])]))
                    seen[(lang, r[lang])] = w
        for i, r in enumerate(self.c["EquipData"]):
            w = "EquipData[%d]" % i
            if len(r["OnHitEffect"]) != len(r["OnHitEffectPercent"]):
                self.err(w, "parallel on-hit lists differ in length")
            self.effects(w + ".OnHitEffect", r["OnHitEffect"])
        types = set()
        enemy_types = {2, 7, 8, 9, 10, 11, 12, 13, 18, 22, 24, 26}
        for i, r in enumerate(self.c["ItemData"]):
            w = "ItemData[%d]" % i
            types.add(r["EffectType"])
            self.elements(w + ".Element", r["Element"])
            if r["EffectType"] == 99 and r["ID"] not in (9, 17):
                self.err(w, "type 99 only acts for identifiers 9 and 17")
            if r["EffectType"] in enemy_types and r["canActivateInStateMove"]:
                self.err(w, "an item aimed at the enemy cannot be usable while walking")
        need = set(range(1, 29)) | {50, 99}
        if need - types:
            self.err("ItemData", "effect types without an item: %s" % sorted(need - types))
        ids = {r["ID"]: r for r in self.c["ItemData"]}
        for ident, typ in ((1, 1), (9, 99), (17, 99), (24, 28)):
            if ids.get(ident, {}).get("EffectType") != typ:
                self.err("ItemData", "item %d must be of type %d" % (ident, typ))
        for i, s in enumerate(self.c["SkillData"]):
            w = "SkillData[%d]" % i
            self.elements(w + ".Element", s["Element"])
            self.effects(w + ".EffectToSelf", s["EffectToSelf"])
            self.effects(w + ".EffectToOpponent", s["EffectToOpponent"])
            self.enum(w + ".RefAbility", "SKILL_ATTACK_REF_ABILITY", s["RefAbility"])
            self.enum(w + ".Motion", "BATTLE_MOTION", s["Motion"])
            for lang in ("Instruction", "InstructionEN"):
                text = s[lang]
                for m in re.findall(r"#?\{(\d)\}", text):
                    if int(m) >= len(s["EffectToSelf"]):
                        self.err(w + "." + lang, "placeholder {%s} names a missing self effect" % m)
                for m in re.findall(r"#?\((\d)\)", text):
                    if int(m) >= len(s["EffectToOpponent"]):
                        self.err(w + "." + lang, "placeholder (%s) names a missing opponent effect" % m)

    def check_layout(self):
        en = self.c["EnemyData"]
        draw_ranks = set()
        for li, lv in enumerate(self.c["DungeonData"][0]["LevelParameters"]):
            w = "DungeonData[0].LevelParameters[%d]" % li
            covered = []
            for r in lv["RoomParameters"]:
                s = r["FreqEventEnemy"] + r["FreqEventRandom"] + r["FreqEventShop"] + r["FreqEventTreasure"]
                if s != 100:
                    self.err(w, "room frequencies of %s add up to %d" % (r["Name"], s))
                covered += range(r["StartPosition"], r["EndPosition"] + 1)
                draw_ranks.add(r["Rank"])
                normal = li < 2
                for isnormal in ((True, False) if normal else (False,)):
                    if not any(e["Rank"] == r["Rank"] and e["Rarity"] != "Special" and
                               not (isnormal and e["NerfType"] == "delete") for e in en):
                        self.err(w, "rank %d has no drawable enemy%s" % (r["Rank"], " on normal" if isnormal else ""))
            if sorted(set(covered)) != list(range(lv["RoomNum"] + 1)):
                self.err(w, "room ranges do not cover 0..RoomNum exactly")
            if lv["RoomNum"] not in [b["Position"] for b in lv["BossParameters"]]:
                self.err(w, "no boss at RoomNum")
            for b in lv["BossParameters"]:
                if len(b["EnemyCandidate"]) != 3:
                    self.err(w, "boss floor %d needs three candidates" % b["Position"])
                for c in b["EnemyCandidate"]:
                    self.enum(w, "ENEMYS", c)
                    if en[self.n["ENEMYS"].index(c)]["Rarity"] != "Special":
                        self.err(w, "boss %s is not Special" % c)
        # Object draws shift up to two ranks above a room's rank (the rank shift, the rogue's treasure,
        # the mimic's chest) and one above an enemy's rank, so objects exist up to there.
        top = max(max(draw_ranks) + 2, max(e["Rank"] for e in en) + 1)
        for cat in ("ItemData", "SkillData", "EquipData"):
            have = {r["Rank"] for r in self.c[cat] if r["Rarity"] != "Special"}
            missing = [k for k in range(1, top + 1) if k not in have]
            if missing:
                self.err(cat, "no drawable record of rank %s" % missing)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    ap.add_argument("--icons", help="icons.json of @iconify-json/game-icons")
    ap.add_argument("--out", default=os.path.join(ROOT, "data"))
    args = ap.parse_args()
    icons = None
    if args.icons:
        with open(args.icons, encoding="utf-8") as f:
            icons = set(json.load(f)["icons"])
    cats = catalogues()
    errors = Checker(cats, enum_names(), icons).run()
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print("%d problems" % len(errors), file=sys.stderr)
        return 1
    if not args.check:
        os.makedirs(args.out, exist_ok=True)
        for res, (key, records) in cats.items():
            with open(os.path.join(args.out, res + ".json"), "w", encoding="utf-8") as f:
                json.dump({key: records}, f, ensure_ascii=False, indent=1)
                f.write("\n")
        print("wrote %d catalogues to %s" % (len(cats), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
