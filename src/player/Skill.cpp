#include "player/Skill.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <vector>

#include "battle/SaveMember.h"
#include "persistence/ManiacManager.h"
#include "player/IPlayerSlots.h"
#include "player/RecordLookup.h"

namespace qb {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// One pass of the description: every match of the pattern (found in the text as the pass starts) has
// all its occurrences replaced with the number its digit names.
template <typename Lookup>
void FillPlaceholders(std::string& text, const std::regex& pattern, size_t digitAt, Lookup lookup) {
    std::vector<std::string> matches;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        matches.push_back(it->str());
    for (const auto& match : matches) ReplaceAll(text, match, lookup(match.substr(digitAt, 1)));
}

}  // namespace

Skill::Skill(const SkillParameter& record, const ManiacManager& maniac)
    : skillParameter(&record), isValid(true), id(record.ID) {
    remainTimesOfUse = GetTimesOfUseMax(maniac);
}

std::string Skill::GetName(Defs::LANGUAGE language) const {
    if (!isValid || skillParameter == nullptr) return {};
    return PickText(language, skillParameter->Name, skillParameter->NameEN);
}

std::string Skill::GetSprite() const { return skillParameter ? skillParameter->IconSprite : std::string(); }

int32_t Skill::GetID() const { return skillParameter ? skillParameter->ID : id; }

std::string Skill::GetInstruction(Defs::LANGUAGE language) const {
    if (skillParameter == nullptr) return {};
    std::string text = PickText(language, skillParameter->Instruction, skillParameter->InstructionEN);
    // Durations before values of the same list, so "#{0}" is replaced whole and never read as "#"
    // followed by the value placeholder "{0}".
    static const std::regex selfTime(R"(#\{[0-9]\})");
    static const std::regex selfValue(R"(\{[0-9]\})");
    static const std::regex opponentTime(R"(#\([0-9]\))");
    static const std::regex opponentValue(R"(\([0-9]\))");
    FillPlaceholders(text, selfTime, 2, [&](const std::string& d) { return GetEffectString(d, true, false); });
    FillPlaceholders(text, selfValue, 1, [&](const std::string& d) { return GetEffectString(d, false, false); });
    FillPlaceholders(text, opponentTime, 2, [&](const std::string& d) { return GetEffectString(d, true, true); });
    FillPlaceholders(text, opponentValue, 1, [&](const std::string& d) { return GetEffectString(d, false, true); });
    return text;
}

bool Skill::IsNeedToAskDiscard(const IPlayerSlots& player) const { return player.IsMaxSkill(); }

int32_t Skill::GetPrice() const { return skillParameter ? skillParameter->Price : 0; }

Defs::RARITY Skill::GetRarity() const { return skillParameter ? skillParameter->Rarity : Defs::RARITY::Common; }

int32_t Skill::GetTimesOfUseMax(const ManiacManager& maniac) const {
    if (skillParameter == nullptr) return 0;
    const int32_t uses = skillParameter->TimesOfUse;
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
    skill.isValid = SaveMember::ReadBool(j, "Skill", "isValid");
    skill.id = SaveMember::ReadInt(j, "Skill", "id");
    skill.remainTimesOfUse = SaveMember::ReadInt(j, "Skill", "remainTimesOfUse");
    if (skill.isValid)
        skill.skillParameter = &RecordLookup::At(catalogue.SkillParameterList, skill.id, "Skill", "SkillData");
    return skill;
}

}  // namespace qb
