#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class Player;
class PlayerObj;

// The weighted draws of what events hand out (RandomFunc's): lists of at most num distinct objects
// about the rank, single relics and the elementals' curse.
class IEventPrizes {
public:
    using ObjList = std::vector<std::shared_ptr<PlayerObj>>;

    virtual ~IEventPrizes() = default;
    virtual ObjList GetRandomObjGood(int32_t rank, int32_t num) = 0;
    // Equipment and relics only: the treasure after a level's boss.
    virtual ObjList GetRandomObjGreat(int32_t rank, int32_t num) = 0;
    virtual ObjList GetRandomSkills(int32_t rank, int32_t num) = 0;
    // A relic the adventurer does not own yet, or an equipment of the rank when none is left.
    virtual std::shared_ptr<PlayerObj> GetRandomRelic(int32_t rank) = 0;
    // Gives the adventurer an elemental curse relic it does not own yet; nothing when all are owned.
    virtual void AddElementalCurseRelic(Player& player) = 0;
};

}  // namespace qb
