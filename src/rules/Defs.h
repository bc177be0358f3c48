/*
 * Gives the rules their numeric constants, enumerations and category lists, with the conversions
 * between a member, its number and its name. Each enumeration runs from 0 without gaps, so a
 * member's value is also its position in the matching EnumNames array. IsDefined, ToString and
 * FromString all rest on that array: its length sets the valid range and its order sets the
 * values. The category predicates pass their list to Contains, which scans it. All the data is
 * constexpr, so there is no mutable state to share and nothing to initialise first.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The game-wide vocabulary: constants of the rules, the shared enumerations and the category lists.
// Enumeration values are stored in catalogues and run files, so they are fixed and never renumbered.
namespace qb::Defs {

// The constants are signed, like the enumeration values, so comparing one with a container's
// unsigned size() calls for a cast, as in IsDefined below.
inline constexpr int32_t PLAYER_EQUIP_MAX = 2;
inline constexpr int32_t PLAYER_ITEM_MAX = 2;
inline constexpr int32_t PLAYER_SKILL_MAX = 4;
inline constexpr int32_t PLAYER_HP_START = 20;
inline constexpr int32_t PLAYER_ATK_START = 5;
inline constexpr int32_t PLAYER_DEF_START = 1;
inline constexpr int32_t DUNGEON_CHOICE_NUM = 2;
inline constexpr int32_t DUNGEON_SHOW_FUTURE = 3;
inline constexpr int32_t REWARD_CHOICE_NUM = 3;
inline constexpr int32_t REWARD_ITEM_RATE = 20;
inline constexpr int32_t TREASURE_OBJ_NUM = 3;
inline constexpr int32_t SHOP_OBJ_NUM = 6;
inline constexpr int32_t SLIP_RATIO = 10;
inline constexpr int32_t TIME_SHORT_PUSH = 20;
// 10, 5 and 1 add up to 16, not 100. Taken as shares of their sum, Common has 10/16 and Rare 1/16,
// so changing one ratio moves the shares of the other two as well.
inline constexpr int32_t RARITY_COMMON_RATIO = 10;
inline constexpr int32_t RARITY_UNCOMMON_RATIO = 5;
inline constexpr int32_t RARITY_RARE_RATIO = 1;
// Put in place of the 1 above, it makes the sum 18 and Rare's share 3/18, a sixth instead of a
// sixteenth.
inline constexpr int32_t RARITY_RARE_RATIO_MANIAC = 3;
// The relic ratios have their own sum, 15, and compare only with one another: the 3 for Rare is a
// fifth here.
inline constexpr int32_t RARITY_RELIC_COMMON_RATIO = 7;
inline constexpr int32_t RARITY_RELIC_UNCOMMON_RATIO = 5;
inline constexpr int32_t RARITY_RELIC_RARE_RATIO = 3;
inline constexpr int32_t MANIAC_LEVEL_MAX = 10;
inline constexpr int32_t REGIST_BASE = 128;

// Element tags of attacks, skills and items; PENETRATION ignores defence.
enum class ELEMENTS : int32_t {
    FIRE = 0, ICE = 1, THUNDER = 2, CURSE = 3, PENETRATION = 4
};
// Written by hand, as are the other _COUNT constants. A new member has to raise both this number
// and the length of its EnumNames array, because neither is derived from the enumeration.
inline constexpr int32_t ELEMENTS_COUNT = 5;

// Kind of the single item-or-skill reward after a battle.
enum class REWARD_TYPE : int32_t {
    Item = 0, Skill = 1
};
inline constexpr int32_t REWARD_TYPE_COUNT = 2;

// Rarity of every catalogue entry; Special is never drawn at random.
enum class RARITY : int32_t {
    // The ratio constants above cover the first three values; Special has none.
    Common = 0, UnCommon = 1, Rare = 2, Special = 3
};
inline constexpr int32_t RARITY_COUNT = 4;

// Which stat a skill's power scales with.
enum class SKILL_ATTACK_REF_ABILITY : int32_t {
    standard_atk = 0, standard_def = 1
};
inline constexpr int32_t SKILL_ATTACK_REF_ABILITY_COUNT = 2;

// Bias of the growth options an enemy grants.
enum class ENEMY_STATUS_CHANGE_TYPE : int32_t {
    // None is 3, not 0, so a zero value means Balanced.
    Balanced = 0, Offensive = 1, Defensive = 2, None = 3
};
inline constexpr int32_t ENEMY_STATUS_CHANGE_TYPE_COUNT = 4;

// Resistance strength; counts as 2 minus the strength.
enum class REGIST_STRENGTH : int32_t {
    // The lower the number, the stronger the resistance. A zero-filled field would therefore mean
    // Immune, which is why the parameter structs start these fields at Middle explicitly.
    Immune = 0, Strong = 1, Middle = 2, Weak = 3
};
inline constexpr int32_t REGIST_STRENGTH_COUNT = 4;

// Kind of an event room.
enum class RANDOM_EVENT_ID : int32_t {
    // The spelling Infomation is repeated in the name list, and FromString matches exactly, so the
    // member and its text have to change together.
    Heal = 0, Random = 1, Infomation = 2
};
inline constexpr int32_t RANDOM_EVENT_ID_COUNT = 3;

// Named stacks an effect can build up.
enum class STACK_NAME : int32_t {
    ReservedForTest = 0, Bone = 1
};
inline constexpr int32_t STACK_NAME_COUNT = 2;

// Flags events leave on the player for the rest of the run.
enum class EVENT_FLAG : int32_t {
    // The values are consecutive numbers, not bit masks, so they cannot be combined with a bitwise
    // or. 0 is a real flag, not the absence of one.
    cursed_skull = 0, unbushed = 1, know_boss_info = 2
};
inline constexpr int32_t EVENT_FLAG_COUNT = 3;

// The adventurer's job.
enum class JOB_TYPE : int32_t {
    // The first three names also occur in RELICS, at 24 to 26. A job's number is therefore not the
    // number of the relic with the same name.
    warrior = 0, rogue = 1, priest = 2, tourist = 3
};
inline constexpr int32_t JOB_TYPE_COUNT = 4;
// The position in the item catalogue of the item the tourist starts with.
inline constexpr int32_t TOURIST_ITEM_POSITION = 3;

// The run's difficulty.
enum class DIFFICULTY_TYPE : int32_t {
    // Scoped enumerators compare by value, so normal < hard < maniac holds; a renumbering would
    // change the result of such comparisons.
    normal = 0, hard = 1, maniac = 2
};
inline constexpr int32_t DIFFICULTY_TYPE_COUNT = 3;

// Values of the language setting.
enum class LANGUAGE : int32_t {
    jp = 0, en = 1
};
inline constexpr int32_t LANGUAGE_COUNT = 2;

// Cause of a change of HP.
enum class DAMAGE_TYPE : int32_t {
    normal = 0, poison = 1, death = 2, gameEvent = 3, item = 4, heal = 5, crystal = 6
};
inline constexpr int32_t DAMAGE_TYPE_COUNT = 7;

// Reduction applied to an enemy on normal difficulty.
enum class ENEMY_NERF_TYPE : int32_t {
    none = 0, decrease_attack_20 = 1, decrease_defence_50 = 2, decrease_balanced_20 = 3,
    delete_ = 4 /* "delete": a C++ keyword, so the member carries a trailing underscore */,
    // Spelt differently from decrease_defence_50, and the same way in the name list. Changing only
    // one of the two would part the member from its text.
    decrese_defence_30 = 5
};
inline constexpr int32_t ENEMY_NERF_TYPE_COUNT = 6;

// The animation an attack or skill plays.
enum class BATTLE_MOTION : int32_t {
    // none comes last, as 12, so a zero-initialised motion is slash and not the absence of a
    // motion.
    slash = 0, buff = 1, debuff = 2, heal = 3, poison_attack = 4, poison_buff = 5, fire = 6, ice = 7,
    thunder = 8, curse = 9, blow = 10, ult = 11, none = 12
};
inline constexpr int32_t BATTLE_MOTION_COUNT = 13;

// Every effect that can be placed on a character.
enum class EFFECTS : int32_t {
    // The numbering does not group the effects by category: attackUp and attackDown are
    // neighbours, yet one is in BUFF and the other in DEBUFF. Test the category with the
    // predicates below, not with a range of values.
    attackUp = 0, attackDown = 1, defenceUp = 2, defenceDown = 3, attackUpRatio = 4, attackDownRatio = 5,
    defenceUpRatio = 6, defenceDownRatio = 7, silence = 8, paralyze = 9, poison = 10, darkness = 11,
    onHitFire = 12, onHitIce = 13, onHitThunder = 14, dodgeUp = 15, drain = 16, HPGain = 17, registFire = 18,
    registIce = 19, registThunder = 20, damage = 21, death = 22, immortal = 23, registCurse = 24,
    resetBuffs = 25, resetGoodStatus = 26, resetDebuffs = 27, resetBadStatus = 28, Stack = 29,
    BlockDebuffs = 30, BlockBadStatus = 31, Strength = 32, Adversity = 33, DefPosture = 34, HPGainRatio = 35,
    Topple = 36, Stun = 37, RemoveStack = 38, DarkLordAura = 39, weakenFire = 40, weakenIce = 41,
    weakenThunder = 42, weakenCurse = 43
};
inline constexpr int32_t EFFECTS_COUNT = 44;

// Identifier of every relic; also its index in the relic catalogue.
enum class RELICS : int32_t {
    // Some names are shared with EFFECTS but not their numbers: defenceUp is 1 here and 2 there.
    // The scoped enumerations stop one from being passed as the other, but a bare integer loses
    // that protection.
    attackUp = 0, defenceUp = 1, hpUp = 2, attackUpRate = 3, defenceUpRate = 4, getSale = 5,
    afterBattleRegan = 6, fireRegist = 7, iceRegist = 8, thunderRegist = 9, curseRegist = 10,
    paralyzeRegist = 11, silenceRegist = 12, poisonRegist = 13, darknessRegist = 14, phoenix = 15,
    pinch_elementRegist = 16, three_attackUp = 17, pinch_attackUp = 18, hpMax_defenceUp = 19,
    debuff_attackUp = 20, buffPlusOneTurn = 21, debuffMinusOneTurn = 22, cursed_skull = 23, warrior = 24,
    rogue = 25, priest = 26, curse_fire = 27, curse_ice = 28, curse_thunder = 29
};
inline constexpr int32_t RELICS_COUNT = 30;

// Identifier of every enemy; also its index in the enemy catalogue.
enum class ENEMYS : int32_t {
    // A new enemy takes the next free number at the end. Placing it in the middle would make
    // stored values and catalogue positions refer to a different enemy. Defs.cpp asserts that
    // Mimic is 49, so a shift of the last member fails to compile.
    Slime = 0, Warm = 1, WaterElemental = 2, FireElemental = 3, Imp = 4, Golem = 5, Goblin = 6, RedSlime = 7,
    Ork = 8, Gargoyle = 9, ThunderElemental = 10, DragonPuppy = 11, Drake = 12, Ogre = 13, Salamander = 14,
    FloatingEye = 15, Monk = 16, GhostKnight = 17, HobbGoblin = 18, MantisLord = 19, DeathAngel = 20,
    Chariot = 21, Mage = 22, Automata = 23, Mandrake = 24, Turtos = 25, Zombie = 26, Gemini = 27,
    Necromancer = 28, DarkHero = 29, GiantSkellton = 30, GateKeeper = 31, Leosura = 32, CountDevil = 33,
    Hydra = 34, Chimaeros = 35, Beelzebub = 36, Dragon = 37, Goldrake = 38, Blizzard = 39, Murdelephant = 40,
    DimensionEvil = 41, Steelscale = 42, DeVDoolla = 43, DaMoul = 44, DaMoul2 = 45, Kirin = 46,
    DeathWurm = 47, Shenlong = 48, Mimic = 49
};
inline constexpr int32_t ENEMYS_COUNT = 50;

// Identifier of every enemy attack; also its index in the attack catalogue.
enum class ATTACKS : int32_t {
    // Similar names are separate attacks: FireBreath is 32 and BreathFire 57, SilenceAttack is 10
    // and SilenceAttackStrong 97. Swapping them compiles without complaint, so check the number as
    // well as the name.
    Standard = 0, Powerful = 1, Fireball = 2, Spark = 3, Icebolt = 4, Dissolve = 5, Roar = 6, Encourage = 7,
    FireSlash = 8, Paralyze = 9, SilenceAttack = 10, Poison = 11, Heal = 12, Barrier = 13,
    DivinePunishment = 14, BattleCry = 15, ShieldCharge = 16, Holler = 17, Smash = 18, UltimatePower = 19,
    Prank = 20, Sharpen = 21, DeathBolt = 22, Charge = 23, GhastyWind = 24, Explosion = 25, NoAction = 26,
    Drain = 27, PoisonMist = 28, DeathShout = 29, Rooting = 30, Harden = 31, FireBreath = 32,
    ClawAttack = 33, DoubleUp = 34, ChangeType = 35, ThunderBolt = 36, Immortalize = 37, BloodMagic = 38,
    BlackCurse = 39, DeathMark = 40, SwordOfOath = 41, HeroesAura = 42, HeroesThunder = 43, Reassemble = 44,
    HoneHoneDance = 45, BoneAttack = 46, SkullAttack = 47, GhastyStorm = 48, CurseOfHell = 49, PowUpLeo = 50,
    DrainSoul = 51, Cleave = 52, Chaos = 53, Mirrage = 54, Concentration = 55, MagicAttack = 56,
    BreathFire = 57, BreathIce = 58, BreathThunder = 59, ParalizeEye = 60, CrawStrong = 61, PoisonFang = 62,
    CurseOfFly = 63, Aymur = 64, Yagrush = 65, DeathRoar = 66, HellFire = 67, Dance = 68, GetSerious = 69,
    IcyPenetrate = 70, Stomping = 71, GroundBeat = 72, DimensionalWarp = 73, DimensionalBurst = 74,
    AtkUpDefDown = 75, DemiGodBuff = 76, DemiGodDebuff = 77, DemiGodAttack = 78, DemiGodLaugh = 79,
    DemiGodFinal = 80, DarkLordAura1 = 81, DarkLordFlame = 82, DarkLordice = 83, DarkLordThunder = 84,
    DarkLoadHeal = 85, DarkLordDebuff1 = 86, DarkLordDebuff2 = 87, DarkLordPunch = 88, DarkLordAura2 = 89,
    DarkLordLaughter = 90, KirinThunder = 91, KirinMark = 92, KirinFlash = 93, Bite = 94, WurmPoison = 95,
    WurmDesolve = 96, SilenceAttackStrong = 97, IronTail = 98, GigaSpark = 99, DK_Roar1 = 100,
    DK_PoisonFire = 101, DK_Attack = 102, DK_Breath = 103, DK_Roar2 = 104, DK_SilenceIce = 105,
    DK_Heal = 106, DK_Roar3 = 107, DK_ParalyzeThunder = 108, DK_Aura = 109, SuperDance = 110
};
// Adding an attack touches four places: the enumeration, this count, the EnumNames length with its
// text, and the assertion of 111 in Defs.cpp.
inline constexpr int32_t ATTACKS_COUNT = 111;

// The member names of every enumeration, indexed by value: they form preference keys, texts and the
// readable dumps of run files, so they are spelt exactly as the members.
template <typename E> struct EnumNames;

// The length is spelt out, so one name too many fails to compile, while one too few leaves an
// empty name at the end and the size unchanged. Count the names whenever a list changes. An
// enumeration without such a specialisation cannot be used with IsDefined, ToString or FromString.
template <> struct EnumNames<ELEMENTS> {
    static constexpr std::array<std::string_view, 5> names{
        "FIRE", "ICE", "THUNDER", "CURSE", "PENETRATION"
    };
};
template <> struct EnumNames<REWARD_TYPE> {
    static constexpr std::array<std::string_view, 2> names{
        "Item", "Skill"
    };
};
// The order has to follow the values: swapping two texts here would compile, yet ToString and
// FromString would both exchange those two members.
template <> struct EnumNames<RARITY> {
    static constexpr std::array<std::string_view, 4> names{
        "Common", "UnCommon", "Rare", "Special"
    };
};
template <> struct EnumNames<SKILL_ATTACK_REF_ABILITY> {
    static constexpr std::array<std::string_view, 2> names{
        "standard_atk", "standard_def"
    };
};
template <> struct EnumNames<ENEMY_STATUS_CHANGE_TYPE> {
    static constexpr std::array<std::string_view, 4> names{
        "Balanced", "Offensive", "Defensive", "None"
    };
};
template <> struct EnumNames<REGIST_STRENGTH> {
    static constexpr std::array<std::string_view, 4> names{
        "Immune", "Strong", "Middle", "Weak"
    };
};
template <> struct EnumNames<RANDOM_EVENT_ID> {
    static constexpr std::array<std::string_view, 3> names{
        "Heal", "Random", "Infomation"
    };
};
template <> struct EnumNames<STACK_NAME> {
    static constexpr std::array<std::string_view, 2> names{
        "ReservedForTest", "Bone"
    };
};
// cursed_skull is also a relic name, so the enumeration asked decides the answer: FromString gives
// 0 for EVENT_FLAG and 23 for RELICS.
template <> struct EnumNames<EVENT_FLAG> {
    static constexpr std::array<std::string_view, 3> names{
        "cursed_skull", "unbushed", "know_boss_info"
    };
};
template <> struct EnumNames<JOB_TYPE> {
    static constexpr std::array<std::string_view, 4> names{
        "warrior", "rogue", "priest", "tourist"
    };
};
template <> struct EnumNames<DIFFICULTY_TYPE> {
    static constexpr std::array<std::string_view, 3> names{
        "normal", "hard", "maniac"
    };
};
template <> struct EnumNames<LANGUAGE> {
    static constexpr std::array<std::string_view, 2> names{
        "jp", "en"
    };
};
template <> struct EnumNames<DAMAGE_TYPE> {
    static constexpr std::array<std::string_view, 7> names{
        "normal", "poison", "death", "gameEvent", "item", "heal", "crystal"
    };
};
// Entry 4 reads "delete", without the underscore its member needs. ToString(delete_) therefore
// gives "delete", and FromString finds nothing for "delete_".
template <> struct EnumNames<ENEMY_NERF_TYPE> {
    static constexpr std::array<std::string_view, 6> names{
        "none", "decrease_attack_20", "decrease_defence_50", "decrease_balanced_20", "delete",
        "decrese_defence_30"
    };
};
template <> struct EnumNames<BATTLE_MOTION> {
    static constexpr std::array<std::string_view, 13> names{
        "slash", "buff", "debuff", "heal", "poison_attack", "poison_buff", "fire", "ice", "thunder", "curse",
        "blow", "ult", "none"
    };
};
template <> struct EnumNames<EFFECTS> {
    static constexpr std::array<std::string_view, 44> names{
        "attackUp", "attackDown", "defenceUp", "defenceDown", "attackUpRatio", "attackDownRatio",
        "defenceUpRatio", "defenceDownRatio", "silence", "paralyze", "poison", "darkness", "onHitFire",
        "onHitIce", "onHitThunder", "dodgeUp", "drain", "HPGain", "registFire", "registIce", "registThunder",
        "damage", "death", "immortal", "registCurse", "resetBuffs", "resetGoodStatus", "resetDebuffs",
        "resetBadStatus", "Stack", "BlockDebuffs", "BlockBadStatus", "Strength", "Adversity", "DefPosture",
        "HPGainRatio", "Topple", "Stun", "RemoveStack", "DarkLordAura", "weakenFire", "weakenIce",
        "weakenThunder", "weakenCurse"
    };
};
template <> struct EnumNames<RELICS> {
    static constexpr std::array<std::string_view, 30> names{
        "attackUp", "defenceUp", "hpUp", "attackUpRate", "defenceUpRate", "getSale", "afterBattleRegan",
        "fireRegist", "iceRegist", "thunderRegist", "curseRegist", "paralyzeRegist", "silenceRegist",
        "poisonRegist", "darknessRegist", "phoenix", "pinch_elementRegist", "three_attackUp",
        "pinch_attackUp", "hpMax_defenceUp", "debuff_attackUp", "buffPlusOneTurn", "debuffMinusOneTurn",
        "cursed_skull", "warrior", "rogue", "priest", "curse_fire", "curse_ice", "curse_thunder"
    };
};
// Names are compared whole, so DaMoul (44) and DaMoul2 (45) are not confused although one begins
// with the other.
template <> struct EnumNames<ENEMYS> {
    static constexpr std::array<std::string_view, 50> names{
        "Slime", "Warm", "WaterElemental", "FireElemental", "Imp", "Golem", "Goblin", "RedSlime", "Ork",
        "Gargoyle", "ThunderElemental", "DragonPuppy", "Drake", "Ogre", "Salamander", "FloatingEye", "Monk",
        "GhostKnight", "HobbGoblin", "MantisLord", "DeathAngel", "Chariot", "Mage", "Automata", "Mandrake",
        "Turtos", "Zombie", "Gemini", "Necromancer", "DarkHero", "GiantSkellton", "GateKeeper", "Leosura",
        "CountDevil", "Hydra", "Chimaeros", "Beelzebub", "Dragon", "Goldrake", "Blizzard", "Murdelephant",
        "DimensionEvil", "Steelscale", "DeVDoolla", "DaMoul", "DaMoul2", "Kirin", "DeathWurm", "Shenlong",
        "Mimic"
    };
};
// With 111 entries, a slip in the order is hard to see; Defs.cpp pins GetSerious to entry 69 as a
// sample.
template <> struct EnumNames<ATTACKS> {
    static constexpr std::array<std::string_view, 111> names{
        "Standard", "Powerful", "Fireball", "Spark", "Icebolt", "Dissolve", "Roar", "Encourage", "FireSlash",
        "Paralyze", "SilenceAttack", "Poison", "Heal", "Barrier", "DivinePunishment", "BattleCry",
        "ShieldCharge", "Holler", "Smash", "UltimatePower", "Prank", "Sharpen", "DeathBolt", "Charge",
        "GhastyWind", "Explosion", "NoAction", "Drain", "PoisonMist", "DeathShout", "Rooting", "Harden",
        "FireBreath", "ClawAttack", "DoubleUp", "ChangeType", "ThunderBolt", "Immortalize", "BloodMagic",
        "BlackCurse", "DeathMark", "SwordOfOath", "HeroesAura", "HeroesThunder", "Reassemble",
        "HoneHoneDance", "BoneAttack", "SkullAttack", "GhastyStorm", "CurseOfHell", "PowUpLeo", "DrainSoul",
        "Cleave", "Chaos", "Mirrage", "Concentration", "MagicAttack", "BreathFire", "BreathIce",
        "BreathThunder", "ParalizeEye", "CrawStrong", "PoisonFang", "CurseOfFly", "Aymur", "Yagrush",
        "DeathRoar", "HellFire", "Dance", "GetSerious", "IcyPenetrate", "Stomping", "GroundBeat",
        "DimensionalWarp", "DimensionalBurst", "AtkUpDefDown", "DemiGodBuff", "DemiGodDebuff",
        "DemiGodAttack", "DemiGodLaugh", "DemiGodFinal", "DarkLordAura1", "DarkLordFlame", "DarkLordice",
        "DarkLordThunder", "DarkLoadHeal", "DarkLordDebuff1", "DarkLordDebuff2", "DarkLordPunch",
        "DarkLordAura2", "DarkLordLaughter", "KirinThunder", "KirinMark", "KirinFlash", "Bite", "WurmPoison",
        "WurmDesolve", "SilenceAttackStrong", "IronTail", "GigaSpark", "DK_Roar1", "DK_PoisonFire",
        "DK_Attack", "DK_Breath", "DK_Roar2", "DK_SilenceIce", "DK_Heal", "DK_Roar3", "DK_ParalyzeThunder",
        "DK_Aura", "SuperDance"
    };
};

// True when the value is one of the enumeration's members.
template <typename E>
constexpr bool IsDefined(E value) {
    // An enumeration with a fixed underlying type can hold any int32_t, for instance after a cast
    // from a stored number, so being of type E does not prove that the value is a member.
    const auto v = static_cast<int32_t>(value);
    // The unsigned size is cast to a signed type so that a negative value is compared as negative
    // and not as a huge positive number.
    return v >= 0 && v < static_cast<int32_t>(EnumNames<E>::names.size());
}
// For a raw number, before it is cast. E cannot be deduced from an integer and has to be named:
// IsDefined<RELICS>(29) is true, IsDefined<RELICS>(30) is false.
template <typename E>
constexpr bool IsDefined(int32_t value) {
    return value >= 0 && value < static_cast<int32_t>(EnumNames<E>::names.size());
}

// The member's name; a value outside the enumeration reads as "?" rather than failing, since
// names are only shown or written, never used to decide a rule.
template <typename E>
constexpr std::string_view ToString(E value) {
    // The range test has to come first, since operator[] of std::array does no checking of its
    // own. The returned view points at a string literal, so it stays valid for the whole run.
    return IsDefined(value) ? EnumNames<E>::names[static_cast<size_t>(value)] : std::string_view("?");
}

// The member of that name, if there is one (exact spelling).
template <typename E>
constexpr std::optional<E> FromString(std::string_view name) {
    // E appears only in the return type, so callers have to name it, as in
    // FromString<RARITY>("Rare").
    const auto& names = EnumNames<E>::names;
    // A linear scan; the texts within one enumeration all differ, so the first match is the only
    // one.
    const auto it = std::find(names.begin(), names.end(), name);
    // Without this test an unknown name would become the list's size, for RARITY the value 4,
    // which is no member.
    if (it == names.end()) return std::nullopt;
    // The offset is the value: "Rare" stands at offset 2, which is RARITY::Rare.
    return static_cast<E>(it - names.begin());
}

// The six category lists, in their fixed order; rules only ask whether a value is a member.
inline constexpr std::array DEBUFF{EFFECTS::attackDown, EFFECTS::attackDownRatio, EFFECTS::defenceDown,
                                   EFFECTS::defenceDownRatio, EFFECTS::weakenCurse, EFFECTS::weakenFire,
                                   EFFECTS::weakenIce, EFFECTS::weakenThunder};
// The array length is deduced from the members, so an effect can be added to a category without
// changing a count.
inline constexpr std::array BUFF{EFFECTS::attackUp, EFFECTS::attackUpRatio, EFFECTS::defenceUp,
                                 EFFECTS::defenceUpRatio};
// Stun is deliberately absent: BlockBadStatus does not keep it out.
inline constexpr std::array BAD_STATUS{EFFECTS::poison, EFFECTS::paralyze, EFFECTS::silence,
                                       EFFECTS::darkness, EFFECTS::death, EFFECTS::Topple};
// The four effect lists share no member and together hold 27 of the 44 effects; the other 17, such
// as HPGain and Stun, belong to no category.
inline constexpr std::array GOOD_STATUS{EFFECTS::drain, EFFECTS::immortal, EFFECTS::registThunder,
                                        EFFECTS::BlockDebuffs, EFFECTS::BlockBadStatus, EFFECTS::Strength,
                                        EFFECTS::registCurse, EFFECTS::registFire, EFFECTS::registIce};
// Eight of the 13 motions are here and two in the next list. debuff, poison_buff and none are in
// neither.
inline constexpr std::array ATTACK_MOTION{BATTLE_MOTION::slash, BATTLE_MOTION::poison_attack, BATTLE_MOTION::fire,
                                          BATTLE_MOTION::ice, BATTLE_MOTION::thunder, BATTLE_MOTION::curse,
                                          BATTLE_MOTION::blow, BATTLE_MOTION::ult};
inline constexpr std::array ON_SELF_MOTION{BATTLE_MOTION::buff, BATTLE_MOTION::heal};

// Works on any list that std::begin and std::end accept. An empty list gives false.
template <typename List, typename V>
constexpr bool Contains(const List& list, V value) {
    // std::find returns the end position when nothing matches, so any other position means
    // membership.
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
// A false answer does not make the effect a debuff: HPGain gets false from all four effect
// predicates.
constexpr bool IsBuff(EFFECTS e) { return Contains(BUFF, e); }
// Covers weakenFire to weakenCurse too, which are numbered 40 to 43, far from the attack and
// defence debuffs.
constexpr bool IsDebuff(EFFECTS e) { return Contains(DEBUFF, e); }
// Gives false for Stun, so code that must also react to Stun has to test for it separately.
constexpr bool IsBadStatus(EFFECTS e) { return Contains(BAD_STATUS, e); }
// BlockDebuffs and BlockBadStatus count as good statuses themselves.
constexpr bool IsGoodStatus(EFFECTS e) { return Contains(GOOD_STATUS, e); }
// Not the opposite of IsOnSelfMotion: for debuff, poison_buff and none both give false.
constexpr bool IsAttackMotion(BATTLE_MOTION m) { return Contains(ATTACK_MOTION, m); }
constexpr bool IsOnSelfMotion(BATTLE_MOTION m) { return Contains(ON_SELF_MOTION, m); }

// A resistance strength counts as 2 minus the strength: Immune 2, Strong 1, Middle 0, Weak -1.
constexpr int32_t RegistValue(REGIST_STRENGTH s) { return 2 - static_cast<int32_t>(s); }

// Money for selling an object back: half its price, toward zero.
constexpr int32_t GetSellValue(int32_t price) { return price / 2; }
// Accepts any type with a GetPrice() member. The constraint removes this overload for plain
// integers, which go to the one above.
template <typename Obj>
    requires requires(const Obj& o) { o.GetPrice(); }
int32_t GetSellValue(const Obj& obj) {
    // The cast comes before the halving and selects the int32_t overload, so the template does not
    // call itself. A price of 15 sells for 7, and a price of 1 for 0.
    return GetSellValue(static_cast<int32_t>(obj.GetPrice()));
}

}  // namespace qb::Defs
