/*
 * Answers what an owned piece of equipment is worth and does by reading the shared catalogue
 * record it points to, and falls back to neutral values when no record is attached. The object
 * keeps only a pointer, a validity flag and an id of its own, so ToJson writes just the flag and
 * the id, and FromJson finds the record again. The catalogue must therefore outlive the equipment
 * that points into it.
 */
#include "player/Equip.h"

#include "host/services/IRandomSource.h"
#include "persistence/StoredMember.h"
#include "player/IPlayerSlots.h"
#include "player/RecordLookup.h"

namespace qb {

std::string Equip::GetName(Defs::LANGUAGE language) const {
    if (!isValid || equipParameter == nullptr) return {};
    return PickText(language, equipParameter->Name, equipParameter->NameEN);
}

std::string Equip::GetSprite() const { return equipParameter ? equipParameter->IconSprite : std::string(); }

// Without a record the stored id is reported, so an empty slot read back with id 5 still answers 5
// rather than a fixed 0.
int32_t Equip::GetID() const { return equipParameter ? equipParameter->ID : id; }

std::string Equip::GetInstruction(Defs::LANGUAGE language) const {
    if (equipParameter == nullptr) return {};
    return PickText(language, equipParameter->Instruction, equipParameter->InstructionEN);
}

bool Equip::IsNeedToAskDiscard(const IPlayerSlots& player) const { return player.IsMaxEquip(); }

int32_t Equip::GetPrice() const { return equipParameter ? equipParameter->Price : 0; }

Defs::RARITY Equip::GetRarity() const { return equipParameter ? equipParameter->Rarity : Defs::RARITY::Common; }

int32_t Equip::GetAtk() const { return equipParameter ? equipParameter->Atk : 0; }

int32_t Equip::GetDef() const { return equipParameter ? equipParameter->Def : 0; }

Defs::REGIST_STRENGTH Equip::GetElementRegist(Defs::ELEMENTS element) const {
    if (equipParameter == nullptr) return Defs::REGIST_STRENGTH::Middle;
    switch (element) {
        case Defs::ELEMENTS::FIRE: return equipParameter->RegistStrength_Fire;
        case Defs::ELEMENTS::ICE: return equipParameter->RegistStrength_Ice;
        case Defs::ELEMENTS::THUNDER: return equipParameter->RegistStrength_Thunder;
        case Defs::ELEMENTS::CURSE: return equipParameter->RegistStrength_Curse;
        default: return Defs::REGIST_STRENGTH::Middle;
    }
}

Defs::REGIST_STRENGTH Equip::GetEffectRegist(Defs::EFFECTS effect) const {
    if (equipParameter == nullptr) return Defs::REGIST_STRENGTH::Middle;
    switch (effect) {
        case Defs::EFFECTS::silence: return equipParameter->RegistStrength_Silence;
        case Defs::EFFECTS::paralyze: return equipParameter->RegistStrength_Paralyze;
        case Defs::EFFECTS::poison: return equipParameter->RegistStrength_Poison;
        case Defs::EFFECTS::darkness: return equipParameter->RegistStrength_Darkness;
        default: return Defs::REGIST_STRENGTH::Middle;
    }
}

void Equip::AddOnHitEffectList(std::vector<EffectParameter>& list, IRandomSource& random) const {
    if (equipParameter == nullptr) return;
    const auto& effects = equipParameter->OnHitEffect;
    const auto& percents = equipParameter->OnHitEffectPercent;
    for (size_t i = 0; i < effects.size(); ++i) {
        // The draw is made even when the entry cannot land, so the number of draws depends only on
        // the length of the effect list; skipping one would shift the results of later draws from
        // the same source. With a percentage of 30, a draw of 29 lands and a draw of 30 does not.
        const int32_t draw = random.Range(0, 100);
        // A percentage missing from a short parallel list counts as 0: the entry never lands.
        const int32_t percent = i < percents.size() ? percents[i] : 0;
        if (draw < percent) list.push_back(effects[i]);
    }
}

nlohmann::json Equip::ToJson() const { return nlohmann::json{{"isValid", isValid}, {"id", id}}; }

Equip Equip::FromJson(const nlohmann::json& j, const EquipData& catalogue) {
    Equip equip;
    equip.isValid = StoredMember::ReadBool(j, "Equip", "isValid");
    equip.id = StoredMember::ReadInt(j, "Equip", "id");
    // Only a valid slot is looked up, so the id of an empty slot need not name a record. The id is
    // used as the position unchanged, unlike for items: id 0 is the first record.
    if (equip.isValid)
        equip.equipParameter = &RecordLookup::At(catalogue.EquipParameterList, equip.id, "Equip", "EquipData");
    return equip;
}

}  // namespace qb
