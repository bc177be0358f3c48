/*
 * Answers a relic's texts, price and rarity from the shared catalogue record it points at, with
 * neutral values when there is no record. Saving writes no record data, just the identifier and
 * two flags, and loading finds the record again by that identifier, so the catalogue has to
 * outlive the relics.
 */
#include "player/Relic.h"

#include "persistence/StoredMember.h"
#include "player/RecordLookup.h"

namespace qb {

std::string Relic::GetName(Defs::LANGUAGE language) const {
    if (!isValid || relicParameter == nullptr) return {};
    return PickText(language, relicParameter->Name, relicParameter->NameEN);
}

std::string Relic::GetSprite() const { return relicParameter ? relicParameter->IconSprite : std::string(); }

std::string Relic::GetInstruction(Defs::LANGUAGE language) const {
    if (relicParameter == nullptr) return {};
    return PickText(language, relicParameter->Instruction, relicParameter->InstructionEN);
}

int32_t Relic::GetPrice() const { return relicParameter ? relicParameter->Price : 0; }

Defs::RARITY Relic::GetRarity() const { return relicParameter ? relicParameter->Rarity : Defs::RARITY::Common; }

nlohmann::json Relic::ToJson() const {
    return nlohmann::json{{"isValid", isValid}, {"id", static_cast<int32_t>(id)}, {"RemainEffect", RemainEffect}};
}

Relic Relic::FromJson(const nlohmann::json& j, const RelicData& catalogue) {
    Relic relic;
    relic.isValid = StoredMember::ReadBool(j, "Relic", "isValid");
    relic.id = StoredMember::ReadEnum<Defs::RELICS>(j, "Relic", "id");
    relic.RemainEffect = StoredMember::ReadBool(j, "Relic", "RemainEffect");
    // An empty relic is stored with id 0, which is also a position in the catalogue. Looking it up
    // regardless would give the empty relic that record's icon and price.
    if (relic.isValid)
        relic.relicParameter =
            &RecordLookup::At(catalogue.RelicParameterList, static_cast<int32_t>(relic.id), "Relic", "RelicData");
    return relic;
}

}  // namespace qb
