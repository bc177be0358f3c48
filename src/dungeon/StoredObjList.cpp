/*
 * Saves a list of mixed player objects and rebuilds it in the same order. Saving finds each
 * object's class by trying casts and writes that class's name as the kind; loading reads the kind
 * back to choose which class and which catalogue to use. The names in StoreOne and ReadOne must
 * therefore stay the same, and a new kind of object needs a branch in both.
 */
#include "dungeon/StoredObjList.h"

#include <string>

#include "dungeon/DungeonRestoreContext.h"
#include "persistence/StoredMember.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

constexpr std::string_view KIND = "kind";

template <typename Obj>
bool TryStore(const PlayerObj& obj, std::string_view kind, nlohmann::json& out) {
    // A failed cast leaves out untouched, so the next class can be tried with the same variable.
    const auto* typed = dynamic_cast<const Obj*>(&obj);
    if (!typed) return false;
    out = typed->ToJson();
    // Added after the object's own members, because the assignment above replaces the whole value.
    out[std::string(KIND)] = kind;
    return true;
}

nlohmann::json StoreOne(const PlayerObj& obj) {
    nlohmann::json out;
    // The chain stops at the first class that fits; the throw below is reached only when all four
    // casts fail.
    if (TryStore<Equip>(obj, "Equip", out) || TryStore<Item>(obj, "Item", out) ||
        TryStore<Skill>(obj, "Skill", out) || TryStore<Relic>(obj, "Relic", out))
        return out;
    throw NotImplementedError("StoredObjList: a room can only hold equipment, items, skills and relics");
}

std::shared_ptr<PlayerObj> ReadOne(const nlohmann::json& j, const Player::Catalogues& catalogues,
                                   const std::string& owner) {
    const auto& kind = StoredMember::Get(j, owner, KIND);
    if (kind == "Equip") return std::make_shared<Equip>(Equip::FromJson(j, catalogues.equips));
    if (kind == "Item") return std::make_shared<Item>(Item::FromJson(j, catalogues.items));
    if (kind == "Skill") return std::make_shared<Skill>(Skill::FromJson(j, catalogues.skills));
    if (kind == "Relic") return std::make_shared<Relic>(Relic::FromJson(j, catalogues.relics));
    throw DataFileError({StoredMember::Where(owner, KIND) + ": " + kind.dump() +
                         ", expected \"Equip\", \"Item\", \"Skill\" or \"Relic\""});
}

}  // namespace

nlohmann::json StoredObjList::ToJson(const ObjList& objs) {
    nlohmann::json list = nlohmann::json::array();
    // One object that cannot be stored makes the whole call throw, so no shortened list is
    // returned.
    for (const auto& obj : objs) list.push_back(StoreOne(*obj));
    return list;
}

StoredObjList::ObjList StoredObjList::FromJson(const nlohmann::json& j, const Player::Catalogues& catalogues,
                                               std::string_view owner) {
    if (!j.is_array()) throw DataFileError({std::string(owner) + ": expected a list, found " + j.type_name()});
    ObjList objs;
    // The first entry that cannot be read ends the loading with its error. An empty list gives an
    // empty result.
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = std::string(owner) + "[" + std::to_string(i) + "]";
        // The objects' own messages name only their class ("Equip.id: ..."); say which entry it was.
        objs.push_back(ReadAt(at, [&] { return ReadOne(j[i], catalogues, at); }));
    }
    return objs;
}

}  // namespace qb
