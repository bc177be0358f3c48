#pragma once

namespace qb {

class Character;

// A screen that redraws when a character changes (stats, effects, equipment, relics). Told after every
// change the character announces, in the order the observers were added.
class ICharacterObserver {
public:
    virtual ~ICharacterObserver() = default;
    virtual void OnDataChange(const Character& character) = 0;
};

}  // namespace qb
