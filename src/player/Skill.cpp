/*
 * Implements a skill as a pointer to a shared SkillParameter record plus the state that belongs to
 * this run: validity, id and uses left. The record is not copied, so it has to outlive the skill.
 * Uses start at the maximum, go down through CountTimesOfUse and come back through GainTimesOfUse,
 * with the maximum worked out again from the ManiacManager passed in. Saving writes the id instead
 * of the record, and FromJson looks the record up in the catalogue.
 */
#include "player/Skill.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "persistence/ManiacManager.h"
#include "persistence/StoredMember.h"
#include "player/IPlayerSlots.h"
#include "player/RecordLookup.h"
#include "rules/SkillDescription.h"

namespace qb {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder is not replaced again.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

Skill::Skill(const SkillParameter& record, const ManiacManager& maniac)
    : skillParameter(&record), isValid(true), id(record.ID) {
    // The maximum is read from the record, which the initialiser list has already set.
    remainTimesOfUse = GetTimesOfUseMax(maniac);
}

std::string Skill::GetName(Defs::LANGUAGE language) const {
    if (!isValid || skillParameter == nullptr) return {};
    return PickText(language, skillParameter->Name, skillParameter->NameEN);
}

std::string Skill::GetSprite() const { return skillParameter ? skillParameter->IconSprite : std::string(); }

// Without a record the stored id is still reported.
int32_t Skill::GetID() const { return skillParameter ? skillParameter->ID : id; }

std::string Skill::GetInstruction(Defs::LANGUAGE language) const {
    if (skillParameter == nullptr) return {};
    std::string text = PickText(language, skillParameter->Instruction, skillParameter->InstructionEN);
    // Every placeholder a pass finds has all its occurrences replaced with the number its digit names.
    for (const auto& pass : SkillDescription::PASSES)
        for (const auto& placeholder : SkillDescription::Find(text, pass))
            ReplaceAll(text, placeholder.text,
                       GetEffectString(std::to_string(placeholder.index), pass.time, pass.opponent));
    return text;
}

bool Skill::IsNeedToAskDiscard(const IPlayerSlots& player) const { return player.IsMaxSkill(); }

int32_t Skill::GetPrice() const { return skillParameter ? skillParameter->Price : 0; }

Defs::RARITY Skill::GetRarity() const { return skillParameter ? skillParameter->Rarity : Defs::RARITY::Common; }

int32_t Skill::GetTimesOfUseMax(const ManiacManager& maniac) const {
    if (skillParameter == nullptr) return 0;
    const int32_t uses = skillParameter->TimesOfUse;
    // Adding 2 before dividing by 4 rounds to the nearest whole number: 2 uses give 8 / 4 = 2, 3
    // give 11 / 4 = 2, and 5 give 17 / 4 = 4.
    if (maniac.IsActive(ManiacManager::Type::SkillUseNum)) return (3 * uses + 2) / 4;
    return uses;
}

void Skill::CountTimesOfUse() { remainTimesOfUse = std::max(remainTimesOfUse - 1, 0); }

void Skill::GainTimesOfUse(int32_t gainValue, const ManiacManager& maniac) {
    if (skillParameter == nullptr) return;
    remainTimesOfUse = std::min(remainTimesOfUse + gainValue, GetTimesOfUseMax(maniac));
}

std::string Skill::GetEffectString(const std::string& matcher, bool Time, bool Opponent) const {
    if (skillParameter == nullptr) return {};
    int32_t index = 0;
    const auto [end, error] = std::from_chars(matcher.data(), matcher.data() + matcher.size(), index);
    // The whole text must be a number: "1a" stops early and an empty text is an error, and both
    // give the empty text, which makes GetInstruction drop that placeholder.
    if (error != std::errc() || end != matcher.data() + matcher.size()) return {};
    const auto& effects = Opponent ? skillParameter->EffectToOpponent : skillParameter->EffectToSelf;
    if (index < 0 || static_cast<size_t>(index) >= effects.size()) return {};
    const auto& effect = effects[static_cast<size_t>(index)];
    return std::to_string(Time ? effect.EffectTime : effect.EffectValue);
}

nlohmann::json Skill::ToJson() const {
    return nlohmann::json{{"isValid", isValid}, {"id", id}, {"remainTimesOfUse", remainTimesOfUse}};
}

Skill Skill::FromJson(const nlohmann::json& j, const SkillData& catalogue) {
    Skill skill;
    skill.isValid = StoredMember::ReadBool(j, "Skill", "isValid");
    skill.id = StoredMember::ReadInt(j, "Skill", "id");
    skill.remainTimesOfUse = StoredMember::ReadInt(j, "Skill", "remainTimesOfUse");
    // An empty slot keeps a null record, so its id is not looked up.
    if (skill.isValid)
        skill.skillParameter = &RecordLookup::At(catalogue.SkillParameterList, skill.id, "Skill", "SkillData");
    return skill;
}

}  // namespace qb
