"""Shared helpers for the content generator: effect records and their display names."""

# Names shown in battle messages for every effect an attack, skill or equipment carries.
EFFECT_NAMES = {
    "attackUp": ("攻撃力上昇", "Atk Up"),
    "attackDown": ("攻撃力減少", "Atk Down"),
    "defenceUp": ("防御力上昇", "Def Up"),
    "defenceDown": ("防御力減少", "Def Down"),
    "attackUpRatio": ("攻撃力上昇", "Atk Up"),
    "attackDownRatio": ("攻撃力減少", "Atk Down"),
    "defenceUpRatio": ("防御力上昇", "Def Up"),
    "defenceDownRatio": ("防御力減少", "Def Down"),
    "silence": ("沈黙", "Silence"),
    "paralyze": ("麻痺", "Paralyze"),
    "poison": ("毒", "Poison"),
    "darkness": ("暗闇", "Darkness"),
    "onHitFire": ("炎属性付与", "Enchant Fire"),
    "onHitIce": ("氷属性付与", "Enchant Ice"),
    "onHitThunder": ("雷属性付与", "Enchant Thunder"),
    "dodgeUp": ("回避", "Dodge"),
    "drain": ("吸収", "Drain"),
    "HPGain": ("回復", "Regeneration"),
    "registFire": ("炎耐性上昇", "Regist Fire"),
    "registIce": ("氷耐性上昇", "Regist Ice"),
    "registThunder": ("雷耐性上昇", "Regist Thunder"),
    "damage": ("自傷", "Self-Harm"),
    "death": ("死の刻印", "Deathmark"),
    "immortal": ("不死", "Immortal"),
    "registCurse": ("呪い耐性上昇", "Regist Curse"),
    "resetBuffs": ("強化消去", "Reset Buffs"),
    "resetGoodStatus": ("強化消去", "Reset Good Status"),
    "resetDebuffs": ("弱体化消去", "Reset Debuffs"),
    "resetBadStatus": ("状態異常消去", "Reset Bad Status"),
    "Stack": ("骨の累積", "Bone Stack"),
    "BlockDebuffs": ("弱体化無効", "Disable Debuffs"),
    "BlockBadStatus": ("状態異常無効", "Disable Status Disorder"),
    "Strength": ("勇敢な突撃", "Brave Charge"),
    "Adversity": ("逆境の奮起", "Inspired"),
    "DefPosture": ("達人の構え", "Posture of Mastery"),
    "HPGainRatio": ("回復", "Regeneration"),
    "Topple": ("転倒", "Topple"),
    "Stun": ("行動不能", "Stun"),
    "RemoveStack": ("累積効果消去", "Remove Stack"),
    "DarkLordAura": ("魔王の心臓", "Heart of Darklord"),
    "weakenFire": ("炎耐性減少", "Vulnerable to Fire"),
    "weakenIce": ("氷耐性減少", "Vulnerable to Ice"),
    "weakenThunder": ("雷耐性減少", "Vulnerable to Thunder"),
    "weakenCurse": ("呪い耐性減少", "Vulnerable to Curse"),
}

BONE = 1  # the identifier of the Bone stack


def fx(effect, value=0, time=0):
    """One EffectParameter record."""
    jp, en = EFFECT_NAMES[effect]
    return {"Name": jp, "NameEN": en, "EffectID": effect, "EffectValue": value, "EffectTime": time}
