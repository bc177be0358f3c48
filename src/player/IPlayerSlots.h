#pragma once

namespace qb {

// What an owned object asks of the one who would take it: whether the slots of its kind are full.
// The adventurer answers it; the objects need nothing else of their owner.
class IPlayerSlots {
public:
    virtual ~IPlayerSlots() = default;
    virtual bool IsMaxEquip() const = 0;
    virtual bool IsMaxItem() const = 0;
    virtual bool IsMaxSkill() const = 0;
};

}  // namespace qb
