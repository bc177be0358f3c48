/*
 * Chooses the next move for automated play: each policy receives the list of offered actions and
 * returns an index into it. The random policy draws from its generator. The greedy one reads the
 * live game state through the session, scores what is on offer, then turns its decision back into
 * an index by building the action's id text and looking it up in the list. Where no rule yields an
 * offered action, it draws at random too, so the list must not be empty.
 */
#include "play/SimPolicy.h"

#include <algorithm>
#include <stdexcept>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "play/PlaySession.h"
#include "player/Equip.h"
#include "player/StatusChange.h"

namespace qb::play {

namespace {

using Actions = std::vector<PlayAction>;
// The largest size_t, which no list index reaches. Test for it before using a search result as an
// index.
constexpr size_t NONE = static_cast<size_t>(-1);

size_t Find(const Actions& actions, std::string_view id) {
    const auto it = std::ranges::find(actions, id, &PlayAction::id);
    return it == actions.end() ? NONE : static_cast<size_t>(it - actions.begin());
}

size_t FirstWithPrefix(const Actions& actions, std::string_view prefix) {
    const auto it = std::ranges::find_if(actions, [&](const PlayAction& a) { return a.id.starts_with(prefix); });
    return it == actions.end() ? NONE : static_cast<size_t>(it - actions.begin());
}

// Integer division drops the fraction, so 2 of 3 gives 66. A whole of zero or less gives 0 instead
// of dividing by zero.
int32_t Percent(int32_t part, int32_t whole) { return whole > 0 ? part * 100 / whole : 0; }

// How much the bot wants to enter a room, from how it stands.
int32_t RoomScore(const IDungeonEvent& room, const Player& player) {
    const int32_t hpPercent = Percent(player.GetHP(), player.GetHPMax());
    if (const auto* monster = dynamic_cast<const DungeonEventEnemy*>(&room)) {
        const Enemy& e = *monster->GetEnemy();
        // Turns the adventurer needs against turns the enemy needs, roughly.
        const int32_t dealt = std::max(1, player.GetAtk() - e.GetBasicDef());
        // Both damage figures are held at 1 or more, so armour that absorbs everything cannot make
        // the divisions below divide by zero.
        const int32_t taken = std::max(1, e.GetBasicAtk() - player.GetDef());
        // Rounds up, since a partly used turn is still a turn: 20 HP at 6 damage gives (20 + 5) /
        // 6 = 4.
        const int32_t myTurns = (e.GetHPMax() + dealt - 1) / dealt;
        const int32_t theirTurns = (player.GetHP() + taken - 1) / taken;
        // With 4 turns needed, an enemy needing 9 or more scores 30, one needing 5 to 8 scores 10,
        // and 4 or fewer scores -20, which ranks below an unrecognised room's 0.
        return theirTurns > myTurns * 2 ? 30 : theirTurns > myTurns ? 10 : -20;
    }
    if (const auto* event = dynamic_cast<const DungeonEventRandom*>(&room)) {
        if (event->GetRandomEventID() == Defs::RANDOM_EVENT_ID::Heal) return hpPercent < 60 ? 50 : 5;
        return 15;
    }
    if (dynamic_cast<const DungeonEventTreasure*>(&room)) return 25;
    if (dynamic_cast<const DungeonEventShop*>(&room)) return player.GetMoney() >= 60 ? 20 : 0;
    return 0;
}

// The worth of a growth option or an object offered as a reward.
int32_t RewardScore(const PlayerObj& obj, const Player& player) {
    // Nothing that would have to push out what is owned: the bot keeps its slots.
    if (obj.IsNeedToAskDiscard(player)) return -1;
    // Attack and defence weigh three times as much as maximum HP. For example, 10 HP, 2 attack, 1
    // defence and 50 money give 10 + 6 + 3 + 5 = 24.
    if (const auto* growth = dynamic_cast<const StatusChange*>(&obj))
        return growth->statusData.HPMax + 3 * growth->statusData.ATK + 3 * growth->statusData.DEF + growth->moneyChange / 10;
    if (const auto* equip = dynamic_cast<const Equip*>(&obj)) return 3 * (equip->GetAtk() + equip->GetDef());
    return 4;
}

}  // namespace

std::unique_ptr<SimPolicy> SimPolicy::Make(std::string_view name, uint64_t seed) {
    if (name == "random") return std::make_unique<RandomPolicy>(seed);
    if (name == "greedy") return std::make_unique<GreedyPolicy>(seed);
    throw std::invalid_argument("unknown policy " + std::string(name) + " (random or greedy)");
}

size_t RandomPolicy::Choose(PlaySession&, const Actions& actions) {
    // The modulo needs at least one action, as a size of 0 would divide by zero.
    return static_cast<size_t>(hand() % actions.size());
}

size_t GreedyPolicy::Choose(PlaySession& session, const Actions& actions) {
    HeadlessGame::MainScene* main = session.Game().Main();
    if (!main) return 0;
    MainSceneManagers& managers = main->managers;
    const Player& player = managers.GetPlayer();
    const int32_t hpPercent = Percent(player.GetHP(), player.GetHPMax());

    // A picking mode or the rest's skill choice: the first pick, else stop.
    if (const size_t heal = FirstWithPrefix(actions, "heal:skill:"); heal != NONE) return heal;
    // A cancel offered together with "fight" is left alone, so that the battle case below decides.
    // Without "fight", selling comes before cancelling.
    if (const size_t cancel = Find(actions, "cancel"); cancel != NONE && Find(actions, "fight") == NONE) {
        if (const size_t sell = FirstWithPrefix(actions, "sell:"); sell != NONE) return sell;
        return cancel;
    }

    switch (managers.GetGameManager().GetGameState()) {
        case GameManager::GameState::battle: {
            // Healing up comes before the lethal check: below 40 percent the first listed item is
            // used even if an attack could finish the enemy.
            if (hpPercent < 40)
                if (const size_t item = FirstWithPrefix(actions, "item:"); item != NONE) return item;
            const BattleManager& battle = managers.GetBattleManager();
            size_t best = NONE;
            // Starts below 0 so that an attack with a score of 0 can still be chosen.
            int32_t bestScore = -1;
            for (const auto& [key, preview] : battle.GetDamagesPlayerToEnemy()) {
                // Key 0 is the plain attack and key n is the action "skill:" followed by n - 1, so
                // key 3 looks up "skill:2".
                const size_t action = Find(actions, key == 0 ? "fight" : "skill:" + std::to_string(key - 1));
                if (action == NONE) continue;
                if (preview.lethal) return action;
                // A skill must beat the plain attack to be spent.
                const int32_t score = preview.damageAmount * std::max(0, preview.accuracyPercentage) + (key == 0 ? 1 : 0);
                if (score > bestScore) bestScore = score, best = action;
            }
            if (best != NONE) return best;
            break;
        }
        case GameManager::GameState::move: {
            const auto& row = managers.GetDungeonManager().GetData().GetDungeonEvents()[0];
            const size_t left = Find(actions, "door:left");
            const size_t right = Find(actions, "door:right");
            // Equal scores go left. The two rooms are compared only when both doors are offered
            // and the row holds both.
            if (left != NONE && right != NONE && row.size() >= 2)
                return RoomScore(*row[0], player) >= RoomScore(*row[1], player) ? left : right;
            if (left != NONE) return left;
            if (right != NONE) return right;
            break;
        }
        case GameManager::GameState::reward: {
            const auto& list = managers.GetRewardManager().GetShownList();
            // Skipping stands as the choice at score 0, so a reward needs a positive score to
            // replace it and one scored -1 is never picked here.
            size_t best = Find(actions, "skip");
            int32_t bestScore = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                const size_t take = Find(actions, "take:" + std::to_string(i));
                if (take == NONE) continue;
                const int32_t score = RewardScore(*list[i], player);
                if (score > bestScore) bestScore = score, best = take;
            }
            if (best != NONE) return best;
            break;
        }
        case GameManager::GameState::shop: {
            // Buys the first thing on offer at each call and leaves only once no purchase is
            // listed.
            if (const size_t buy = FirstWithPrefix(actions, "buy:"); buy != NONE) return buy;
            if (const size_t leave = Find(actions, "leave"); leave != NONE) return leave;
            break;
        }
        case GameManager::GameState::randomEvent: {
            // The first choice is most often the bold one; when hurt, the last is most often the safe one.
            size_t first = NONE, last = NONE;
            for (size_t i = 0; i < actions.size(); ++i)
                if (actions[i].id.starts_with("choice:")) {
                    if (first == NONE) first = i;
                    last = i;
                }
            if (first != NONE) return hpPercent < 35 ? last : first;
            break;
        }
    }
    // Reached when a case found nothing to pick, or when the game state has no case above.
    return static_cast<size_t>(hand() % actions.size());
}

}  // namespace qb::play
