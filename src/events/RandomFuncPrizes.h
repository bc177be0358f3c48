/*
 * Forwards each prize draw to the RandomFunc and adds no rule of its own. Four of the draws return
 * their result to the caller, while the curse relic goes to the adventurer within the call, so
 * only that one needs the PlayerObjManager.
 */
#pragma once

#include "economy/RandomFunc.h"
#include "events/IEventPrizes.h"
#include "player/PlayerObjManager.h"

namespace qb {

// The events' prizes drawn by the RandomFunc; a curse relic is given through the PlayerObjManager.
class RandomFuncPrizes final : public IEventPrizes {
public:
    RandomFuncPrizes(const RandomFunc& randomFunc, PlayerObjManager& playerObjManager)
        : random(randomFunc), objManager(playerObjManager) {}

    ObjList GetRandomObjGood(int32_t rank, int32_t num) override { return random.GetRandomObjGood(rank, num); }
    ObjList GetRandomObjGreat(int32_t rank, int32_t num) override { return random.GetRandomObjGreat(rank, num); }
    ObjList GetRandomSkills(int32_t rank, int32_t num) override { return random.GetRandomSkills(rank, num); }
    std::shared_ptr<PlayerObj> GetRandomRelic(int32_t rank) override { return random.GetRandomRelic(rank); }
    void AddElementalCurseRelic(Player& player) override;

private:
    // Both are held by reference, so they must outlive this object.
    const RandomFunc& random;
    PlayerObjManager& objManager;
};

}  // namespace qb
