/*
 * Draws shop goods, treasures, prizes, relics, money, ranks and event kinds from one random
 * source. A typical offer takes three steps: a rank near the base rank, a kind by the thresholds
 * below, then a rarity-weighted pick from a catalogue. The builders of longer lists draw twice the
 * wanted number and let RemoveRepeats cut the result. The rank pools are filled by const calls and
 * hold pointers into the catalogues, which must therefore outlive this object unchanged. Adding or
 * reordering draws shifts the outcome of those that follow.
 */
#include "economy/RandomFunc.h"

#include <algorithm>
#include <string>

#include "economy/WeightedPick.h"
#include "player/RelicFunc.h"
#include "player/Player.h"
#include "player/PlayerObjManager.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

constexpr Defs::RELICS ELEMENTAL_CURSES[] = {Defs::RELICS::curse_fire, Defs::RELICS::curse_ice,
                                             Defs::RELICS::curse_thunder};

// Chances, as thresholds on one draw R(0, 100).
constexpr int32_t TREASURE_ROGUE_RANK_UP_BELOW = 75;
constexpr int32_t TREASURE_RELIC_BELOW = 5;
constexpr int32_t TREASURE_RELIC_BELOW_ROGUE = 15;
// Range excludes its upper bound, since it also supplies list indices below, so R(0, 100) gives 0
// to 99. UP_TO values belong to their band and BELOW values do not: in a shop 0-44 is a skill
// (45%), 45-64 an item (20%) and 65-99 an equipment (35%).
constexpr int32_t SHOP_SKILL_UP_TO = 44;
constexpr int32_t SHOP_ITEM_UP_TO = 64;
// Bands of the good draw: 30% skill, 15% item, 35% equipment, and the remaining 20% a relic.
constexpr int32_t GOOD_SKILL_UP_TO = 29;
constexpr int32_t GOOD_ITEM_UP_TO = 44;
constexpr int32_t GOOD_EQUIP_UP_TO = 79;
constexpr int32_t GREAT_EQUIP_BELOW = 50;
// 0-9 raises the rank (10%), 91-99 lowers it (9%), and the values between keep it.
constexpr int32_t REWARD_RANK_UP_UP_TO = 9;
constexpr int32_t REWARD_RANK_DOWN_FROM = 91;
constexpr int32_t EVENT_RANDOM_FROM = 30;

}  // namespace

RandomFunc::ActivatedReward::ActivatedReward(IRandomSource& random)
    : rewardType(random.Range(0, 100) > Defs::REWARD_ITEM_RATE ? Defs::REWARD_TYPE::Skill : Defs::REWARD_TYPE::Item) {}

RandomFunc::RandomFunc(Catalogues cats, IRandomSource& randomSource, const ManiacManager& maniacManager,
                       OwnedRelics owned, LanguageSetting languageSetting, ILog* logSink)
    : catalogues(cats),
      random(randomSource),
      maniac(maniacManager),
      ownedRelics(std::move(owned)),
      language(std::move(languageSetting)),
      log(logSink) {}

template <typename Record>
const Record& RandomFunc::PickRanked(const std::vector<Record>& list, RankPools<Record>& pools, int32_t rank,
                                     const char* kind) const {
    // Falls rank by rank until a pool has something. Asked for rank 7 when the highest filled rank
    // is 5, it reports 7 and 6 as not found and picks from 5. A rank below 1 gets a single try
    // before the exception.
    for (int32_t k = rank;; --k) {
        // An empty pool is kept too, so a gap in the ranks costs one catalogue scan, not one per
        // draw.
        const auto [found, added] = pools.try_emplace(k);
        std::vector<const Record*>& pool = found->second;
        if (added)
            for (const Record& record : list)
                if (record.Rank == k && record.Rarity != Defs::RARITY::Special) pool.push_back(&record);
        // Weights are asked for at each pick, not stored in the pool, because the rare weight
        // depends on a maniac setting.
        if (!pool.empty())
            return PickWeighted(random, pool, [this](const Record& r) { return GetRarityRatio(r.Rarity); });
        if (log) log->Info("Rank " + std::to_string(k) + " " + kind + " not found.");
        if (k <= 1) throw InputWrongException();
    }
}

std::shared_ptr<Item> RandomFunc::GetRandomItem(int32_t rank) const {
    return std::make_shared<Item>(PickRanked(catalogues.items.ItemParameterList, itemPools, rank, "item"));
}

std::shared_ptr<Skill> RandomFunc::GetRandomSkill(int32_t rank) const {
    return std::make_shared<Skill>(PickRanked(catalogues.skills.SkillParameterList, skillPools, rank, "skill"), maniac);
}

std::shared_ptr<Equip> RandomFunc::GetRandomEquip(int32_t rank) const {
    return std::make_shared<Equip>(PickRanked(catalogues.equips.EquipParameterList, equipPools, rank, "equip"));
}

std::shared_ptr<PlayerObj> RandomFunc::GetRandomRelic(int32_t rank) const {
    const RelicList& owned = ownedRelics();
    // Rebuilt at each call, unlike the rank pools, because the player's relics change during a
    // run. The rank does not affect which relic comes; it serves only the equipment fallback.
    std::vector<const RelicParameter*> pool;
    for (const RelicParameter& record : catalogues.relics.RelicParameterList)
        if (IsAvailableRelic(owned, record)) pool.push_back(&record);
    if (pool.empty()) return GetRandomEquip(rank);
    return std::make_shared<Relic>(
        PickWeighted(random, pool, [](const RelicParameter& r) { return GetRelicRarityRatio(r.Rarity); }));
}

RandomFunc::ObjList RandomFunc::RemoveRepeats(const ObjList& candidates, int32_t num) const {
    const Defs::LANGUAGE lang = language();
    // A handful of names: a list searched in order is cheaper than a hashed set.
    std::vector<std::string> seen;
    seen.reserve(candidates.size());
    ObjList result;
    for (const auto& candidate : candidates) {
        // With num 3, the names A, A, B, C, D give A, B, C; fewer than three distinct names give a
        // shorter list, and a num of 0 an empty one.
        if (static_cast<int32_t>(result.size()) >= num) break;
        std::string name = candidate->GetName(lang);
        if (std::ranges::find(seen, name) != seen.end()) continue;
        seen.push_back(std::move(name));
        result.push_back(candidate);
    }
    return result;
}

std::shared_ptr<PlayerObj> RandomFunc::DrawObj(int32_t rank, bool fromTreasure) const {
    int32_t k = GetRandomRankItem(rank);
    // Drawn even for a shop or without the rogue relic, so the number of draws before the kind is
    // the same in all cases.
    const int32_t a = random.Range(0, 100);
    const bool rogue = RelicFunc::Holds(ownedRelics(), Defs::RELICS::rogue);
    if (fromTreasure && rogue && a < TREASURE_ROGUE_RANK_UP_BELOW) k += 1;
    const int32_t c = random.Range(0, 100);
    // Relics take the low end of the skill band. In a treasure 0-4 is a relic and 5-44 a skill;
    // with rogue 0-14 is a relic and 15-44 a skill. The item and equipment shares stay as in the
    // shop.
    if (fromTreasure && (c < TREASURE_RELIC_BELOW || (rogue && c < TREASURE_RELIC_BELOW_ROGUE)))
        return GetRandomRelic(k);
    if (c <= SHOP_SKILL_UP_TO) return GetRandomSkill(k);
    if (c <= SHOP_ITEM_UP_TO) return GetRandomItem(k);
    return GetRandomEquip(k);
}

std::shared_ptr<PlayerObj> RandomFunc::DrawObjGood(int32_t rank) const {
    const int32_t k = GetRandomRankItemGood(rank);
    const int32_t c = random.Range(0, 100);
    if (c <= GOOD_SKILL_UP_TO) return GetRandomSkill(k);
    if (c <= GOOD_ITEM_UP_TO) return GetRandomItem(k);
    if (c <= GOOD_EQUIP_UP_TO) return GetRandomEquip(k);
    return GetRandomRelic(k);
}

std::shared_ptr<PlayerObj> RandomFunc::DrawObjGreat(int32_t rank) const {
    const int32_t k = GetRandomRankItemGood(rank);
    const int32_t c = random.Range(0, 100);
    if (c < GREAT_EQUIP_BELOW) return GetRandomEquip(k);
    return GetRandomRelic(k);
}

RandomFunc::ObjList RandomFunc::GetRandomObj(int32_t rank, int32_t num, bool fromTreasure) const {
    ObjList candidates;
    // All 2 * num candidates are drawn even when the first num are already distinct. The spares
    // make a short list less likely but do not rule it out.
    for (int32_t i = 0; i < 2 * num; ++i) candidates.push_back(DrawObj(rank, fromTreasure));
    return RemoveRepeats(candidates, num);
}

RandomFunc::ObjList RandomFunc::GetRandomObjGood(int32_t rank, int32_t num) const {
    ObjList candidates;
    for (int32_t i = 0; i < 2 * num; ++i) candidates.push_back(DrawObjGood(rank));
    return RemoveRepeats(candidates, num);
}

RandomFunc::ObjList RandomFunc::GetRandomObjGreat(int32_t rank, int32_t num) const {
    ObjList candidates;
    for (int32_t i = 0; i < 2 * num; ++i) candidates.push_back(DrawObjGreat(rank));
    return RemoveRepeats(candidates, num);
}

RandomFunc::ObjList RandomFunc::GetRandomSkills(int32_t rank, int32_t num) const {
    ObjList candidates;
    for (int32_t i = 0; i < 2 * num; ++i) candidates.push_back(GetRandomSkill(GetRandomRankItem(rank)));
    return RemoveRepeats(candidates, num);
}

RandomFunc::ObjList RandomFunc::GetRewardActivated(int32_t rank) const {
    // The kind is drawn before the rank shift; swapping them would hand each the other's random
    // number.
    const ActivatedReward reward(random);
    const int32_t r = random.Range(0, 100);
    int32_t k = rank;
    if (r <= REWARD_RANK_UP_UP_TO)
        k = rank + 1;
    else if (r >= REWARD_RANK_DOWN_FROM)
        k = std::max(1, rank - 1);
    if (reward.rewardType == Defs::REWARD_TYPE::Skill) return {GetRandomSkill(k)};
    return {GetRandomItem(k)};
}

int32_t RandomFunc::GetMoneyDropOnEnemy(int32_t enemyRank, Defs::RARITY enemyRarity) const {
    // For rank 3, t is 30: Common gives 1-29, UnCommon 16-44, Rare 31-59, and Special exactly 60
    // without a draw.
    const int32_t t = 10 * enemyRank;
    switch (enemyRarity) {
        case Defs::RARITY::UnCommon: return random.Range(t / 2 + 1, t + t / 2);
        case Defs::RARITY::Rare: return random.Range(t + 1, 2 * t);
        case Defs::RARITY::Special: return 2 * t;
        case Defs::RARITY::Common: break;
    }
    return random.Range(1, t);
}

int32_t RandomFunc::GetRandomRankItem(int32_t baseRank) const {
    // 20 values go one rank up, 61 (20 to 80) keep the rank and 19 go one down, where rank 1 stays
    // 1.
    const int32_t r = random.Range(0, 100);
    if (r < 20) return baseRank + 1;
    if (r <= 80) return baseRank;
    return std::max(1, baseRank - 1);
}

int32_t RandomFunc::GetRandomRankItemGood(int32_t baseRank) const {
    // 40% one rank up, otherwise unchanged; this draw never lowers the rank.
    const int32_t r = random.Range(0, 100);
    return r < 40 ? baseRank + 1 : baseRank;
}

int32_t RandomFunc::GetRandomRankEnemy(int32_t baseRank) const {
    // Base rank 1 uses no random number and cannot be raised.
    if (baseRank == 1) return 1;
    // 5% one up, 75% unchanged, 15% one down and 5% two down. From base 2 the last case gives 0,
    // which the final max lifts to 1.
    const int32_t r = random.Range(0, 100);
    int32_t rank = baseRank;
    if (r < 5)
        rank = baseRank + 1;
    else if (r < 80)
        rank = baseRank;
    else if (r < 95)
        rank = baseRank - 1;
    else
        rank = baseRank - 2;
    return std::max(1, rank);
}

int32_t RandomFunc::GetRarityRatio(Defs::RARITY rarity, const ManiacManager& maniac) {
    switch (rarity) {
        case Defs::RARITY::Common: return Defs::RARITY_COMMON_RATIO;
        case Defs::RARITY::UnCommon: return Defs::RARITY_UNCOMMON_RATIO;
        case Defs::RARITY::Rare:
            return maniac.IsActive(ManiacManager::Type::IncreaseRareEnemy) ? Defs::RARITY_RARE_RATIO_MANIAC
                                                                            : Defs::RARITY_RARE_RATIO;
        case Defs::RARITY::Special: return 0;
    }
    throw NotImplementedError("GetRarityRatio: no weight for this rarity");
}

int32_t RandomFunc::GetRelicRarityRatio(Defs::RARITY rarity) {
    switch (rarity) {
        case Defs::RARITY::Common: return Defs::RARITY_RELIC_COMMON_RATIO;
        case Defs::RARITY::UnCommon: return Defs::RARITY_RELIC_UNCOMMON_RATIO;
        case Defs::RARITY::Rare: return Defs::RARITY_RELIC_RARE_RATIO;
        case Defs::RARITY::Special: return 0;
    }
    throw NotImplementedError("GetRelicRarityRatio: no weight for this rarity");
}

Defs::RANDOM_EVENT_ID RandomFunc::GetRandomEventID() const {
    return random.Range(0, 100) >= EVENT_RANDOM_FROM ? Defs::RANDOM_EVENT_ID::Random : Defs::RANDOM_EVENT_ID::Heal;
}

bool RandomFunc::IsAvailableRelic(const RelicList& relics, const RelicParameter& relic) {
    if (relic.Rarity == Defs::RARITY::Special) return false;
    // Ownership is matched by ID, so separate Relic objects of one kind count as the same relic.
    return std::ranges::none_of(relics, [&](const auto& owned) { return owned->GetID() == static_cast<int32_t>(relic.ID); });
}

std::shared_ptr<Relic> RandomFunc::GetElementalCurseRelic(const RelicList& relics) const {
    std::vector<const RelicParameter*> candidates;
    for (const Defs::RELICS curse : ELEMENTAL_CURSES)
        if (!RelicFunc::Holds(relics, curse)) candidates.push_back(&catalogues.relics.At(curse));
    // With every curse owned, no random number is used and the null result makes
    // AddElementalCurseRelic add nothing.
    if (candidates.empty()) return nullptr;
    const int32_t pick = random.Range(0, static_cast<int32_t>(candidates.size()));
    return std::make_shared<Relic>(*candidates[static_cast<size_t>(pick)]);
}

void RandomFunc::AddElementalCurseRelic(const Player& player, PlayerObjManager& objManager) const {
    if (auto curse = GetElementalCurseRelic(player.GetCharacterRelics())) objManager.Add(curse);
}

}  // namespace qb
