/*
 * Lists the fields of each catalogue record once, so that code working on records needs no
 * knowledge of their members. Overload resolution on the record type picks the table, which then
 * calls f.Field for one key after another. Members are passed as modifiable references, so a
 * reader can fill the record in place. Lists of records are passed whole: the visitor has to go
 * through the entries and call DescribeFields for each, which is how a dungeon leads to its levels
 * and they to their rooms and bosses.
 */
#pragma once

#include "rules/Catalogues.h"

// The field table of every catalogue record: its JSON keys, in the order of the record, and which of
// them may be left out. A reader (or any other visitor with a Field(name, member, presence) call)
// walks a record through DescribeFields. A left-out optional field keeps the record's default.
namespace qb {

// Most calls below leave the presence out, so a visitor's Field must accept two arguments as well
// as three.
enum class Presence { Required, Optional };
inline constexpr Presence OPTIONAL_FIELD = Presence::Optional;

template <typename F> void DescribeFields(F& f, EffectParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    f.Field("EffectID", r.EffectID);
    f.Field("EffectValue", r.EffectValue);
    f.Field("EffectTime", r.EffectTime);
}

// NextAttackData is a position in the attack list, not a nested record, and CheckList tests it
// once the length of the list is known.
template <typename F> void DescribeFields(F& f, AttackParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    f.Field("Power", r.Power);
    f.Field("Element", r.Element);
    f.Field("EffectToSelf", r.EffectToSelf);
    f.Field("EffectToOpponent", r.EffectToOpponent);
    f.Field("EnableOnSilence", r.EnableOnSilence);
    f.Field("NextAttackData", r.NextAttackData);
    f.Field("ID", r.ID);
    f.Field("Motion", r.Motion);
}

// Entries of EnemyParameter's ManiacReplacer. They are checked along with the enemy, because
// AttackPatternReplace must be one of that enemy's attacks.
template <typename F> void DescribeFields(F& f, AttackPatturnReplace& r) {
    f.Field("AttackPatternReplace", r.AttackPatternReplace);
    f.Field("NewAttackPattern", r.NewAttackPattern);
    f.Field("NewAttackPatternFreq", r.NewAttackPatternFreq);
    f.Field("NewAttackPatternCoolDown", r.NewAttackPatternCoolDown);
}

template <typename F> void DescribeFields(F& f, EnemyParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    f.Field("ID", r.ID);
    f.Field("HP", r.HP);
    f.Field("Atk", r.Atk);
    f.Field("Def", r.Def);
    // These three lists are parallel: entry i of the frequencies and of the cooldowns belongs to
    // attack i. Adding an attack means adding an entry to all three, or CheckRecord reports the
    // lengths.
    f.Field("AttackPattern", r.AttackPattern);
    f.Field("AttackPatternFrequency", r.AttackPatternFrequency);
    f.Field("AttackPatternCoolDown", r.AttackPatternCoolDown);
    f.Field("Rank", r.Rank);
    f.Field("Rarity", r.Rarity);
    f.Field("StatusChangeType", r.StatusChangeType);
    // An enemy needs to state only the RegistStrength_ values that differ from the defaults of the
    // record.
    f.Field("RegistStrength_Fire", r.RegistStrength_Fire, OPTIONAL_FIELD);
    f.Field("RegistStrength_Ice", r.RegistStrength_Ice, OPTIONAL_FIELD);
    f.Field("RegistStrength_Thunder", r.RegistStrength_Thunder, OPTIONAL_FIELD);
    f.Field("RegistStrength_Silence", r.RegistStrength_Silence, OPTIONAL_FIELD);
    f.Field("RegistStrength_Paralyze", r.RegistStrength_Paralyze, OPTIONAL_FIELD);
    f.Field("RegistStrength_Poison", r.RegistStrength_Poison, OPTIONAL_FIELD);
    f.Field("RegistStrength_Darkness", r.RegistStrength_Darkness, OPTIONAL_FIELD);
    f.Field("EnemySprite", r.EnemySprite);
    f.Field("EnemyMaterial", r.EnemyMaterial, OPTIONAL_FIELD);
    f.Field("NerfType", r.NerfType);
    f.Field("ManiacReplacer", r.ManiacReplacer);
}

// HP may be left out here, while an enemy must state it. This table also has a
// RegistStrength_Curse key, which the enemy's table lacks.
template <typename F> void DescribeFields(F& f, EquipParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    f.Field("ID", r.ID);
    f.Field("HP", r.HP, OPTIONAL_FIELD);
    f.Field("Atk", r.Atk);
    f.Field("Def", r.Def);
    f.Field("Price", r.Price);
    f.Field("Instruction", r.Instruction);
    f.Field("InstructionEN", r.InstructionEN);
    f.Field("Rarity", r.Rarity);
    f.Field("Rank", r.Rank);
    f.Field("RegistStrength_Fire", r.RegistStrength_Fire, OPTIONAL_FIELD);
    f.Field("RegistStrength_Ice", r.RegistStrength_Ice, OPTIONAL_FIELD);
    f.Field("RegistStrength_Thunder", r.RegistStrength_Thunder, OPTIONAL_FIELD);
    f.Field("RegistStrength_Silence", r.RegistStrength_Silence, OPTIONAL_FIELD);
    f.Field("RegistStrength_Paralyze", r.RegistStrength_Paralyze, OPTIONAL_FIELD);
    f.Field("RegistStrength_Poison", r.RegistStrength_Poison, OPTIONAL_FIELD);
    f.Field("RegistStrength_Darkness", r.RegistStrength_Darkness, OPTIONAL_FIELD);
    f.Field("RegistStrength_Curse", r.RegistStrength_Curse, OPTIONAL_FIELD);
    f.Field("IconSprite", r.IconSprite);
    // Parallel lists, one percentage for each effect. Both keys are required, so equipment without
    // effects still writes two empty lists.
    f.Field("OnHitEffect", r.OnHitEffect);
    f.Field("OnHitEffectPercent", r.OnHitEffectPercent);
}

template <typename F> void DescribeFields(F& f, ActivationParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    f.Field("ID", r.ID);
    f.Field("EffectValue1", r.EffectValue1);
    f.Field("EffectValue2", r.EffectValue2);
    f.Field("Accuracy", r.Accuracy);
    f.Field("EffectType", r.EffectType);
    f.Field("Price", r.Price);
    // Left out, it stays at the record's default of 1.
    f.Field("TimesOfUse", r.TimesOfUse, OPTIONAL_FIELD);
    f.Field("Instruction", r.Instruction);
    f.Field("InstructionEN", r.InstructionEN);
    f.Field("Rarity", r.Rarity);
    f.Field("Rank", r.Rank);
    f.Field("Element", r.Element);
    f.Field("canActivateInStateMove", r.canActivateInStateMove);
    f.Field("IconSprite", r.IconSprite);
}

// EnableOnSilence may be left out for a skill but not for an attack, although the two tables share
// many keys.
template <typename F> void DescribeFields(F& f, SkillParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    f.Field("Power", r.Power);
    f.Field("Element", r.Element);
    f.Field("EffectToSelf", r.EffectToSelf);
    f.Field("EffectToOpponent", r.EffectToOpponent);
    f.Field("EnableOnSilence", r.EnableOnSilence, OPTIONAL_FIELD);
    f.Field("ID", r.ID);
    f.Field("TimesOfUse", r.TimesOfUse);
    f.Field("IconSprite", r.IconSprite);
    f.Field("Instruction", r.Instruction);
    f.Field("InstructionEN", r.InstructionEN);
    f.Field("Price", r.Price);
    f.Field("Rarity", r.Rarity);
    f.Field("Rank", r.Rank);
    f.Field("RefAbility", r.RefAbility);
    f.Field("Motion", r.Motion);
}

template <typename F> void DescribeFields(F& f, RelicParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    // Must equal the position of the record, and the list must hold one record for each RELICS
    // value, so relics cannot be reordered freely in the file.
    f.Field("ID", r.ID);
    f.Field("Price", r.Price);
    f.Field("Instruction", r.Instruction);
    f.Field("InstructionEN", r.InstructionEN);
    f.Field("Rarity", r.Rarity);
    f.Field("IconSprite", r.IconSprite);
}

// There is no ID, and no CheckRecord overload exists for this type, so the empty template takes it
// and its values are not tested.
template <typename F> void DescribeFields(F& f, StatusChangeParameter& r) {
    f.Field("Name", r.Name, OPTIONAL_FIELD);
    f.Field("HPBaseValue", r.HPBaseValue);
    f.Field("ATKBaseValue", r.ATKBaseValue);
    f.Field("DEFBaseValue", r.DEFBaseValue);
    f.Field("HPAdditionalValue", r.HPAdditionalValue);
    f.Field("ATKAdditionalValue", r.ATKAdditionalValue);
    f.Field("DEFAdditionalValue", r.DEFAdditionalValue);
}

template <typename F> void DescribeFields(F& f, DungeonRoomsParameter& r) {
    f.Field("Name", r.Name, OPTIONAL_FIELD);
    f.Field("StartPosition", r.StartPosition);
    f.Field("EndPosition", r.EndPosition);
    f.Field("Rank", r.Rank);
    // The four Freq values must add up to exactly 100, so raising one means lowering another.
    // PercentageSecretEvent is not part of that sum.
    f.Field("FreqEventEnemy", r.FreqEventEnemy);
    f.Field("FreqEventRandom", r.FreqEventRandom);
    f.Field("FreqEventShop", r.FreqEventShop);
    f.Field("FreqEventTreasure", r.FreqEventTreasure);
    f.Field("PercentageSecretEvent", r.PercentageSecretEvent, OPTIONAL_FIELD);
}

// Position and EnemyCandidate are checked from the level that holds the boss, because the valid
// range depends on its RoomNum.
template <typename F> void DescribeFields(F& f, DungeonBossFloorParameter& r) {
    f.Field("Name", r.Name, OPTIONAL_FIELD);
    f.Field("Position", r.Position);
    f.Field("EnemyCandidate", r.EnemyCandidate);
}

template <typename F> void DescribeFields(F& f, DungeonLevelParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    // The last position, not a count: RoomNum 9 means positions 0..9, ten in all. Each must lie in
    // a room range or hold a boss, and position 9 must hold one.
    f.Field("RoomNum", r.RoomNum);
    f.Field("RoomParameters", r.RoomParameters);
    f.Field("BossParameters", r.BossParameters);
    // The key is spelled this way in the file and in the messages of CheckInformant, so the three
    // have to change together.
    f.Field("InfomationFloor", r.InfomationFloor);
}

template <typename F> void DescribeFields(F& f, DungeonParameter& r) {
    f.Field("Name", r.Name);
    f.Field("NameEN", r.NameEN);
    // The order matters, as position 0 is the first level, and CheckRecord wants at least three
    // entries.
    f.Field("LevelParameters", r.LevelParameters);
}

}  // namespace qb
