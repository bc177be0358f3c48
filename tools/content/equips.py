"""Equipment, one tier per rank 1..9 (rank 9 is only reached by the upward shifts of reward draws).

row: jp, en, rank, rarity, atk, def, resist dict (Fire, Ice, Thunder, Silence, Paralyze, Poison, Darkness,
Curse), on-hit list of (EffectParameter, percent), icon, jp description, en description.
The normal attack never carries an element, so elemental equipment gives resistance, never damage.
"""
from common import fx

S, IM = "Strong", "Immune"
RESIST_KEYS = ["Fire", "Ice", "Thunder", "Silence", "Paralyze", "Poison", "Darkness", "Curse"]

EQUIPS = [
    # rank 1
    ("木の棍棒", "Wooden Club", 1, "Common", 2, 0, {}, [], "wood-club",
     "ありふれた木の棍棒。無いよりはましだ。", "A plain wooden club. Better than bare hands."),
    ("銅の短剣", "Copper Dagger", 1, "Common", 1, 1, {}, [], "stiletto",
     "身を守るにも使える小ぶりな短剣。", "A small dagger, handy for parrying too."),
    ("革の鎧", "Leather Armor", 1, "Common", 0, 1, {}, [], "leather-armor",
     "なめし革を重ねた軽い鎧。", "Light armor of layered tanned leather."),
    ("木の盾", "Wooden Shield", 1, "Common", 0, 2, {}, [], "round-shield",
     "板を打ち付けただけの丸盾。", "A round shield of nailed planks."),
    ("毒針", "Venom Needle", 1, "UnCommon", 1, 0, {}, [(fx("poison", 0, 2), 25)], "sewing-needle",
     "攻撃時25%で敵を<color=#7fbf3f>毒</color>にする。", "Attacks poison the enemy 25% of the time."),
    # rank 2
    ("青銅の剣", "Bronze Sword", 2, "Common", 3, 0, {}, [], "broadsword",
     "駆け出しの冒険者が好んで使う剣。", "A sword favoured by fledgling adventurers."),
    ("鎖帷子", "Chain Mail", 2, "Common", 0, 2, {}, [], "chain-mail",
     "細かな鉄の輪を編んだ鎧。", "Armor woven from small iron rings."),
    ("狩人の弓", "Hunter's Bow", 2, "Common", 2, 0, {}, [(fx("darkness", 20, 2), 30)], "pocket-bow",
     "攻撃時30%で敵の目を射抜き、<color=#7f7f7f>暗闇</color>にする。", "Attacks blind the enemy 30% of the time."),
    ("火鼠の外套", "Fire-Rat Cloak", 2, "UnCommon", 0, 1, {"Fire": S}, [], "cloak",
     "燃えない鼠の毛で織った外套。炎に強い。", "Woven from the fur of a fireproof rat. Resists fire."),
    ("避雷の指輪", "Grounding Ring", 2, "UnCommon", 0, 1, {"Thunder": S}, [], "ring",
     "雷を大地へ逃がす指輪。雷に強い。", "Sends lightning into the ground. Resists thunder."),
    # rank 3
    ("鉄の剣", "Iron Sword", 3, "Common", 5, 0, {}, [], "pointy-sword",
     "よく鍛えられた鉄の剣。", "A well-forged iron sword."),
    ("鉄の盾", "Iron Shield", 3, "Common", 0, 3, {}, [], "shield",
     "頑丈な鉄の盾。", "A sturdy iron shield."),
    ("戦槌", "War Hammer", 3, "UnCommon", 4, 0, {}, [(fx("Topple", 50, 0), 30)], "hammer-drop",
     "攻撃時30%で敵を<color=#bf7f3f>転倒</color>させることがある。", "Attacks may topple the enemy (30% to try)."),
    ("霜の護符", "Frost Charm", 3, "UnCommon", 0, 1, {"Ice": S}, [], "frozen-ring",
     "冷気を退ける護符。氷に強い。", "A charm that wards off the cold. Resists ice."),
    ("静寂の首飾り", "Hush Pendant", 3, "UnCommon", 0, 1, {"Silence": S, "Paralyze": S}, [], "gem-pendant",
     "心を静める首飾り。沈黙と麻痺に強い。", "Calms the mind. Resists silence and paralysis."),
    ("しびれの短剣", "Numbing Dagger", 3, "Rare", 3, 0, {}, [(fx("paralyze", 0, 0), 15)], "dripping-blade",
     "攻撃時15%で敵を<color=#bfbf00>麻痺</color>させる。", "Attacks paralyze the enemy 15% of the time."),
    # rank 4
    ("鋼の剣", "Steel Sword", 4, "Common", 6, 0, {}, [], "shining-sword",
     "鋼を鍛えた切れ味鋭い剣。", "A keen blade of forged steel."),
    ("鋼の鎧", "Steel Armor", 4, "Common", 0, 4, {}, [], "breastplate",
     "全身を覆う鋼の鎧。", "Steel plate that covers the whole body."),
    ("騎士の盾", "Knight's Shield", 4, "Common", 1, 3, {"Paralyze": S}, [], "templar-shield",
     "騎士団の紋章入りの盾。麻痺に強い。", "Bears an order's crest. Resists paralysis."),
    ("毒蛇の牙", "Viper Fang", 4, "UnCommon", 5, 0, {}, [(fx("poison", 0, 2), 35)], "fangs",
     "攻撃時35%で敵を<color=#7fbf3f>毒</color>にする。", "Attacks poison the enemy 35% of the time."),
    ("魔除けの護符", "Ward Talisman", 4, "UnCommon", 0, 2, {"Curse": S, "Darkness": S}, [], "charm",
     "邪気を払う護符。呪いと暗闇に強い。", "Drives off evil. Resists curses and darkness."),
    # rank 5
    ("ミスリルの剣", "Mithril Sword", 5, "Common", 8, 0, {}, [], "relic-blade",
     "軽く鋭いミスリル製の剣。", "A light, keen blade of mithril."),
    ("ミスリルの鎧", "Mithril Mail", 5, "Common", 0, 5, {}, [], "mail-shirt",
     "羽のように軽いミスリルの鎧。", "Mithril mail, light as a feather."),
    ("炎の剣", "Flame Brand", 5, "UnCommon", 7, 0, {"Fire": S}, [], "fire-ray",
     "刀身に炎を宿す剣。炎に強い。", "A blade with a flame inside. Resists fire."),
    ("氷の盾", "Ice Shield", 5, "UnCommon", 0, 4, {"Ice": S}, [], "ice-shield",
     "溶けない氷で作られた盾。氷に強い。", "Made of ice that never melts. Resists ice."),
    ("破魔の首飾り", "Purity Necklace", 5, "UnCommon", 0, 2, {"Poison": S, "Paralyze": S}, [], "gem-necklace",
     "清らかな石の首飾り。毒と麻痺に強い。", "A necklace of pure stones. Resists poison and paralysis."),
    ("狂戦士の斧", "Berserker Axe", 5, "Rare", 12, -3, {}, [], "battle-axe",
     "防御を捨てて振るう大斧。防御力が3下がる。", "Swung with no thought of defence. DEF -3."),
    # rank 6
    ("ルーンブレード", "Rune Blade", 6, "Common", 10, 0, {}, [], "rune-sword",
     "ルーン文字が刻まれた魔法の剣。", "A magic sword engraved with runes."),
    ("ルーンアーマー", "Rune Armor", 6, "Common", 0, 6, {}, [], "layered-armor",
     "守りのルーンを刻んだ鎧。", "Armor engraved with runes of warding."),
    ("雷鳴の槍", "Thunder Spear", 6, "Rare", 9, 0, {"Thunder": S}, [(fx("paralyze", 0, 0), 15)], "lightning-saber",
     "攻撃時15%で敵を<color=#bfbf00>麻痺</color>させる。雷に強い。", "Attacks paralyze 15% of the time. Resists thunder."),
    ("聖騎士の盾", "Paladin Shield", 6, "UnCommon", 0, 5, {"Curse": S}, [], "cross-shield",
     "祝福を受けた盾。呪いに強い。", "A blessed shield. Resists curses."),
    ("暗殺者の短剣", "Assassin's Dagger", 6, "UnCommon", 8, 0, {}, [(fx("poison", 0, 3), 40), (fx("darkness", 30, 2), 30)], "bowie-knife",
     "攻撃時40%で<color=#7fbf3f>毒</color>、30%で<color=#7f7f7f>暗闇</color>を与える。", "Attacks poison 40% and blind 30% of the time."),
    # rank 7
    ("オリハルコンの剣", "Orichalcum Sword", 7, "Common", 12, 0, {}, [], "zeus-sword",
     "伝説の金属で鍛えた剣。", "A sword forged from a legendary metal."),
    ("オリハルコンの鎧", "Orichalcum Armor", 7, "Common", 0, 8, {}, [], "chest-armor",
     "伝説の金属で作られた鎧。", "Armor made from a legendary metal."),
    ("竜鱗の盾", "Dragon Scale Shield", 7, "UnCommon", 0, 6, {"Fire": S, "Ice": S}, [], "dragon-shield",
     "竜の鱗を張った盾。炎と氷に強い。", "Faced with dragon scales. Resists fire and ice."),
    ("処刑人の大剣", "Executioner's Blade", 7, "Rare", 14, 0, {}, [(fx("defenceDownRatio", 30, 2), 35)], "two-handed-sword",
     "攻撃時35%で敵の防御力を30%下げる。", "Attacks lower the enemy's DEF by 30% 35% of the time."),
    ("賢者のローブ", "Sage's Robe", 7, "UnCommon", 0, 4, {"Silence": IM, "Curse": S}, [], "robe",
     "賢者が纏ったローブ。沈黙を無効にし、呪いに強い。", "Worn by a sage. Immune to silence, resists curses."),
    # rank 8
    ("聖銀の剣", "Holy Silver Sword", 8, "Common", 14, 0, {"Curse": S}, [], "winged-sword",
     "聖なる銀で鍛えた剣。呪いに強い。", "Forged of holy silver. Resists curses."),
    ("神鉄の鎧", "Adamant Armor", 8, "Common", 0, 9, {}, [], "heart-armor",
     "決して砕けぬ神鉄の鎧。", "Adamant plate that never breaks."),
    ("魔王殺し", "Demonbane", 8, "Rare", 13, 0, {}, [(fx("attackDownRatio", 20, 2), 35)], "crossed-swords",
     "攻撃時35%で敵の攻撃力を20%下げる。", "Attacks lower the enemy's ATK by 20% 35% of the time."),
    ("三界の護符", "Tri-Realm Amulet", 8, "Rare", 0, 4, {"Fire": S, "Ice": S, "Thunder": S}, [], "tribal-pendant",
     "三つの世界の力を宿す護符。炎・氷・雷に強い。", "Holds three realms' power. Resists fire, ice and thunder."),
    ("不動の大盾", "Immovable Bulwark", 8, "UnCommon", 0, 10, {"Paralyze": IM}, [], "spiked-shield",
     "大地に根ざす大盾。麻痺を無効にする。", "A shield rooted in the earth. Immune to paralysis."),
    # rank 9
    ("星砕きの剣", "Starbreaker", 9, "Common", 16, 0, {}, [], "shard-sword",
     "星をも砕くと謳われた剣。", "A sword said to shatter stars."),
    ("天空の鎧", "Celestial Armor", 9, "Common", 0, 11, {"Curse": S}, [], "shoulder-armor",
     "天の加護を受けた鎧。呪いに強い。", "Armor blessed by the heavens. Resists curses."),
    ("英雄王の剣", "Sword of the Hero King", 9, "Rare", 18, 2, {}, [(fx("Topple", 50, 0), 25)], "sword-in-stone",
     "古の英雄王の剣。攻撃時25%で敵を<color=#bf7f3f>転倒</color>させることがある。", "The ancient hero king's blade. Attacks may topple (25% to try)."),
]

RARITY_PRICE = {"Common": 1.0, "UnCommon": 1.3, "Rare": 1.8}


def price(rank, rarity):
    return int(round((25 + 22 * rank) * RARITY_PRICE[rarity] / 5.0) * 5)


def build():
    out = []
    for i, (jp, en, rank, rarity, atk, df, resist, onhit, icon, ijp, ien) in enumerate(EQUIPS):
        rec = {"Name": jp, "NameEN": en, "ID": i, "Atk": atk, "Def": df, "Price": price(rank, rarity),
               "Instruction": ijp, "InstructionEN": ien, "Rarity": rarity, "Rank": rank}
        for k in RESIST_KEYS:
            if k in resist:
                rec["RegistStrength_" + k] = resist[k]
        rec.update({"IconSprite": icon, "OnHitEffect": [e for e, _ in onhit],
                    "OnHitEffectPercent": [p for _, p in onhit]})
        out.append(rec)
    return out
