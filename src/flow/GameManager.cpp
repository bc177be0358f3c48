#include "flow/GameManager.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace qb {

namespace {

using Achievements = IAchievementComponent::Achievements;
using SaveDataType = ISaveLoadComponent::SaveDataType;

struct ManiacClear {
    int32_t maniacLevel;
    Achievements achievement;
};

// Only these maniac levels have a clear achievement of their own.
constexpr ManiacClear MANIAC_CLEARS[] = {
    {1, Achievements::Maniac1Clear},
    {3, Achievements::Maniac3Clear},
    {10, Achievements::Maniac10Clear},
};

}  // namespace

void GameManager::Start() {
    parts.soundManager.PlayBGM(ISoundComponent::BGM::field);
    if (parts.saveLoadManager.IsReservedContiuneForGameManager()) return;
    parts.tipsChecker.TipsCheckGameStart();
}

void GameManager::EnterBattleState(std::shared_ptr<Enemy> enemy) {
    gameState = GameState::battle;
    parts.battleManager.BattleStart(std::move(enemy));
}

void GameManager::EnterRewardState(std::shared_ptr<Enemy> enemy) {
    gameState = GameState::reward;
    parts.rewardManager.RewardStart(std::move(enemy));
}

void GameManager::EnterRewardState(std::vector<std::shared_ptr<PlayerObj>> rewards) {
    gameState = GameState::reward;
    parts.rewardManager.RewardStart(std::move(rewards));
}

void GameManager::EnterShopState(std::vector<std::shared_ptr<PlayerObj>> goods) {
    gameState = GameState::shop;
    parts.shopManager.ShopStart(std::move(goods));
    parts.tipsManager.Deactivate();
}

void GameManager::EnterRandomEvent(std::shared_ptr<IEvent> ev) {
    gameState = GameState::randomEvent;
    parts.eventManager.EventStart(std::move(ev));
    parts.tipsManager.Deactivate();
}

void GameManager::EnterMoveState() {
    gameState = GameState::move;
    // The level-clear sequence runs in place of everything else: no save, and a reserved event waits.
    if (parts.dungeonManager.CheckLevelCleared()) {
        parts.dungeonManager.GoNextLevel();
        return;
    }
    if (reservedEvent) {
        // Taken out before it is opened, so that an event reserved while this one starts is kept.
        std::shared_ptr<IEvent> ev = std::exchange(reservedEvent, nullptr);
        EnterRandomEvent(std::move(ev));
        return;
    }
    SaveBetweenRooms();
}

// A failing save is thrown on and abandons the rest, so no checkpoint notice follows a lost save.
void GameManager::SaveBetweenRooms() {
    parts.saveLoadManager.DoSave(SaveDataType::autoSave);
    if (parts.dungeonManager.IsSaveTimingForContinue()) {
        parts.saveLoadManager.DoSave(SaveDataType::forContinue);
        parts.tipsChecker.NotifyContinue();
    }
    parts.tipsChecker.TipsCheckDungeon(parts.dungeonManager.DungeonLevel(), parts.dungeonManager.DungeonPosition());
}

void GameManager::ReserveEvent(std::shared_ptr<IEvent> ev) { reservedEvent = std::move(ev); }

void GameManager::OnGameOver() {
    reservedEvent = nullptr;
    parts.saveLoadManager.ClearSaveData(SaveDataType::autoSave);
}

void GameManager::SetLastBossSecondForm() { lastBossSecondForm = true; }

void GameManager::DefeatBoss() {
    const bool firstFormOnly = lastBossSecondForm;
    gameState = GameState::reward;
    // The first form's fall only opens the second form; the run is won when that one falls.
    if (firstFormOnly) {
        lastBossSecondForm = false;
    } else {
        ReportRunWon();
    }
    parts.rewardManager.DefeatBoss();
}

void GameManager::ReportRunWon() {
    const Defs::DIFFICULTY_TYPE difficulty = parts.playerManager.GetDifficulty();
    if (difficulty == Defs::DIFFICULTY_TYPE::hard || difficulty == Defs::DIFFICULTY_TYPE::maniac) ReportHardClear();
    if (difficulty == Defs::DIFFICULTY_TYPE::maniac) ReportManiacClear();
    parts.trophyManager.ProceedAchievement(Achievements::FirstClear, 1);
    parts.trophyManager.ProceedAchievement(Achievements::Clear10Times, 1);
}

void GameManager::ReportHardClear() {
    IAchievementComponent& trophies = parts.trophyManager;
    const IPlayerComponent& player = parts.playerManager;
    trophies.ProceedAchievement(Achievements::HardClear, 1);
    trophies.ProceedAchievement(Achievements::Life1Clear, player.GetHP());
    trophies.ProceedAchievement(Achievements::UseNoMoney, parts.statisticsManager.GetGoldUsed());
    trophies.CountUpStable();
    if (player.HasValidItem(LAST_ELIXIR_ITEM_ID)) trophies.ProceedAchievement(Achievements::NoUseLastElixir, 1);
    trophies.ProceedAchievement(Achievements::NoDamage, parts.statisticsManager.GetDamageTaken());
    if (player.GetJob() == Defs::JOB_TYPE::tourist) trophies.ProceedAchievement(Achievements::TouristHardClear, 1);
    if (!player.HasValidEquip()) trophies.ProceedAchievement(Achievements::NoEquip, 1);
}

void GameManager::ReportManiacClear() {
    const int32_t level = parts.playerManager.GetManiacLevel();
    const auto it = std::ranges::find(MANIAC_CLEARS, level, &ManiacClear::maniacLevel);
    if (it != std::end(MANIAC_CLEARS)) parts.trophyManager.ProceedAchievement(it->achievement, 1);
}

void GameManager::AddModalAnime() {
    if (modalAnimeNum == std::numeric_limits<int32_t>::max()) {
        parts.log.Error("[GameManager] AddModalAnime: the modal animation count is at its limit and stays there");
        return;
    }
    ++modalAnimeNum;
}

// An end without a start would otherwise take the count below zero, and the next animation would then
// leave the buttons usable while it runs.
void GameManager::RemoveModalAnime() {
    if (modalAnimeNum <= 0) {
        parts.log.Warning("[GameManager] RemoveModalAnime: no modal animation is running; the count stays at 0");
        modalAnimeNum = 0;
        return;
    }
    --modalAnimeNum;
}

bool GameManager::IsAllowMoveButton() const { return modalAnimeNum <= 0 && gameState == GameState::move; }

bool GameManager::isAllowSkillButton(int32_t button_num) const {
    return modalAnimeNum <= 0 && parts.playerManager.canActivateSkill(button_num) && gameState == GameState::battle;
}

bool GameManager::isAllowItemButton(int32_t button_num) const {
    if (modalAnimeNum <= 0 && parts.playerManager.canActivateItem(button_num) && gameState == GameState::battle)
        return true;
    // Walking or shopping, an item usable outside battle may be used even while an animation runs.
    if (gameState == GameState::move || gameState == GameState::shop)
        return parts.playerManager.GetCanActivateInMove(button_num);
    return false;
}

}  // namespace qb
