#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/services/ILog.h"
#include "host/services/IRandomSource.h"
#include "persistence/ManiacManager.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/PlayerObj.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "rules/Catalogues.h"
#include "rules/Defs.h"

namespace qb {

class Player;
class PlayerObjManager;

// Every weighted draw of what the dungeon hands out: shop goods, treasures, the item or skill after a
// battle, event prizes, relics, enemy money, room ranks and event kinds. Each operation is a fixed
// sequence of draws from the one random source, in the order written here, and returns new objects.
class RandomFunc {
public:
    struct Catalogues {
        const ItemData& items;
        const SkillData& skills;
        const EquipData& equips;
        const RelicData& relics;
    };
    using RelicList = std::vector<std::shared_ptr<Relic>>;
    // The relics of the player of the run being played (a load replaces the player, so it is asked
    // at every use).
    using OwnedRelics = std::function<const RelicList&()>;
    // The language setting, read at every use: repeated offers are recognised by their shown name.
    using LanguageSetting = std::function<Defs::LANGUAGE()>;
    using ObjList = std::vector<std::shared_ptr<PlayerObj>>;

    // The kind of the single object after a battle, drawn when it is made: a skill four times in five.
    class ActivatedReward {
    public:
        explicit ActivatedReward(IRandomSource& random);
        Defs::REWARD_TYPE rewardType;
    };

    RandomFunc(Catalogues catalogues, IRandomSource& random, const ManiacManager& maniac, OwnedRelics ownedRelics,
               LanguageSetting language, ILog* log = nullptr);

    // A weighted pick among the non-special records of the rank; with none there, the rank below is
    // tried, down to rank 1, where an empty pool raises InputWrongException.
    std::shared_ptr<Item> GetRandomItem(int32_t rank) const;
    std::shared_ptr<Skill> GetRandomSkill(int32_t rank) const;
    std::shared_ptr<Equip> GetRandomEquip(int32_t rank) const;
    // A relic the player does not own yet; an equipment of the rank when none is left.
    std::shared_ptr<PlayerObj> GetRandomRelic(int32_t rank) const;

    // Shops (fromTreasure false) and treasures (true): up to num goods, repeats removed.
    ObjList GetRandomObj(int32_t rank, int32_t num, bool fromTreasure) const;
    ObjList GetRandomObjGood(int32_t rank, int32_t num) const;
    ObjList GetRandomObjGreat(int32_t rank, int32_t num) const;
    ObjList GetRandomSkills(int32_t rank, int32_t num) const;
    // Exactly one item or skill.
    ObjList GetRewardActivated(int32_t rank) const;

    int32_t GetMoneyDropOnEnemy(int32_t enemyRank, Defs::RARITY enemyRarity) const;
    int32_t GetRandomRankItem(int32_t baseRank) const;
    int32_t GetRandomRankItemGood(int32_t baseRank) const;
    int32_t GetRandomRankEnemy(int32_t baseRank) const;
    // The draw weight of an item, skill, equipment or enemy of this rarity.
    int32_t GetRarityRatio(Defs::RARITY rarity) const { return GetRarityRatio(rarity, maniac); }
    static int32_t GetRarityRatio(Defs::RARITY rarity, const ManiacManager& maniac);
    static int32_t GetRelicRarityRatio(Defs::RARITY rarity);
    Defs::RANDOM_EVENT_ID GetRandomEventID() const;

    static bool IsAvailableRelic(const RelicList& relics, const RelicParameter& relic);
    // One of the elemental curse relics the player does not own, or none when all three are owned.
    std::shared_ptr<Relic> GetElementalCurseRelic(const RelicList& relics) const;
    // Gives the player one of the elemental curse relics it does not own yet, if one is left.
    void AddElementalCurseRelic(const Player& player, PlayerObjManager& objManager) const;

private:
    // The first num of the candidates with distinct shown names, in the order they were drawn.
    ObjList RemoveRepeats(const ObjList& candidates, int32_t num) const;
    std::shared_ptr<PlayerObj> DrawObj(int32_t rank, bool fromTreasure) const;
    std::shared_ptr<PlayerObj> DrawObjGood(int32_t rank) const;
    std::shared_ptr<PlayerObj> DrawObjGreat(int32_t rank) const;
    // The records of each rank that may be drawn (every rarity but Special), in catalogue order,
    // gathered at the first draw of that rank: the catalogues do not change while the rules run.
    template <typename Record>
    using RankPools = std::map<int32_t, std::vector<const Record*>>;
    template <typename Record>
    const Record& PickRanked(const std::vector<Record>& list, RankPools<Record>& pools, int32_t rank,
                             const char* kind) const;

    Catalogues catalogues;
    IRandomSource& random;
    const ManiacManager& maniac;
    OwnedRelics ownedRelics;
    LanguageSetting language;
    ILog* log;
    mutable RankPools<ActivationParameter> itemPools;
    mutable RankPools<SkillParameter> skillPools;
    mutable RankPools<EquipParameter> equipPools;
};

}  // namespace qb
