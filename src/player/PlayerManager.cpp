/*
 * Owns the one current adventurer and swaps it when a run starts or is loaded. Either way the new
 * player takes over the observers and listeners of the old one before it replaces it. References
 * obtained from GetPlayer become invalid at the swap.
 */
#include "player/PlayerManager.h"

#include "battle/ICharacterObserver.h"

namespace qb {

PlayerManager::PlayerManager(IRunStatisticsSink& statisticsSink)
    : statistics(statisticsSink), player(std::make_unique<Player>(statisticsSink)) {}

void PlayerManager::StartNewRun(const Player::NewRunContext& context) {
    auto fresh = std::make_unique<Player>(statistics);
    fresh->SetObservers(player->GetObservers());
    fresh->SetDeathListener(player->GetDeathListener());
    fresh->SetRescueListener(player->GetRescueListener());
    fresh->SetEventListener(player->GetEventListener());
    // The listeners are attached before the setup, and the old player is replaced only after it,
    // so a setup that throws leaves the old one in place.
    fresh->InitSetting(context);
    player = std::move(fresh);
}

void PlayerManager::ReplacePlayer(std::unique_ptr<Player> loaded) {
    loaded->SetObservers(player->GetObservers());
    loaded->SetDeathListener(player->GetDeathListener());
    loaded->SetRescueListener(player->GetRescueListener());
    loaded->SetEventListener(player->GetEventListener());
    player = std::move(loaded);
    if (relicIconUI) relicIconUI->OnDataChange(*player);
    player->NotifyChange();
}

void PlayerManager::OnContinue(const std::function<void()>& writeContinueSave) {
    player->characterStatus.ChangeHPMax(CONTINUE_HP_MAX_UP);
    player->characterStatus.ChangeATK(CONTINUE_ATK_UP);
    player->characterStatus.ChangeDEF(CONTINUE_DEF_UP);
    // The heal follows the raised maximum so that it can fill the added points too, and the save
    // comes last to hold the raised state.
    player->ChangeHP(CONTINUE_HEAL, Defs::DAMAGE_TYPE::heal);
    if (writeContinueSave) writeContinueSave();
}

bool PlayerManager::GetCanActivateInMove(int32_t button_num) const {
    const auto item = player->GetItem(button_num);
    return item && item->GetCanActivateInMove();
}

bool PlayerManager::HasValidItem(int32_t itemId) const {
    for (const auto& slot : player->GetPlayerItems().GetItems())
        if (slot->IsValid() && slot->GetID() == itemId) return true;
    return false;
}

}  // namespace qb
