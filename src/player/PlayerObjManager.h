#pragma once

#include <memory>

#include "player/Equip.h"
#include "player/Item.h"
#include "player/PlayerObj.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"
#include "rules/Defs.h"

namespace qb {

class IAchievementComponent;
class ICharacterObserver;
class Player;
class PlayerManager;

// The one way rewards, shops, events and the inventory screen add, replace and remove what the
// adventurer owns. Callers ask IsMax for an object's kind first and offer only owned objects for
// replacement; an object of a kind an operation does not handle is a not-implemented error.
class PlayerObjManager {
public:
    // relicIconUI is the relic bar, rebuilt whenever the relics change; it may be set later.
    PlayerObjManager(PlayerManager& playerManager, IAchievementComponent& trophyManager,
                     ICharacterObserver* relicIconUI = nullptr);

    void SetRelicIconUI(ICharacterObserver* ui) { relicIconUI = ui; }

    void Add(const std::shared_ptr<PlayerObj>& playerObj);
    void AddObj(const std::shared_ptr<Item>& itemGet);
    void AddObj(const std::shared_ptr<Skill>& skillGet);
    void AddObj(const std::shared_ptr<Equip>& equipGet);
    void AddObj(const StatusChange& statusChange);
    void AddObj(const std::shared_ptr<Relic>& relicGet);
    // For a player still being set up: a relic with its gain effect, an item into the first item slot;
    // anything else is ignored.
    void AddStarter(const std::shared_ptr<PlayerObj>& starter, Player& player);

    void Replace(const std::shared_ptr<PlayerObj>& playerObjGet, const std::shared_ptr<PlayerObj>& playerObjDiscard);
    void ReplaceObj(const std::shared_ptr<Item>& itemGet, const Item& itemDiscard);
    void ReplaceObj(const std::shared_ptr<Skill>& skillGet, const Skill& skillDiscard);
    void ReplaceObj(const std::shared_ptr<Equip>& equipGet, const Equip& equipDiscard);

    // The slot is given a new empty object of its kind.
    void Remove(const PlayerObj& playerObj);
    void RemoveObj(const Item& item);
    void RemoveObj(const Skill& skill);
    void RemoveObj(const Equip& equip);
    void RemoveObj(Defs::RELICS relicID);

    bool IsMaxItem() const;
    bool IsMaxSkill() const;
    bool IsMaxEquip() const;
    // For the object's kind; growth options and relics never need room.
    bool IsMax(const PlayerObj& playerObj) const;

    // FourCard advances when every skill slot holds the same skill.
    void CheckFourCard();

private:
    Player& GetPlayer() const;
    void RebuildRelicBar(const Player& player);

    PlayerManager& playerManager;
    IAchievementComponent& trophyManager;
    ICharacterObserver* relicIconUI;
};

}  // namespace qb
