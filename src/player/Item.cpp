/*
 * Serves the data of a usable item from its shared catalogue record, with zeros, empty text or an
 * empty list when there is none. The item owns no copy of that data; its stored form is the
 * validity flag and the id, from which FromJson restores the pointer. The catalogue must stay
 * alive as long as the item is used.
 */
#include "player/Item.h"

#include "persistence/StoredMember.h"
#include "player/IPlayerSlots.h"
#include "player/RecordLookup.h"

namespace qb {

std::string Item::GetName(Defs::LANGUAGE language) const {
    if (!isValid || itemParameter == nullptr) return {};
    return PickText(language, itemParameter->Name, itemParameter->NameEN);
}

std::string Item::GetSprite() const { return itemParameter ? itemParameter->IconSprite : std::string(); }

int32_t Item::GetID() const { return itemParameter ? itemParameter->ID : id; }

std::string Item::GetInstruction(Defs::LANGUAGE language) const {
    if (itemParameter == nullptr) return {};
    return PickText(language, itemParameter->Instruction, itemParameter->InstructionEN);
}

bool Item::IsNeedToAskDiscard(const IPlayerSlots& player) const { return player.IsMaxItem(); }

int32_t Item::GetPrice() const { return itemParameter ? itemParameter->Price : 0; }

Defs::RARITY Item::GetRarity() const { return itemParameter ? itemParameter->Rarity : Defs::RARITY::Common; }

int32_t Item::GetEffectType() const { return itemParameter ? itemParameter->EffectType : 0; }

int32_t Item::GetEffectValue1() const { return itemParameter ? itemParameter->EffectValue1 : 0; }

int32_t Item::GetEffectValue2() const { return itemParameter ? itemParameter->EffectValue2 : 0; }

int32_t Item::GetAccuracy() const { return itemParameter ? itemParameter->Accuracy : 0; }

std::vector<Defs::ELEMENTS> Item::GetElements() const {
    // The list is copied out of the record, so a caller that adds or removes elements leaves the
    // shared catalogue untouched.
    return itemParameter ? itemParameter->Element : std::vector<Defs::ELEMENTS>{};
}

bool Item::GetCanActivateInMove() const { return isValid && itemParameter && itemParameter->canActivateInStateMove; }

nlohmann::json Item::ToJson() const { return nlohmann::json{{"isValid", isValid}, {"id", id}}; }

Item Item::FromJson(const nlohmann::json& j, const ItemData& catalogue) {
    Item item;
    item.isValid = StoredMember::ReadBool(j, "Item", "isValid");
    item.id = StoredMember::ReadInt(j, "Item", "id");
    // Item ids start at 1 and list positions at 0, so id 3 is found at position 2. An empty slot
    // skips the lookup and keeps a null record.
    if (item.isValid)
        item.itemParameter = &RecordLookup::At(catalogue.ItemParameterList, item.id - 1, "Item", "ItemData");
    return item;
}

}  // namespace qb
