"""Skills, one tier per rank 1..9. The position is the identifier.

row: jp, en, power, elements, self effects, opponent effects, uses, icon, jp description,
en description, rarity, rank, refers to (atk/def), motion.
Placeholders in descriptions: {n} value and #{n} time of self effect n, (n) value and #(n) time of
opponent effect n; the game fills them in. A self effect of time 0 acts on the skill's own action only.
"""
from common import fx, BONE

F, I, T, C, P = "FIRE", "ICE", "THUNDER", "CURSE", "PENETRATION"
CO, U, R = "Common", "UnCommon", "Rare"
ATK, DEF = "standard_atk", "standard_def"

SKILLS = [
    # rank 1
    ("強打", "Power Strike", 150, [], [], [], 5, "sword-wound",
     "攻撃力の150%のダメージを与える。", "Deals 150% of ATK as damage.", CO, 1, ATK, "slash"),
    ("火炎弾", "Fire Bolt", 130, [F], [], [], 4, "fireball",
     "攻撃力の130%の炎属性ダメージを与える。", "Deals 130% of ATK as fire damage.", CO, 1, ATK, "fire"),
    ("氷結弾", "Ice Shard", 130, [I], [], [], 4, "ice-spell-cast",
     "攻撃力の130%の氷属性ダメージを与える。", "Deals 130% of ATK as ice damage.", CO, 1, ATK, "ice"),
    ("雷撃", "Lightning", 130, [T], [], [], 4, "lightning-arc",
     "攻撃力の130%の雷属性ダメージを与える。", "Deals 130% of ATK as thunder damage.", CO, 1, ATK, "thunder"),
    ("応急手当", "First Aid", 0, [], [fx("HPGainRatio", 25, 0)], [], 3, "healing",
     "最大HPの{0}%を回復する。", "Restores {0}% of max HP.", CO, 1, ATK, "heal"),
    ("気合い溜め", "Focus", 0, [], [fx("attackUpRatio", 30, 3)], [], 3, "muscle-up",
     "#{0}ターンの間、攻撃力が{0}%上昇する。", "ATK +{0}% for #{0} turns.", CO, 1, ATK, "buff"),
    ("盾構え", "Guard", 0, [], [fx("defenceUpRatio", 60, 2)], [], 4, "shield-reflect",
     "#{0}ターンの間、防御力が{0}%上昇する。", "DEF +{0}% for #{0} turns.", CO, 1, ATK, "buff"),
    # rank 2
    ("毒刃", "Venom Blade", 100, [], [], [fx("poison", 0, 3)], 4, "dripping-knife",
     "攻撃力の100%のダメージを与え、#(0)ターンの間<color=#7fbf3f>毒</color>にする。",
     "Deals 100% of ATK and poisons the enemy for #(0) turns.", CO, 2, ATK, "poison_attack"),
    ("目潰し", "Sand Toss", 50, [], [], [fx("darkness", 35, 2)], 4, "sands-of-time",
     "攻撃力の50%のダメージを与え、#(0)ターンの間、敵の攻撃を(0)%の確率で外させる。",
     "Deals 50% of ATK; for #(0) turns the enemy misses (0)% of the time.", CO, 2, ATK, "slash"),
    ("鎧砕き", "Armor Break", 110, [], [], [fx("defenceDownRatio", 30, 3)], 4, "armor-downgrade",
     "攻撃力の110%のダメージを与え、#(0)ターンの間、敵の防御力を(0)%下げる。",
     "Deals 110% of ATK and lowers enemy DEF by (0)% for #(0) turns.", CO, 2, ATK, "blow"),
    ("吸血斬り", "Blood Slash", 110, [], [fx("drain", 50, 0)], [], 4, "bloody-sword",
     "攻撃力の110%のダメージを与え、与えたダメージの{0}%だけHPを回復する。",
     "Deals 110% of ATK and heals {0}% of the damage dealt.", CO, 2, ATK, "slash"),
    ("達人の構え", "Master's Stance", 0, [], [fx("DefPosture", 80, 3)], [], 3, "swordman",
     "#{0}ターンの間、防御力を攻撃力の{0}%として計算する。",
     "For #{0} turns, your DEF counts as {0}% of your ATK.", U, 2, ATK, "buff"),
    ("威嚇", "Intimidate", 0, [], [], [fx("attackDownRatio", 30, 3)], 4, "shouting",
     "#(0)ターンの間、敵の攻撃力を(0)%下げる。", "Lowers enemy ATK by (0)% for #(0) turns.", CO, 2, ATK, "debuff"),
    # rank 3
    ("骨砕き", "Bone Breaker", 130, [], [], [fx("RemoveStack", BONE, 0)], 3, "bone-mace",
     "攻撃力の130%のダメージを与え、敵に積み重なった骨の累積を砕く。",
     "Deals 130% of ATK and shatters the enemy's piled-up bones.", U, 3, ATK, "blow"),
    ("ファイアストーム", "Firestorm", 170, [F], [], [], 3, "fire-wave",
     "攻撃力の170%の炎属性ダメージを与える。", "Deals 170% of ATK as fire damage.", CO, 3, ATK, "fire"),
    ("ブリザード", "Blizzard", 170, [I], [], [], 3, "frozen-orb",
     "攻撃力の170%の氷属性ダメージを与える。", "Deals 170% of ATK as ice damage.", CO, 3, ATK, "ice"),
    ("サンダーストーム", "Thunderstorm", 170, [T], [], [], 3, "lightning-storm",
     "攻撃力の170%の雷属性ダメージを与える。", "Deals 170% of ATK as thunder damage.", CO, 3, ATK, "thunder"),
    ("勇敢な突撃", "Brave Charge", 120, [], [fx("Strength", 40, 3)], [], 3, "charging-bull",
     "攻撃力の120%のダメージを与え、#{0}ターンの間、残りHPが多いほど攻撃力が上がる（最大{0}%）。",
     "Deals 120% of ATK; for #{0} turns, ATK rises with remaining HP (up to {0}%).", U, 3, ATK, "slash"),
    ("逆境の奮起", "Rally", 0, [], [fx("Adversity", 80, 3)], [], 3, "heart-beats",
     "#{0}ターンの間、減ったHPの割合に応じて攻撃力が上がる（最大{0}%）。",
     "For #{0} turns, ATK rises with the share of HP lost (up to {0}%).", U, 3, ATK, "buff"),
    ("しびれ斬り", "Numbing Slash", 90, [], [], [fx("paralyze", 0, 1)], 3, "lightning-slashes",
     "攻撃力の90%のダメージを与え、敵を<color=#bfbf00>麻痺</color>させる。",
     "Deals 90% of ATK and paralyzes the enemy.", R, 3, ATK, "thunder"),
    # rank 4
    ("貫通撃", "Piercing Thrust", 130, [P], [], [], 4, "spear-hook",
     "防御力を無視して、攻撃力の130%のダメージを与える。", "Deals 130% of ATK, ignoring DEF.", CO, 4, ATK, "slash"),
    ("盾撃", "Shield Bash", 200, [], [], [fx("Topple", 30, 0)], 4, "shield-bash",
     "防御力の200%のダメージを与え、敵を<color=#bf7f3f>転倒</color>させることがある。",
     "Deals 200% of DEF and may topple the enemy.", CO, 4, DEF, "blow"),
    ("沈黙の呪い", "Hex of Silence", 60, [], [], [fx("silence", 0, 3)], 3, "silenced",
     "攻撃力の60%のダメージを与え、#(0)ターンの間、敵を<color=#7f7fbf>沈黙</color>させる。",
     "Deals 60% of ATK and silences the enemy for #(0) turns.", U, 4, ATK, "curse"),
    ("再生の祈り", "Prayer of Renewal", 0, [], [fx("HPGainRatio", 10, 3)], [], 3, "prayer-beads",
     "最大HPの{0}%を回復し、その後#{0}ターンの間、行動するたびに{0}%回復する。",
     "Restores {0}% of max HP now and on each action for the next #{0} turns.", U, 4, ATK, "heal"),
    ("呪詛", "Malediction", 140, [C], [], [fx("attackDownRatio", 20, 2)], 4, "cursed-star",
     "攻撃力の140%の呪い属性ダメージを与え、#(0)ターンの間、敵の攻撃力を(0)%下げる。",
     "Deals 140% of ATK as curse damage and lowers enemy ATK by (0)% for #(0) turns.", CO, 4, ATK, "curse"),
    ("鉄壁", "Iron Wall", 0, [], [fx("defenceUpRatio", 100, 2), fx("BlockDebuffs", 0, 2)], [], 2, "bordered-shield",
     "#{0}ターンの間、防御力が{0}%上昇し、弱体化を受けなくなる。",
     "DEF +{0}% and immunity to debuffs for #{0} turns.", CO, 4, ATK, "buff"),
    # rank 5
    ("旋風斬", "Whirlwind", 200, [], [], [], 3, "sword-spin",
     "攻撃力の200%のダメージを与える。", "Deals 200% of ATK as damage.", CO, 5, ATK, "slash"),
    ("浄化", "Purify", 0, [], [fx("resetDebuffs", 0, 0), fx("resetBadStatus", 0, 0), fx("HPGainRatio", 15, 0)], [], 3, "sparkles",
     "弱体化と状態異常を全て治し、最大HPの{2}%を回復する。",
     "Cures every debuff and ailment and restores {2}% of max HP.", CO, 5, ATK, "heal"),
    ("聖なる加護", "Sanctuary", 0, [], [fx("BlockBadStatus", 0, 3), fx("registCurse", 1, 3)], [], 3, "aura",
     "#{0}ターンの間、状態異常を受けなくなり、呪い耐性が上昇する。",
     "For #{0} turns, blocks status ailments and raises curse resistance.", U, 5, ATK, "buff"),
    ("魔力解放", "Arcane Burst", 180, [P], [], [], 2, "magic-swirl",
     "防御力を無視して、攻撃力の180%のダメージを与える。", "Deals 180% of ATK, ignoring DEF.", U, 5, ATK, "ult"),
    ("吸魂", "Soul Siphon", 150, [C], [fx("drain", 70, 0)], [], 3, "ghost",
     "攻撃力の150%の呪い属性ダメージを与え、与えたダメージの{0}%だけHPを回復する。",
     "Deals 150% of ATK as curse damage and heals {0}% of the damage dealt.", U, 5, ATK, "curse"),
    ("影分身", "Shadow Step", 0, [], [fx("dodgeUp", 40, 2)], [], 3, "shadow-follower",
     "#{0}ターンの間、{0}%の確率で攻撃を回避する。", "For #{0} turns, dodge attacks {0}% of the time.", CO, 5, ATK, "buff"),
    # rank 6
    ("不死の誓い", "Deathless Oath", 0, [], [fx("immortal", 0, 2)], [], 2, "angel-wings",
     "#{0}ターンの間、HPが1未満にならない。", "For #{0} turns, your HP cannot fall below 1.", U, 6, ATK, "buff"),
    ("紅蓮", "Crimson Lotus", 230, [F], [], [], 2, "fire-flower",
     "攻撃力の230%の炎属性ダメージを与える。", "Deals 230% of ATK as fire damage.", CO, 6, ATK, "fire"),
    ("絶対零度", "Absolute Zero", 200, [I], [], [fx("attackDownRatio", 30, 2)], 2, "snowflake-2",
     "攻撃力の200%の氷属性ダメージを与え、#(0)ターンの間、敵の攻撃力を(0)%下げる。",
     "Deals 200% of ATK as ice damage and lowers enemy ATK by (0)% for #(0) turns.", CO, 6, ATK, "ice"),
    ("雷神の鉄槌", "Thunder God's Hammer", 200, [T], [], [fx("paralyze", 0, 1)], 2, "thor-hammer",
     "攻撃力の200%の雷属性ダメージを与え、敵を<color=#bfbf00>麻痺</color>させる。",
     "Deals 200% of ATK as thunder damage and paralyzes the enemy.", U, 6, ATK, "thunder"),
    ("城塞の構え", "Fortress Stance", 0, [], [fx("DefPosture", 130, 3)], [], 2, "castle",
     "#{0}ターンの間、防御力を攻撃力の{0}%として計算する。",
     "For #{0} turns, your DEF counts as {0}% of your ATK.", U, 6, ATK, "buff"),
    ("衰弱の呪い", "Withering Hex", 0, [], [], [fx("attackDownRatio", 30, 3), fx("defenceDownRatio", 30, 3)], 3, "death-juice",
     "#(0)ターンの間、敵の攻撃力を(0)%、防御力を(1)%下げる。",
     "Lowers enemy ATK by (0)% and DEF by (1)% for #(0) turns.", CO, 6, ATK, "debuff"),
    # rank 7
    ("骸骨の加護", "Blessing of Bones", 0, [], [fx("Stack", BONE, 0)], [], 1, "skeleton-inside",
     "骨の累積を1つ得る。累積は戦闘後も残り、最大5つまで攻撃力と防御力を大きく上げる。",
     "Gain one Bone stack. Stacks stay after battle and, up to five, greatly raise ATK and DEF.", R, 7, ATK, "buff"),
    ("断罪", "Judgement", 260, [P], [], [], 2, "sword-altar",
     "防御力を無視して、攻撃力の260%のダメージを与える。", "Deals 260% of ATK, ignoring DEF.", U, 7, ATK, "ult"),
    ("鉄壁の盾撃", "Aegis Strike", 300, [], [], [], 3, "shield-impact",
     "防御力の300%のダメージを与える。", "Deals 300% of DEF as damage.", CO, 7, DEF, "blow"),
    ("捨て身", "Desperate Blow", 200, [], [fx("Adversity", 120, 3)], [], 2, "sword-break",
     "攻撃力の200%のダメージを与え、#{0}ターンの間、減ったHPの割合に応じて攻撃力が上がる（最大{0}%）。",
     "Deals 200% of ATK; for #{0} turns, ATK rises with the share of HP lost (up to {0}%).", U, 7, ATK, "slash"),
    ("大いなる癒し", "Great Healing", 0, [], [fx("HPGainRatio", 50, 0), fx("resetBadStatus", 0, 0)], [], 2, "heart-plus",
     "最大HPの{0}%を回復し、状態異常を治す。", "Restores {0}% of max HP and cures ailments.", CO, 7, ATK, "heal"),
    ("英雄の凱歌", "Hero's Anthem", 0, [], [fx("attackUpRatio", 50, 3), fx("defenceUpRatio", 50, 3)], [], 2, "trumpet-flag",
     "#{0}ターンの間、攻撃力が{0}%、防御力が{1}%上昇する。", "ATK +{0}% and DEF +{1}% for #{0} turns.", CO, 7, ATK, "buff"),
    # rank 8
    ("メテオ", "Meteor", 300, [F], [], [], 2, "meteor-impact",
     "攻撃力の300%の炎属性ダメージを与える。", "Deals 300% of ATK as fire damage.", U, 8, ATK, "ult"),
    ("神速の剣", "Godspeed", 220, [], [fx("dodgeUp", 30, 2)], [], 3, "wingfoot",
     "攻撃力の220%のダメージを与え、#{0}ターンの間、{0}%の確率で攻撃を回避する。",
     "Deals 220% of ATK; for #{0} turns, dodge attacks {0}% of the time.", CO, 8, ATK, "slash"),
    ("死の宣告", "Death Sentence", 0, [C], [], [fx("death", 0, 3)], 1, "death-zone",
     "敵に<color=#bf0000>死の刻印</color>を刻む。解除されなければ#(0)ターン後の終わりに死亡する。",
     "Brands the enemy with a death mark: unless removed, it dies at the end of #(0) turns.", R, 8, ATK, "curse"),
    ("天地崩壊", "Cataclysm", 180, [F, I, T], [], [], 2, "crowned-explosion",
     "攻撃力の180%の炎・氷・雷属性ダメージを与える。", "Deals 180% of ATK as fire, ice and thunder damage.", U, 8, ATK, "ult"),
    ("勇者の一撃", "Brave's Strike", 250, [], [fx("Strength", 60, 3)], [], 2, "sword-brandish",
     "攻撃力の250%のダメージを与え、#{0}ターンの間、残りHPが多いほど攻撃力が上がる（最大{0}%）。",
     "Deals 250% of ATK; for #{0} turns, ATK rises with remaining HP (up to {0}%).", CO, 8, ATK, "slash"),
    # rank 9
    ("終焉の剣", "Sword of Ending", 350, [P], [], [], 1, "shattered-sword",
     "防御力を無視して、攻撃力の350%のダメージを与える。", "Deals 350% of ATK, ignoring DEF.", U, 9, ATK, "ult"),
    ("神の盾", "Divine Aegis", 0, [], [fx("BlockDebuffs", 0, 3), fx("BlockBadStatus", 0, 3), fx("defenceUpRatio", 100, 3)], [], 2, "magic-shield",
     "#{0}ターンの間、弱体化と状態異常を受けず、防御力が{2}%上昇する。",
     "For #{0} turns, blocks debuffs and ailments and raises DEF by {2}%.", CO, 9, ATK, "buff"),
    ("生命の奔流", "Torrent of Life", 0, [], [fx("HPGainRatio", 30, 2)], [], 2, "life-in-the-balance",
     "最大HPの{0}%を回復し、その後#{0}ターンの間、行動するたびに{0}%回復する。",
     "Restores {0}% of max HP now and on each action for the next #{0} turns.", CO, 9, ATK, "heal"),
    ("竜殺し", "Dragonslayer", 280, [], [], [fx("defenceDownRatio", 50, 3)], 2, "dragon-head",
     "攻撃力の280%のダメージを与え、#(0)ターンの間、敵の防御力を(0)%下げる。",
     "Deals 280% of ATK and lowers enemy DEF by (0)% for #(0) turns.", CO, 9, ATK, "slash"),
]

PRICE_BY_RARITY = {"Common": 1.0, "UnCommon": 1.3, "Rare": 1.7}


def price(rank, rarity):
    return int(round((20 + 18 * rank) * PRICE_BY_RARITY[rarity] / 5.0) * 5)


def build():
    out = []
    for i, (jp, en, power, elems, sfx, ofx, uses, icon, djp, den, rar, rank, ref, motion) in enumerate(SKILLS):
        out.append({"Name": jp, "NameEN": en, "Power": power, "Element": list(elems),
                    "EffectToSelf": sfx, "EffectToOpponent": ofx, "EnableOnSilence": False, "ID": i,
                    "TimesOfUse": uses, "IconSprite": icon, "Instruction": djp, "InstructionEN": den,
                    "Price": price(rank, rar), "Rarity": rar, "Rank": rank, "RefAbility": ref, "Motion": motion})
    return out
