#pragma once

#include <cstdint>
#include <memory>

#include "battle/ActivationManager.h"
#include "player/Item.h"
#include "rules/Catalogues.h"

namespace qb {

class ILog;
class ManiacManager;
class PlayerObjManager;

// What the item buttons call: carries out the item and consumes it, and holds the behaviours that
// belong to single items.
class ItemActivationManager final : public ActivationManager {
public:
    // The items that give every skill slot back some uses, and how many.
    static constexpr int32_t SKILL_RESTORE_ITEM_IDS[] = {9, 17};
    static constexpr int32_t SKILL_RESTORE_USES = 5;

    struct Collaborators {
        PlayerManager& playerManager;
        IActivationBattle& battleManager;
        IRandomSource& random;
        PlayerObjManager& playerObjManager;
        const ItemData& items;
        const ManiacManager& maniac;
        ILog* log = nullptr;
    };

    explicit ItemActivationManager(const Collaborators& collaborators);

    // Carries out the item, then takes it out of its slot: it is consumed whatever happened, also when
    // its accuracy draw failed or its code does nothing. An empty item is InputWrongException.
    void ProcessActivatedEffect(const std::shared_ptr<Item>& item);

    // The first record of the item catalogue with this identifier, or none.
    const ActivationParameter* FetchData(int32_t id) const override;
    // The skill-restoring items give every skill slot its uses back, up to each skill's maximum; any
    // other identifier only writes "No Method Defined".
    void ParticularProcess(int32_t id) override;

private:
    PlayerObjManager& playerObjManager;
    const ItemData& items;
    const ManiacManager& maniac;
    ILog* log;
};

}  // namespace qb
