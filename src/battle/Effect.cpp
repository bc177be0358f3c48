/*
 * Turns an effect into display text and into its stored form and back. The texts come from the
 * table passed in, so the effect itself keeps none.
 */
#include "battle/Effect.h"

#include "battle/EffectTextTable.h"
#include "persistence/StoredMember.h"

namespace qb {

std::string Effect::GetName(const EffectTextTable& texts, Defs::LANGUAGE language) const {
    const auto& row = texts.Find(effecttype);
    return language == Defs::LANGUAGE::en ? row.NameEN : row.Name;
}

std::string Effect::GetDesc(const EffectTextTable& texts, Defs::LANGUAGE language) const {
    const auto& row = texts.Find(effecttype);
    std::string text = language == Defs::LANGUAGE::en ? row.DescEN : row.Desc;
    const std::string value = std::to_string(effectvalue);
    static const std::string placeholder = "{0}";
    // The search resumes behind the inserted value, so inserted digits are not scanned again and a
    // text may hold several placeholders.
    for (size_t pos = text.find(placeholder); pos != std::string::npos; pos = text.find(placeholder, pos + value.size()))
        text.replace(pos, placeholder.size(), value);
    return text;
}

nlohmann::json Effect::ToJson() const {
    return nlohmann::json{
        {"effecttype", static_cast<int32_t>(effecttype)}, {"effectvalue", effectvalue}, {"EffectTime", EffectTime}};
}

Effect Effect::FromJson(const nlohmann::json& j) {
    // Uses the constructor that takes the time as given; the one for catalogue records could add a
    // turn at each load.
    return Effect(StoredMember::ReadEnum<Defs::EFFECTS>(j, "Effect", "effecttype"),
                  StoredMember::ReadInt(j, "Effect", "effectvalue"), StoredMember::ReadInt(j, "Effect", "EffectTime"));
}

}  // namespace qb
