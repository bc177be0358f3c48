"""The 111 enemy attacks, in ATTACKS order.

Each row: member, Japanese name, English name, power (% of ATK), elements, effects on the attacker,
effects on the player, usable while silenced, follow-up attack (member or None), motion.
An effect placed by an attack gets one extra turn when it is stored, so a time of 1 here costs the
player exactly one action (paralyze, Topple, Stun) or lasts through the player's next action.
"""
from common import fx, BONE

F, I, T, C, P = "FIRE", "ICE", "THUNDER", "CURSE", "PENETRATION"

ATTACKS = [
    # --- common moves ---
    ("Standard", "攻撃", "Attack", 100, [], [], [], True, None, "slash"),
    ("Powerful", "強打", "Heavy Blow", 150, [], [], [], True, None, "blow"),
    ("Fireball", "ファイアボール", "Fireball", 125, [F], [], [], False, None, "fire"),
    ("Spark", "スパーク", "Spark", 110, [T], [], [], False, None, "thunder"),
    ("Icebolt", "アイスボルト", "Ice Bolt", 115, [I], [], [], False, None, "ice"),
    ("Dissolve", "溶解液", "Dissolving Slime", 80, [], [], [fx("defenceDownRatio", 30, 2)], True, None, "poison_attack"),
    ("Roar", "威嚇の咆哮", "Intimidating Roar", 0, [], [], [fx("attackDownRatio", 20, 2)], True, None, "debuff"),
    ("Encourage", "鼓舞", "Rally Cry", 0, [], [fx("attackUpRatio", 30, 3)], [], True, None, "buff"),
    ("FireSlash", "火炎斬り", "Flame Slash", 135, [F], [], [], True, None, "fire"),
    ("Paralyze", "しびれ打ち", "Numbing Strike", 80, [], [], [fx("paralyze", 0, 1)], True, None, "thunder"),
    ("SilenceAttack", "沈黙の呪文", "Silencing Spell", 60, [], [], [fx("silence", 0, 2)], False, None, "curse"),
    ("Poison", "毒攻撃", "Poison Bite", 80, [], [], [fx("poison", 0, 2)], True, None, "poison_attack"),
    ("Heal", "回復魔法", "Healing Spell", 0, [], [fx("HPGainRatio", 20, 0)], [], False, None, "heal"),
    ("Barrier", "防御結界", "Barrier", 0, [], [fx("defenceUpRatio", 50, 3)], [], False, None, "buff"),
    ("DivinePunishment", "天罰", "Divine Punishment", 140, [P], [], [], False, None, "thunder"),
    ("BattleCry", "雄叫び", "Battle Cry", 0, [], [fx("attackUpRatio", 25, 3)], [fx("defenceDownRatio", 15, 2)], True, None, "buff"),
    ("ShieldCharge", "盾の突進", "Shield Charge", 110, [], [], [fx("Topple", 30, 1)], True, None, "blow"),
    ("Holler", "怒号", "Holler", 0, [], [], [fx("defenceDownRatio", 25, 3)], True, None, "debuff"),
    ("Smash", "叩きつけ", "Smash", 170, [], [], [], True, None, "blow"),
    ("UltimatePower", "渾身の一撃", "All-Out Strike", 250, [], [], [], True, None, "ult"),
    ("Prank", "いたずら", "Prank", 40, [], [], [fx("darkness", 30, 2)], True, None, "slash"),
    ("Sharpen", "刃を研ぐ", "Sharpen", 0, [], [fx("attackUpRatio", 40, 2)], [], True, None, "buff"),
    ("DeathBolt", "死の雷", "Death Bolt", 135, [C, T], [], [], False, None, "curse"),
    ("Charge", "力を溜める", "Gathering Strength", 0, [], [fx("defenceUpRatio", 30, 1)], [], True, "UltimatePower", "buff"),
    ("GhastyWind", "亡者の風", "Ghastly Wind", 100, [C], [], [fx("attackDownRatio", 15, 2)], False, None, "curse"),
    # Must keep the names 自爆 / Explosion: the survivor of this attack earns an achievement.
    ("Explosion", "自爆", "Explosion", 300, [], [fx("death", 0, 0)], [], True, None, "ult"),
    ("NoAction", "様子を見ている", "Watching", 0, [], [], [], True, None, "none"),
    ("Drain", "吸血", "Blood Drain", 100, [], [fx("drain", 50, 0)], [], True, None, "slash"),
    ("PoisonMist", "毒霧", "Poison Mist", 40, [], [], [fx("poison", 0, 2), fx("darkness", 20, 2)], True, None, "poison_attack"),
    ("DeathShout", "断末魔の叫び", "Death Shriek", 90, [C], [], [fx("attackDownRatio", 20, 2), fx("defenceDownRatio", 20, 2)], True, None, "curse"),
    ("Rooting", "根を張る", "Take Root", 0, [], [fx("HPGainRatio", 10, 2), fx("defenceUpRatio", 30, 2)], [], True, None, "heal"),
    ("Harden", "硬化", "Harden", 0, [], [fx("defenceUpRatio", 80, 2)], [], True, None, "buff"),
    ("FireBreath", "火の息", "Fire Breath", 140, [F], [], [], True, None, "fire"),
    ("ClawAttack", "引き裂き", "Rending Claw", 120, [], [], [], True, None, "slash"),
    ("DoubleUp", "闘志倍増", "Double Up", 0, [], [fx("attackUpRatio", 100, 1)], [], True, None, "buff"),
    ("ChangeType", "変身", "Shift Form", 0, [], [fx("resetDebuffs", 0, 0), fx("resetBadStatus", 0, 0), fx("attackUpRatio", 20, 3)], [], True, None, "buff"),
    ("ThunderBolt", "サンダーボルト", "Thunderbolt", 150, [T], [], [], False, None, "thunder"),
    ("Immortalize", "不死の儀", "Rite of Undying", 0, [], [fx("immortal", 0, 2)], [], False, None, "buff"),
    ("BloodMagic", "血の魔術", "Blood Magic", 120, [C], [fx("drain", 100, 0)], [], False, None, "curse"),
    ("BlackCurse", "黒き呪い", "Black Curse", 80, [C], [], [fx("weakenCurse", 1, 3)], False, None, "curse"),
    ("DeathMark", "死の刻印", "Mark of Death", 0, [C], [], [fx("death", 0, 4)], False, None, "curse"),
    # --- the dark hero ---
    ("SwordOfOath", "誓いの剣", "Sword of Oath", 160, [], [], [], True, None, "slash"),
    ("HeroesAura", "英雄の闘気", "Hero's Aura", 0, [], [fx("BlockDebuffs", 0, 2), fx("BlockBadStatus", 0, 2), fx("defenceUpRatio", 30, 2)], [], True, "HeroesThunder", "buff"),
    ("HeroesThunder", "英雄の雷", "Hero's Thunder", 190, [T], [], [], False, None, "thunder"),
    # --- the giant skeleton: its bones pile up and are scattered by its dance ---
    ("Reassemble", "再構築", "Reassemble", 0, [], [fx("Stack", BONE, 0), fx("HPGainRatio", 8, 0)], [], True, None, "heal"),
    ("HoneHoneDance", "ホネホネダンス", "Rattle Dance", 0, [], [fx("RemoveStack", BONE, 0), fx("attackUpRatio", 60, 1)], [], True, "BoneAttack", "buff"),
    ("BoneAttack", "骨撃", "Bone Strike", 130, [], [], [], True, None, "blow"),
    ("SkullAttack", "髑髏の呪い", "Skull Curse", 110, [C], [], [fx("darkness", 20, 2)], False, None, "curse"),
    ("GhastyStorm", "怨霊の嵐", "Ghastly Storm", 150, [C, I], [], [], False, None, "curse"),
    ("CurseOfHell", "地獄の呪詛", "Curse of Hell", 60, [C], [], [fx("poison", 0, 3), fx("silence", 0, 2)], False, None, "curse"),
    ("PowUpLeo", "獅子の誇り", "Lion's Pride", 0, [], [fx("attackUpRatio", 25, 6)], [], True, None, "buff"),
    ("DrainSoul", "魂喰らい", "Soul Drain", 130, [C], [fx("drain", 100, 0)], [], False, None, "curse"),
    ("Cleave", "薙ぎ払い", "Cleave", 150, [], [], [fx("defenceDownRatio", 20, 2)], True, None, "slash"),
    ("Chaos", "混沌の波動", "Wave of Chaos", 80, [C], [], [fx("darkness", 25, 2), fx("silence", 0, 2), fx("poison", 0, 2)], False, None, "curse"),
    ("Mirrage", "蜃気楼", "Mirage", 0, [], [fx("dodgeUp", 40, 2)], [], False, None, "buff"),
    ("Concentration", "精神統一", "Concentration", 0, [], [fx("attackUpRatio", 50, 1), fx("resetBadStatus", 0, 0)], [], True, "Cleave", "buff"),
    ("MagicAttack", "魔力弾", "Arcane Bolt", 120, [P], [], [], False, None, "thunder"),
    # --- breaths ---
    ("BreathFire", "灼熱のブレス", "Searing Breath", 160, [F], [], [], True, None, "fire"),
    ("BreathIce", "凍てつくブレス", "Freezing Breath", 150, [I], [], [fx("attackDownRatio", 20, 2)], True, None, "ice"),
    ("BreathThunder", "雷鳴のブレス", "Thunder Breath", 150, [T], [], [fx("paralyze", 0, 1)], True, None, "thunder"),
    ("ParalizeEye", "麻痺の魔眼", "Paralyzing Gaze", 0, [], [], [fx("paralyze", 0, 1)], True, None, "debuff"),
    ("CrawStrong", "剛爪", "Iron Claw", 170, [], [], [], True, None, "slash"),
    ("PoisonFang", "毒牙", "Venom Fang", 110, [], [], [fx("poison", 0, 2)], True, None, "poison_attack"),
    # --- the lord of flies and Baal's two clubs ---
    ("CurseOfFly", "蝿の王の呪い", "Curse of the Fly Lord", 50, [C], [], [fx("poison", 0, 3), fx("attackDownRatio", 20, 3), fx("weakenCurse", 1, 3)], False, None, "curse"),
    ("Aymur", "追放の槌アイムール", "Aymur, the Driver", 170, [T], [], [fx("Topple", 40, 1)], True, None, "thunder"),
    ("Yagrush", "追撃の槌ヤグルシ", "Yagrush, the Chaser", 140, [T, P], [], [], True, None, "thunder"),
    ("DeathRoar", "死の咆哮", "Roar of Death", 0, [], [], [fx("attackDownRatio", 30, 2), fx("defenceDownRatio", 30, 2)], True, None, "debuff"),
    ("HellFire", "獄炎", "Hellfire", 170, [F, C], [], [], False, None, "fire"),
    ("Dance", "怪しい踊り", "Eerie Dance", 0, [], [fx("dodgeUp", 30, 2), fx("attackUpRatio", 20, 2)], [], True, None, "buff"),
    # The turn-limit attack every enemy falls back to when a fight drags on.
    ("GetSerious", "本気を出す", "Gets Serious", 250, [P], [fx("attackUpRatio", 50, 99)], [], True, None, "ult"),
    ("IcyPenetrate", "氷槍", "Ice Lance", 140, [I, P], [], [], False, None, "ice"),
    ("Stomping", "踏みつけ", "Stomp", 160, [], [], [fx("Topple", 30, 1)], True, None, "blow"),
    ("GroundBeat", "地鳴らし", "Earthshaker", 100, [], [], [fx("Stun", 0, 1)], True, None, "blow"),
    # --- the dimension demon: it slips out of the world, then tears it open ---
    ("DimensionalWarp", "次元転移", "Dimensional Warp", 0, [], [fx("dodgeUp", 60, 1)], [], False, "DimensionalBurst", "buff"),
    ("DimensionalBurst", "次元崩壊", "Dimensional Collapse", 200, [P], [], [], False, None, "ult"),
    ("AtkUpDefDown", "捨て身の構え", "Reckless Stance", 0, [], [fx("attackUpRatio", 60, 3), fx("defenceDownRatio", 50, 3)], [], True, None, "buff"),
    # --- the demigod ---
    ("DemiGodBuff", "半神の威光", "Demigod's Glory", 0, [], [fx("attackUpRatio", 30, 3), fx("defenceUpRatio", 30, 3)], [], True, "DemiGodAttack", "buff"),
    ("DemiGodDebuff", "半神の裁定", "Demigod's Verdict", 0, [], [], [fx("attackDownRatio", 25, 3), fx("defenceDownRatio", 25, 3)], True, "DemiGodFinal", "debuff"),
    ("DemiGodAttack", "半神の剛拳", "Demigod's Fist", 160, [], [], [], True, None, "blow"),
    ("DemiGodLaugh", "半神の哄笑", "Demigod's Laughter", 0, [], [fx("HPGainRatio", 8, 0)], [fx("resetBuffs", 0, 0)], True, None, "debuff"),
    ("DemiGodFinal", "神威", "Divine Wrath", 240, [T], [], [], True, None, "ult"),
    # --- the Dark Lord ---
    ("DarkLordAura1", "魔王の覇気", "Dark Lord's Presence", 0, [], [fx("DarkLordAura", 40, 2), fx("resetDebuffs", 0, 0), fx("resetBadStatus", 0, 0)], [], True, None, "buff"),
    ("DarkLordFlame", "魔炎", "Demon Flame", 130, [F], [], [], False, None, "fire"),
    ("DarkLordice", "魔氷", "Demon Frost", 130, [I], [], [], False, None, "ice"),
    ("DarkLordThunder", "魔雷", "Demon Thunder", 130, [T], [], [], False, None, "thunder"),
    ("DarkLoadHeal", "闇の再生", "Dark Regeneration", 0, [], [fx("HPGainRatio", 10, 0)], [], True, None, "heal"),
    ("DarkLordDebuff1", "魔王の威圧", "Dark Lord's Menace", 0, [], [], [fx("attackDownRatio", 25, 3), fx("resetBuffs", 0, 0)], True, "DarkLordPunch", "debuff"),
    ("DarkLordDebuff2", "魔王の呪縛", "Dark Lord's Binding", 60, [C], [], [fx("weakenFire", 1, 2), fx("weakenIce", 1, 2), fx("weakenThunder", 1, 2)], False, None, "curse"),
    ("DarkLordPunch", "魔王の鉄拳", "Dark Lord's Fist", 140, [], [], [], True, None, "blow"),
    ("DarkLordAura2", "魔王の真髄", "Dark Lord Unbound", 0, [], [fx("DarkLordAura", 50, 3), fx("attackUpRatio", 20, 3), fx("BlockDebuffs", 0, 3)], [], True, None, "buff"),
    ("DarkLordLaughter", "魔王の嘲笑", "Dark Lord's Laughter", 0, [], [], [fx("RemoveStack", BONE, 0), fx("resetBuffs", 0, 0), fx("resetGoodStatus", 0, 0), fx("attackDownRatio", 20, 2)], True, None, "debuff"),
    # --- the kirin ---
    ("KirinThunder", "麒麟の雷", "Kirin's Thunder", 170, [T], [], [], False, None, "thunder"),
    ("KirinMark", "麒麟の刻印", "Kirin's Brand", 0, [], [], [fx("weakenThunder", 2, 2)], False, "KirinThunder", "debuff"),
    ("KirinFlash", "麒麟の閃光", "Kirin's Flash", 100, [T], [], [fx("darkness", 40, 2)], True, None, "thunder"),
    # --- the death wurm ---
    ("Bite", "噛みつき", "Bite", 130, [], [], [], True, None, "slash"),
    ("WurmPoison", "腐食毒", "Corrosive Venom", 90, [], [], [fx("poison", 0, 4), fx("defenceDownRatio", 20, 3)], True, None, "poison_attack"),
    ("WurmDesolve", "丸呑み", "Swallow Whole", 130, [P], [], [], True, None, "poison_attack"),
    ("SilenceAttackStrong", "沈黙の大呪文", "Greater Silence", 100, [], [], [fx("silence", 0, 3)], False, None, "curse"),
    ("IronTail", "鋼の尾", "Iron Tail", 180, [], [], [fx("Topple", 30, 1)], True, None, "blow"),
    ("GigaSpark", "ギガスパーク", "Giga Spark", 160, [T], [], [fx("paralyze", 0, 1)], False, None, "thunder"),
    # --- the dragon king: each roar announces the element that follows ---
    ("DK_Roar1", "龍王の咆哮・壱", "Dragon King's Roar I", 0, [], [fx("attackUpRatio", 20, 3)], [], True, "DK_PoisonFire", "buff"),
    ("DK_PoisonFire", "毒炎", "Venom Flame", 120, [F], [], [fx("poison", 0, 3)], True, None, "fire"),
    ("DK_Attack", "龍王の爪", "Dragon King's Claw", 150, [], [], [], True, None, "slash"),
    ("DK_Breath", "龍王の息吹", "Dragon King's Breath", 110, [F, I, T], [], [], True, None, "fire"),
    ("DK_Roar2", "龍王の咆哮・弐", "Dragon King's Roar II", 0, [], [], [fx("defenceDownRatio", 20, 2)], True, "DK_SilenceIce", "debuff"),
    ("DK_SilenceIce", "封氷", "Sealing Ice", 130, [I], [], [fx("silence", 0, 2)], True, None, "ice"),
    ("DK_Heal", "龍王の再生", "Dragon King's Renewal", 0, [], [fx("HPGainRatio", 12, 0)], [], True, None, "heal"),
    ("DK_Roar3", "龍王の咆哮・参", "Dragon King's Roar III", 0, [], [fx("BlockBadStatus", 0, 3)], [], True, "DK_ParalyzeThunder", "buff"),
    ("DK_ParalyzeThunder", "縛雷", "Binding Thunder", 140, [T], [], [fx("paralyze", 0, 1)], True, "DK_Aura", "thunder"),
    ("DK_Aura", "龍王の覇気", "Dragon King's Aura", 0, [], [fx("attackUpRatio", 30, 3), fx("defenceUpRatio", 30, 3)], [], True, None, "buff"),
    ("SuperDance", "狂乱の舞", "Frenzied Dance", 0, [], [fx("dodgeUp", 40, 2), fx("attackUpRatio", 40, 2)], [], True, None, "buff"),
]

NAMES = [a[0] for a in ATTACKS]


def build():
    records = []
    for i, (member, jp, en, power, elems, self_fx, opp_fx, on_silence, nxt, motion) in enumerate(ATTACKS):
        records.append({
            "Name": jp, "NameEN": en, "Power": power, "Element": list(elems),
            "EffectToSelf": self_fx, "EffectToOpponent": opp_fx, "EnableOnSilence": on_silence,
            "NextAttackData": NAMES.index(nxt) if nxt else 0, "ID": i, "Motion": motion,
        })
    return records
