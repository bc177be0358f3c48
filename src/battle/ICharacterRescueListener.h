#pragma once

namespace qb {

// Shows that a character was saved at 0 HP: by an immortal effect, or revived by a phoenix relic.
// isPlayer tells which side of the battle screen to show it on. The battle presentation answers it.
class ICharacterRescueListener {
public:
    virtual ~ICharacterRescueListener() = default;
    virtual void CreateImmortalEffect(bool isPlayer) = 0;
    virtual void CreateReviveEffect(bool isPlayer) = 0;
};

}  // namespace qb
