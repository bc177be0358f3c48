#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "rules/Defs.h"

namespace qb {

class IPlayerSlots;

// Everything the adventurer can own, be offered or buy. An object whose IsValid() is false is an
// empty slot: of it only GetName (empty text) and IsValid are meaningful.
//
// Texts are chosen when they are asked for, in the language passed in (English for `en`, Japanese for
// every other value), so a change of the language setting shows at the next fetch.
class PlayerObj {
public:
    // The four kinds of slot content.
    enum class ObjType : int32_t { item = 0, equip = 1, skill = 2, statusChange = 3 };

    PlayerObj() = default;
    PlayerObj(const PlayerObj&) = default;
    PlayerObj& operator=(const PlayerObj&) = default;
    virtual ~PlayerObj() = default;

    virtual std::string GetName(Defs::LANGUAGE language) const = 0;
    // The icon's asset name; empty when there is none.
    virtual std::string GetSprite() const = 0;
    virtual int32_t GetID() const = 0;
    virtual std::string GetInstruction(Defs::LANGUAGE language) const = 0;
    // Whether taking this object first needs the player to give up an owned one of its kind.
    virtual bool IsNeedToAskDiscard(const IPlayerSlots& player) const = 0;
    virtual bool IsValid() const = 0;
    virtual int32_t GetPrice() const = 0;
    virtual Defs::RARITY GetRarity() const = 0;
    virtual bool IsActivatable() const = 0;
    // The stored form with the member names of the run file; a growth option is never stored.
    virtual nlohmann::json ToJson() const = 0;

protected:
    // English for `en`, Japanese otherwise.
    static const std::string& PickText(Defs::LANGUAGE language, const std::string& jp, const std::string& en) {
        return language == Defs::LANGUAGE::en ? en : jp;
    }
};

// The object as one of the final kinds (Item, Skill, Equip, StatusChange, Relic), or nullptr when it is
// of another kind. The slots are asked for their kind at every preview of a battle turn: for a final
// class, comparing the dynamic type gives the answer of a dynamic_cast at a fraction of its cost.
template <typename T>
const T* ObjAs(const PlayerObj* obj) {
    static_assert(std::is_final_v<T> && std::is_base_of_v<PlayerObj, T>);
    return obj && typeid(*obj) == typeid(T) ? static_cast<const T*>(obj) : nullptr;
}

template <typename T>
T* ObjAs(PlayerObj* obj) {
    return const_cast<T*>(ObjAs<T>(static_cast<const PlayerObj*>(obj)));
}

template <typename T>
std::shared_ptr<T> ObjAs(const std::shared_ptr<PlayerObj>& obj) {
    return ObjAs<T>(obj.get()) ? std::static_pointer_cast<T>(obj) : nullptr;
}

}  // namespace qb
