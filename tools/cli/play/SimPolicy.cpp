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

const std::string* Find(const std::vector<std::string>& actions, std::string_view id) {
    const auto it = std::ranges::find(actions, id);
    return it == actions.end() ? nullptr : &*it;
}

const std::string* FirstWithPrefix(const std::vector<std::string>& actions, std::string_view prefix) {
    const auto it = std::ranges::find_if(actions, [&](const std::string& a) { return a.starts_with(prefix); });
    return it == actions.end() ? nullptr : &*it;
}

int32_t Percent(int32_t part, int32_t whole) { return whole > 0 ? part * 100 / whole : 0; }

// How much the bot wants to enter a room, from how it stands.
int32_t RoomScore(const IDungeonEvent& room, const Player& player) {
    const int32_t hpPercent = Percent(player.GetHP(), player.GetHPMax());
    if (const auto* monster = dynamic_cast<const DungeonEventEnemy*>(&room)) {
        const Enemy& e = *monster->GetEnemy();
        // Turns the adventurer needs against turns the enemy needs, roughly.
        const int32_t dealt = std::max(1, player.GetAtk() - e.GetBasicDef());
        const int32_t taken = std::max(1, e.GetBasicAtk() - player.GetDef());
        const int32_t myTurns = (e.GetHPMax() + dealt - 1) / dealt;
        const int32_t theirTurns = (player.GetHP() + taken - 1) / taken;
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
    if (const auto* growth = dynamic_cast<const StatusChange*>(&obj))
        return growth->statusData.HPMax + 3 * growth->statusData.ATK + 3 * growth->statusData.DEF + growth->moneyChange / 10;
    if (const auto* equip = dynamic_cast<const Equip*>(&obj)) return 3 * (equip->GetAtk() + equip->GetDef());
    if (obj.IsNeedToAskDiscard(player)) return -1;
    return 4;
}

}  // namespace

std::unique_ptr<SimPolicy> SimPolicy::Make(std::string_view name, uint64_t seed) {
    if (name == "random") return std::make_unique<RandomPolicy>(seed);
    if (name == "greedy") return std::make_unique<GreedyPolicy>(seed);
    throw std::invalid_argument("unknown policy " + std::string(name) + " (random or greedy)");
}

const std::string& RandomPolicy::Choose(PlaySession&, const std::vector<std::string>& actions) {
    return actions[static_cast<size_t>(hand() % actions.size())];
}

const std::string& GreedyPolicy::Choose(PlaySession& session, const std::vector<std::string>& actions) {
    HeadlessGame::MainScene* main = session.Game().Main();
    if (!main) return actions.front();
    MainSceneManagers& managers = main->managers;
    const Player& player = managers.GetPlayer();
    const int32_t hpPercent = Percent(player.GetHP(), player.GetHPMax());

    // A picking mode or the rest's skill choice: the first pick, else stop.
    if (const auto* heal = FirstWithPrefix(actions, "heal:skill:")) return *heal;
    if (Find(actions, "cancel") && !Find(actions, "fight")) {
        if (const auto* sell = FirstWithPrefix(actions, "sell:")) return *sell;
        return *Find(actions, "cancel");
    }

    switch (managers.GetGameManager().GetGameState()) {
        case GameManager::GameState::battle: {
            if (hpPercent < 40)
                if (const auto* item = FirstWithPrefix(actions, "item:")) return *item;
            const BattleManager& battle = managers.GetBattleManager();
            const std::string* best = nullptr;
            int32_t bestScore = -1;
            for (const auto& [key, preview] : battle.GetDamagesPlayerToEnemy()) {
                const std::string id = key == 0 ? "fight" : "skill:" + std::to_string(key - 1);
                const std::string* action = Find(actions, id);
                if (!action) continue;
                if (preview.lethal) return *action;
                // Skills are kept for enemies worth them: their preview must beat the plain attack.
                const int32_t score = preview.damageAmount * std::max(0, preview.accuracyPercentage) + (key == 0 ? 1 : 0);
                if (score > bestScore) bestScore = score, best = action;
            }
            if (best) return *best;
            break;
        }
        case GameManager::GameState::move: {
            const auto& row = managers.GetDungeonManager().GetData().GetDungeonEvents()[0];
            const std::string* left = Find(actions, "door:left");
            const std::string* right = Find(actions, "door:right");
            if (left && right && row.size() >= 2)
                return RoomScore(*row[0], player) >= RoomScore(*row[1], player) ? *left : *right;
            if (left) return *left;
            if (right) return *right;
            break;
        }
        case GameManager::GameState::reward: {
            const auto& list = managers.GetRewardManager().GetShownList();
            const std::string* best = Find(actions, "skip");
            int32_t bestScore = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string* take = Find(actions, "take:" + std::to_string(i));
                if (!take) continue;
                const int32_t score = RewardScore(*list[i], player);
                if (score > bestScore) bestScore = score, best = take;
            }
            if (best) return *best;
            break;
        }
        case GameManager::GameState::shop: {
            if (const auto* buy = FirstWithPrefix(actions, "buy:")) return *buy;
            if (const auto* leave = Find(actions, "leave")) return *leave;
            break;
        }
        case GameManager::GameState::randomEvent: {
            // The first choice is most often the bold one; when hurt, the last is most often the safe one.
            const std::string* first = FirstWithPrefix(actions, "choice:");
            if (first && hpPercent < 35) {
                const auto last = std::ranges::find_if(actions.rbegin(), actions.rend(),
                                                       [](const std::string& a) { return a.starts_with("choice:"); });
                return *last;
            }
            if (first) return *first;
            break;
        }
    }
    return actions[static_cast<size_t>(hand() % actions.size())];
}

}  // namespace qb::play
