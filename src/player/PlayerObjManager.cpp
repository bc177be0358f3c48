/*
 * Sorts an object by its kind and sends it to the matching part of the current player: items and
 * skills to their slot containers, equipment through the player's own methods, growth options
 * straight into the status, relics into the relic list. The player is fetched from the
 * PlayerManager when needed, so no pointer to it is kept here. Two follow-ups hang on these
 * changes: the relic bar is told after a relic comes or goes, and achievements advance for equal
 * skills in all slots and for giving up maximum HP at 1.
 */
#include "player/PlayerObjManager.h"

#include <algorithm>

#include "battle/ICharacterObserver.h"
#include "flow/IAchievementComponent.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

using Achievements = IAchievementComponent::Achievements;

}  // namespace

PlayerObjManager::PlayerObjManager(PlayerManager& manager, IAchievementComponent& trophy, ICharacterObserver* ui)
    : playerManager(manager), trophyManager(trophy), relicIconUI(ui) {}

Player& PlayerObjManager::GetPlayer() const { return playerManager.GetPlayer(); }

void PlayerObjManager::RebuildRelicBar(const Player& player) {
    if (relicIconUI) relicIconUI->OnDataChange(player);
}

// ---------------------------------------------------------------- adding

void PlayerObjManager::Add(const std::shared_ptr<PlayerObj>& playerObj) {
    // ObjAs matches the exact class, so at most one of these lines applies and their order does
    // not matter. A null pointer matches none and ends at the throw.
    if (const auto item = ObjAs<Item>(playerObj)) return AddObj(item);
    if (const auto skill = ObjAs<Skill>(playerObj)) return AddObj(skill);
    if (const auto equip = ObjAs<Equip>(playerObj)) return AddObj(equip);
    if (const auto change = ObjAs<StatusChange>(playerObj)) return AddObj(*change);
    if (const auto relic = ObjAs<Relic>(playerObj)) return AddObj(relic);
    throw NotImplementedError("PlayerObjManager::Add: no rule for this kind of object");
}

void PlayerObjManager::AddObj(const std::shared_ptr<Item>& itemGet) { GetPlayer().GetPlayerItems().Add(itemGet); }

void PlayerObjManager::AddObj(const std::shared_ptr<Skill>& skillGet) {
    auto& skills = GetPlayer().GetPlayerSkills();
    skills.Add(skillGet);
    // While a slot is still free the check could not succeed, so it is left out.
    if (skills.IsMax()) CheckFourCard();
}

void PlayerObjManager::AddObj(const std::shared_ptr<Equip>& equipGet) { GetPlayer().AddEquip(equipGet); }

void PlayerObjManager::AddObj(const StatusChange& statusChange) {
    Player& player = GetPlayer();
    const StatusData& change = statusChange.statusData;
    // Tested before the changes below, since the maximum held beforehand is what counts and
    // ChangeHPMax may move it.
    if (player.GetHPMax() == 1 && change.HPMax < 0) trophyManager.ProceedAchievement(Achievements::CrazyPower, 1);
    // Straight on the status, each with its own bounds; nobody is told.
    player.characterStatus.ChangeHP(change.HP);
    // Follows the HP change, which therefore ran while the old maximum still stood.
    player.characterStatus.ChangeHPMax(change.HPMax);
    player.characterStatus.ChangeATK(change.ATK);
    player.characterStatus.ChangeDEF(change.DEF);
    player.ChangeMoney(statusChange.moneyChange);
}

void PlayerObjManager::AddObj(const std::shared_ptr<Relic>& relicGet) {
    Player& player = GetPlayer();
    player.AddRelic(relicGet);
    RebuildRelicBar(player);
}

void PlayerObjManager::AddStarter(const std::shared_ptr<PlayerObj>& starter, Player& player) {
    // Works on the player passed in and does not ask GetPlayer(), so it does not depend on the
    // PlayerManager already holding this player.
    if (const auto relic = ObjAs<Relic>(starter)) {
        player.AddRelic(relic);
        RebuildRelicBar(player);
    } else if (const auto item = ObjAs<Item>(starter)) {
        player.GetPlayerItems().Add(item);
    }
}

// ---------------------------------------------------------------- replacing

void PlayerObjManager::Replace(const std::shared_ptr<PlayerObj>& playerObjGet,
                               const std::shared_ptr<PlayerObj>& playerObjDiscard) {
    // Both objects must be of the same kind: a skill offered for an item fails all three tests and
    // reaches the throw.
    if (const auto get = ObjAs<Skill>(playerObjGet), discard = ObjAs<Skill>(playerObjDiscard); get && discard)
        return ReplaceObj(get, *discard);
    if (const auto get = ObjAs<Equip>(playerObjGet), discard = ObjAs<Equip>(playerObjDiscard); get && discard)
        return ReplaceObj(get, *discard);
    if (const auto get = ObjAs<Item>(playerObjGet), discard = ObjAs<Item>(playerObjDiscard); get && discard)
        return ReplaceObj(get, *discard);
    throw NotImplementedError("PlayerObjManager::Replace: no rule for this pair of objects");
}

void PlayerObjManager::ReplaceObj(const std::shared_ptr<Item>& itemGet, const Item& itemDiscard) {
    GetPlayer().GetPlayerItems().Replace(itemGet, &itemDiscard);
}

void PlayerObjManager::ReplaceObj(const std::shared_ptr<Skill>& skillGet, const Skill& skillDiscard) {
    GetPlayer().GetPlayerSkills().Replace(skillGet, &skillDiscard);
    // A swap can also complete a set of equal skills. No IsMax test is needed, because
    // CheckFourCard looks at validity itself.
    CheckFourCard();
}

void PlayerObjManager::ReplaceObj(const std::shared_ptr<Equip>& equipGet, const Equip& equipDiscard) {
    GetPlayer().ReplaceEquip(equipGet, &equipDiscard);
}

// ---------------------------------------------------------------- removing

void PlayerObjManager::Remove(const PlayerObj& playerObj) {
    // Relics and growth options have no line here; a relic is taken away by identifier through the
    // RELICS overload.
    if (const auto* skill = ObjAs<Skill>(&playerObj)) return RemoveObj(*skill);
    if (const auto* item = ObjAs<Item>(&playerObj)) return RemoveObj(*item);
    if (const auto* equip = ObjAs<Equip>(&playerObj)) return RemoveObj(*equip);
    throw NotImplementedError("PlayerObjManager::Remove: no rule for this kind of object");
}

void PlayerObjManager::RemoveObj(const Item& item) {
    // An empty item takes the place instead of the entry being erased, which keeps the slot count
    // and lets a later Add find the slot free.
    GetPlayer().GetPlayerItems().Replace(std::make_shared<Item>(), &item);
}

void PlayerObjManager::RemoveObj(const Skill& skill) {
    GetPlayer().GetPlayerSkills().Replace(std::make_shared<Skill>(), &skill);
}

void PlayerObjManager::RemoveObj(const Equip& equip) { GetPlayer().ReplaceEquip(std::make_shared<Equip>(), &equip); }

void PlayerObjManager::RemoveObj(Defs::RELICS relicID) {
    Player& player = GetPlayer();
    player.RemoveRelic(relicID);
    RebuildRelicBar(player);
}

// ---------------------------------------------------------------- room

bool PlayerObjManager::IsMaxItem() const { return GetPlayer().IsMaxItem(); }
bool PlayerObjManager::IsMaxSkill() const { return GetPlayer().IsMaxSkill(); }
bool PlayerObjManager::IsMaxEquip() const { return GetPlayer().IsMaxEquip(); }

bool PlayerObjManager::IsMax(const PlayerObj& playerObj) const {
    if (ObjAs<Skill>(&playerObj)) return IsMaxSkill();
    if (ObjAs<Item>(&playerObj)) return IsMaxItem();
    if (ObjAs<Equip>(&playerObj)) return IsMaxEquip();
    if (ObjAs<StatusChange>(&playerObj) || ObjAs<Relic>(&playerObj)) return false;
    throw NotImplementedError("PlayerObjManager::IsMax: no rule for this kind of object");
}

void PlayerObjManager::CheckFourCard() {
    const auto& slots = GetPlayer().GetPlayerSkills().GetItems();
    // front() needs an element, and all_of would be true for an empty list.
    if (slots.empty()) return;
    // Every slot valid as well: an empty slot's identifier 0 must not pass for a skill of identifier 0.
    const int32_t first = slots.front()->GetID();
    // Identifiers are compared, not addresses, so separate objects of one skill match: 5, 5, 5, 5
    // advances the achievement, 5, 5, 5, 7 does not.
    const bool same = std::ranges::all_of(slots, [&](const auto& s) { return s->IsValid() && s->GetID() == first; });
    if (same) trophyManager.ProceedAchievement(Achievements::FourCard, 1);
}

}  // namespace qb
