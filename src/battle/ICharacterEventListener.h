#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

class Character;
class Effect;

// Told of what happens to a character as it happens, in order: a change of HP with its cause, a change
// of the maximum (with the HP it pulled along), an effect stored and an effect whose time ran out. A
// log of play listens; no rule does, and telling it changes nothing. A change of nothing is not told.
class ICharacterEventListener {
public:
    enum class HPCause : int32_t {
        attack = 0,        // a blow or a skill's damage
        poison = 1,        // the poison at the end of a turn
        regeneration = 2,  // the HP gained by an action under an HP-gain effect
        drain = 3,         // the HP drained by an action
        item = 4,          // an item used
        relic = 5,         // a relic's healing, or the phoenix's rescue
        event = 6,         // a room's event
        heal = 7,          // any other healing (the continue's)
        death = 8,         // a death sentence that has run out
        other = 9
    };

    virtual ~ICharacterEventListener() = default;
    virtual void OnHPChange(const Character& character, int32_t from, int32_t to, HPCause cause) = 0;
    virtual void OnHPMaxChange(const Character& character, int32_t fromMax, int32_t toMax, int32_t fromHP, int32_t toHP) = 0;
    virtual void OnEffectStored(const Character& character, const Effect& stored) = 0;
    virtual void OnEffectRanOut(const Character& character, const Effect& ended) = 0;

    // The cause a damage type stands for when the caller names none.
    static constexpr HPCause CauseOf(Defs::DAMAGE_TYPE type) {
        switch (type) {
            case Defs::DAMAGE_TYPE::normal: return HPCause::attack;
            case Defs::DAMAGE_TYPE::poison: return HPCause::poison;
            case Defs::DAMAGE_TYPE::death: return HPCause::death;
            case Defs::DAMAGE_TYPE::gameEvent: return HPCause::event;
            case Defs::DAMAGE_TYPE::item: return HPCause::item;
            case Defs::DAMAGE_TYPE::heal: return HPCause::heal;
            case Defs::DAMAGE_TYPE::crystal: return HPCause::other;
        }
        return HPCause::other;
    }
};

}  // namespace qb
