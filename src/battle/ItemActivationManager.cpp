/*
 * Turns the use of an item into an effect followed by its removal; the base class carries out the
 * effect, while this class supplies the catalogue lookup and the behaviour tied to single
 * identifiers.
 */
#include "battle/ItemActivationManager.h"

#include <algorithm>
#include <iterator>

#include "host/services/ILog.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/InputWrongException.h"

namespace qb {

ItemActivationManager::ItemActivationManager(const Collaborators& c)
    : ActivationManager(c.playerManager, c.battleManager, c.random),
      playerObjManager(c.playerObjManager),
      items(c.items),
      maniac(c.maniac),
      log(c.log) {}

void ItemActivationManager::ProcessActivatedEffect(const std::shared_ptr<Item>& item) {
    if (!item || !item->IsValid()) throw InputWrongException();
    ActivationManager::ProcessActivatedEffect(*item);
    // Removal comes last because the effect still reads the item; an exception from the base class
    // leaves it in its slot.
    playerObjManager.RemoveObj(*item);
}

const ActivationParameter* ItemActivationManager::FetchData(int32_t id) const { return items.FindById(id); }

void ItemActivationManager::ParticularProcess(int32_t id) {
    if (std::ranges::find(SKILL_RESTORE_ITEM_IDS, id) == std::end(SKILL_RESTORE_ITEM_IDS)) {
        if (log) log->Info("No Method Defined");
        return;
    }
    // The const player is enough: skills are reached through pointers, so their uses can still
    // change.
    const Player& player = playerManager.GetPlayer();
    for (int32_t slot = 0; slot < player.GetPlayerSkills().Count(); ++slot)
        player.GetSkill(slot)->GainTimesOfUse(SKILL_RESTORE_USES, maniac);
}

}  // namespace qb
