#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Attack.h"
#include "battle/CharacterEffect.h"
#include "battle/CharacterStatus.h"
#include "battle/ICharacterEventListener.h"
#include "player/Equip.h"
#include "player/PlayerObjContainer.h"
#include "player/PlayerRelicContainer.h"
#include "rules/Catalogues.h"
#include "rules/Defs.h"

namespace qb {

class ICharacterDeathListener;
class ICharacterObserver;
class ICharacterRescueListener;
class IRandomSource;

// The common base of the two combatants. It owns the stats, the equipment and relic slots, the
// active effects with their stacks, and the observers told of every change; it computes the
// effective attack and defence, applies every HP change with the last-moment saves, and derives from
// the effects whether the character can act and how much slip damage it takes.
class Character {
public:
    Character();
    virtual ~Character() = default;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // ---- stats
    virtual int32_t GetAtk() const;
    virtual int32_t GetDef() const;
    virtual int32_t GetHP() const { return characterStatus.GetHP(); }
    virtual int32_t GetHPMax() const { return characterStatus.GetHPMax(); }
    int32_t GetBasicAtk() const { return characterStatus.GetATK(); }
    int32_t GetBasicDef() const { return characterStatus.GetDEF(); }

    // ---- damage and resistance
    // The normal attack: first the on-hit draws of the equipment, then the strength GetAtk(); no element.
    virtual Attack CreateAttack(IRandomSource& random);
    virtual int32_t CalcDamage(const Attack& attack) const;
    // The clamped steps against each entry, summed over the list.
    virtual int32_t GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements) const;
    virtual int32_t GetEffectRegistValue(const Effect& effect) const;
    int32_t GetElementDamageRate(const std::vector<Defs::ELEMENTS>& elements) const;
    int32_t GetEffectRate(const Effect& effect) const;

    // ---- HP
    // The only way HP changes: negative is damage, positive is healing.
    virtual void ChangeHP(int32_t val, Defs::DAMAGE_TYPE damageType);
    // The same, with the cause the event listener is told when the damage type does not say it (a
    // regeneration, a drain and a relic's healing are all of type heal).
    void ChangeHPFor(ICharacterEventListener::HPCause cause, int32_t val, Defs::DAMAGE_TYPE damageType);
    // A character left with no HP must not have its maximum changed: InputWrongException (the maximum
    // has already changed then).
    virtual void ChangeHPMax(int32_t val);
    virtual void OnSilenced() {}
    // Whether this is the adventurer; decides the side a rescue is shown on.
    virtual bool IsPlayer() const { return false; }

    // ---- acting and turn values
    void CheckSkillEffects();
    bool canAct() const { return _canAct; }
    bool canActNext() const;
    int32_t GetSlipDamage() const { return _slipDamage; }
    int32_t GetAccuracy() const;
    int32_t GetDodgeRate() const;

    // ---- effects
    void AddSkillEffect(Effect effect);
    // Three draws, in this order: R(0, 128) against the effect resistance, R(0, 128) against the
    // element factor of the carrying action, R(0, 100) for a Topple's own chance (drawn for every
    // effect). True when all pass, even if the storing rule then drops or merges the effect.
    bool TryAddSkillEffect(const Effect& effect, const std::vector<Defs::ELEMENTS>& elements, IRandomSource& random);
    void ClearSkillEffects();
    void RefleshTurn();
    std::vector<Effect>& GetEffects() { return characterSkillEffect.GetEffects(); }
    const std::vector<Effect>& GetEffects() const { return characterSkillEffect.GetEffects(); }
    bool IsEffect(Defs::EFFECTS type) const;
    void clearDebuff();
    void clearBuff();
    void clearGoodStatus();
    void clearBadStatus();
    const StackContainer& GetStacks() const { return characterSkillEffect.Stacks; }

    // ---- equipment
    bool IsEquipMax() const { return characterEquips.IsMax(); }
    // Slot 0 or 1; any other index is InputWrongException.
    std::shared_ptr<Equip> GetEquip(int32_t index) const;
    void AddEquip(std::shared_ptr<Equip> equipGet);
    void ReplaceEquip(std::shared_ptr<Equip> equipGet, const Equip* equipDiscard);
    int32_t GetEquipCount() const { return characterEquips.GetValidCount(); }
    const PlayerObjContainer& GetCharacterEquips() const { return characterEquips; }

    // ---- relics
    // The relic's gain effect first, then it joins the list.
    void AddRelic(std::shared_ptr<Relic> relic);
    // Removes every relic with that identifier.
    void RemoveRelic(Defs::RELICS relic);
    const std::vector<std::shared_ptr<Relic>>& GetCharacterRelics() const { return characterRelics.GetItems(); }

    // ---- observers and listeners
    void AddObserver(ICharacterObserver* observer);
    void RemoveObserver(ICharacterObserver* observer);
    const std::vector<ICharacterObserver*>& GetObservers() const { return observers; }
    void SetObservers(std::vector<ICharacterObserver*> list) { observers = std::move(list); }
    void NotifyChange();
    void SetDeathListener(ICharacterDeathListener* listener) { deathListener = listener; }
    ICharacterDeathListener* GetDeathListener() const { return deathListener; }
    void SetRescueListener(ICharacterRescueListener* listener) { rescueListener = listener; }
    ICharacterRescueListener* GetRescueListener() const { return rescueListener; }
    // Told of the changes of HP and of the effects as they happen (see ICharacterEventListener).
    void SetEventListener(ICharacterEventListener* listener) { eventListener = listener; }
    ICharacterEventListener* GetEventListener() const { return eventListener; }

    CharacterStatus characterStatus;

protected:
    // The stored members of a character: "characterSkillEffect", "characterStatus", "characterEquips",
    // "characterRelics", "_canAct", "_slipDamage". Observers and listeners are never stored.
    void WriteCharacterMembers(nlohmann::json& j) const;
    void ReadCharacterMembers(const nlohmann::json& j, const EquipData& equips, const RelicData& relics);

private:
    int32_t SumEffectValues(Defs::EFFECTS type) const;
    void ClearEffectsWhere(bool (*inList)(Defs::EFFECTS));
    void ShowRescue(bool immortal);
    void TellHP(int32_t from, ICharacterEventListener::HPCause cause);

    CharacterEffect characterSkillEffect;
    PlayerObjContainer characterEquips;
    PlayerRelicContainer characterRelics;
    bool _canAct = true;
    int32_t _slipDamage = 0;
    std::vector<ICharacterObserver*> observers;
    ICharacterDeathListener* deathListener = nullptr;
    ICharacterRescueListener* rescueListener = nullptr;
    ICharacterEventListener* eventListener = nullptr;
    std::optional<ICharacterEventListener::HPCause> namedCause;
};

}  // namespace qb
