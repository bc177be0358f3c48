#include "dungeon/DungeonManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "persistence/StoredMember.h"
#include "rules/DataFileError.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

using SaveDataType = ISaveLoadComponent::SaveDataType;

constexpr const char* OWNER = "DungeonNextData";
constexpr const char* BOSS_ID_MEMBER = "BossID";

bool IsMoveType(DungeonMoveType moveType) {
    return moveType == DungeonMoveType::left || moveType == DungeonMoveType::right;
}

// The place must exist in the catalogue this game runs with: a stored run from another catalogue is
// refused rather than walked into a level that is not there.
void CheckPlace(const DungeonNextData& loaded, const DungeonData& dungeons) {
    const auto dungeonCount = dungeons.DungeonParameterList.size();
    if (static_cast<size_t>(loaded.dungeonID) >= dungeonCount)
        throw DataFileError({std::string(OWNER) + ".dungeonID: " + std::to_string(loaded.dungeonID) +
                             " is outside DungeonData (" + std::to_string(dungeonCount) + " dungeons)"});
    const auto& levels = dungeons.DungeonParameterList[static_cast<size_t>(loaded.dungeonID)].LevelParameters;
    if (static_cast<size_t>(loaded.dungeonLevel) >= levels.size())
        throw DataFileError({std::string(OWNER) + ".dungeonLevel: " + std::to_string(loaded.dungeonLevel) +
                             " is outside the dungeon's " + std::to_string(levels.size()) + " levels"});
    // One past the last room is where a level's clear sequence runs.
    const int32_t last = levels[static_cast<size_t>(loaded.dungeonLevel)].RoomNum + 1;
    if (loaded.dungeonPosition > last)
        throw DataFileError({std::string(OWNER) + ".dungeonPosition: " + std::to_string(loaded.dungeonPosition) +
                             ", expected 0.." + std::to_string(last) + " on this level"});
}

std::optional<int32_t> ReadBossID(const nlohmann::json& stored) {
    if (!stored.is_object() || !stored.contains(BOSS_ID_MEMBER)) return std::nullopt;
    const int32_t value = StoredMember::ReadInt(stored, OWNER, BOSS_ID_MEMBER);
    if (value < 0 || value >= DungeonManager::BOSS_ID_COUNT)
        throw DataFileError({StoredMember::Where(OWNER, BOSS_ID_MEMBER) + ": " + std::to_string(value) + ", expected 0.." +
                             std::to_string(DungeonManager::BOSS_ID_COUNT - 1)});
    return value;
}

}  // namespace

void DungeonManager::Start() {
    data = DungeonNextData();
    BossID = DrawBossID();
    AddFirstRows(data);
    parts.dungeonButtonUI.Init(data.GetDungeonEvents());
}

void DungeonManager::OnMove(DungeonMoveType moveType) {
    if (!IsMoveType(moveType)) throw NotImplementedError("DungeonManager::OnMove: no rule for this move type");
    // The new row is made first, so a catalogue that fails it leaves the place and the rows as they were.
    const int32_t newPosition = data.dungeonPosition + 1;
    DungeonEventList next = parts.creater.Create(data.dungeonID, data.dungeonLevel, newPosition + 2, ROW_ROOM_NUM, BossID);
    data.dungeonPosition = newPosition;
    data.OnMove(moveType);
    data.AddFutureDungeon(std::move(next));
    parts.dungeonButtonUI.UpdateToNext(data.GetDungeonEvents().back(), moveType);
    parts.dungeonAdvanceEffect.SetAnime();
    // The room just entered is the level's last: its boss.
    if (CheckLevelCleared()) parts.soundManager.PlayBGM(ISoundComponent::BGM::boss);
}

bool DungeonManager::CheckLevelCleared() const { return data.dungeonPosition > CurrentLevel().RoomNum; }

bool DungeonManager::IsSaveTimingForContinue() const {
    const auto& bosses = CurrentLevel().BossParameters;
    return std::ranges::any_of(bosses, [&](const auto& boss) { return data.dungeonPosition == boss.Position + 1; });
}

bool DungeonManager::IsGameClearedOnLevelClear() const {
    const int32_t lastLevel = parts.maniac.GetRunDifficulty().difficulty == Defs::DIFFICULTY_TYPE::normal ? 1 : 2;
    return data.dungeonLevel >= lastLevel;
}

bool DungeonManager::isGameClearedOnEvent() const {
    return IsGameClearedOnLevelClear() && data.dungeonPosition == CurrentLevel().RoomNum + 1;
}

bool DungeonManager::GoNextLevel() {
    if (!secondFormEventCalled && parts.maniac.IsActive(ManiacManager::Type::Damoul) && IsGameClearedOnLevelClear()) {
        std::shared_ptr<IEvent> ev = parts.events.CreateLastBossSecondFormEvent(GetPlayer(), SECOND_FORM_RANK);
        // Marked before it opens: the event's fight comes back here, and must then go on to the clear.
        secondFormEventCalled = true;
        parts.gameManager.EnterRandomEvent(std::move(ev));
        return false;
    }
    if (clearEventCalled) {
        // Looked up before anything changes, so a dungeon without a next level changes nothing.
        std::string name = NextLevelName();
        clearEventCalled = false;
        parts.dungeonChangeEffect.OnChangeLevel(data.dungeonLevel + 1, [this] { ToNextLevel(); }, std::move(name));
        return true;
    }
    clearEventCalled = true;
    NextLevelEvent();
    return false;
}

void DungeonManager::NextLevelEvent() {
    parts.soundManager.PlayBGM(ISoundComponent::BGM::win);
    if (IsGameClearedOnLevelClear()) OnGameCleared();
    parts.gameManager.EnterRandomEvent(GetLevelClearEvent());
}

std::shared_ptr<IEvent> DungeonManager::GetLevelClearEvent() {
    const int32_t rank = data.dungeonLevel * LEVEL_CLEAR_RANK_PER_LEVEL + LEVEL_CLEAR_RANK_BASE;
    if (IsGameClearedOnLevelClear()) return parts.events.CreateLastBossDefeatedHardEvent(GetPlayer(), rank);
    return parts.events.CreateBossDefeatedEvent(GetPlayer(), rank);
}

void DungeonManager::OnGameCleared() {
    const RunDifficulty run = parts.maniac.GetRunDifficulty();
    // Refused before anything is recorded, so a run is never half counted as won.
    if (!Defs::IsDefined(run.difficulty))
        throw NotImplementedError("DungeonManager::OnGameCleared: no rule for this difficulty");
    parts.statistics.CountStop(GetPlayer());
    parts.maniacProgress.RecordClear(run.difficulty, run.maniacLV);
    // The won run cannot be resumed; the continue file stays until the next new run.
    parts.saveLoadManager.ClearSaveData(SaveDataType::autoSave);
}

void DungeonManager::ToNextLevel() {
    const auto& levels = parts.dungeonData.At(data.dungeonID).LevelParameters;
    // Past the last level there is nothing to start, and a checkpoint written here could never be left.
    if (static_cast<size_t>(data.dungeonLevel) + 1 >= levels.size()) throw InputWrongException();
    // The new level's rows are made aside and put in place whole.
    DungeonNextData next;
    next.dungeonID = data.dungeonID;
    next.dungeonLevel = data.dungeonLevel + 1;
    next.dungeonPosition = 0;
    AddFirstRows(next);
    data = std::move(next);
    parts.dungeonButtonUI.Init(data.GetDungeonEvents());
    // What the informant told applies to one level.
    std::erase(GetPlayer().GetEventFlags(), Defs::EVENT_FLAG::know_boss_info);
    // Drawn after the first rows: a boss among positions 0 to 2 still has the previous choice.
    BossID = DrawBossID();
    // Every level begins with a continue checkpoint.
    parts.saveLoadManager.DoSave(SaveDataType::autoSave);
    parts.saveLoadManager.DoSave(SaveDataType::forContinue);
    parts.tipsChecker.NotifyContinue();
}

void DungeonManager::JumpTo(int32_t level, int32_t position) {
    const auto& levels = parts.dungeonData.At(data.dungeonID).LevelParameters;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) throw InputWrongException();
    if (position < 0 || position > levels[static_cast<size_t>(level)].RoomNum) throw InputWrongException();
    DungeonNextData next;
    next.dungeonID = data.dungeonID;
    next.dungeonLevel = level;
    next.dungeonPosition = position;
    // The rows ahead as a walk reaches them: two, three and four rooms.
    for (int32_t p = 0; p < Defs::DUNGEON_SHOW_FUTURE; ++p)
        next.AddFutureDungeon(
            parts.creater.Create(data.dungeonID, level, position + p, p + Defs::DUNGEON_CHOICE_NUM, BossID));
    data = std::move(next);
    parts.dungeonButtonUI.Init(data.GetDungeonEvents());
    parts.dungeonChangeEffect.OnLoad(level);
}

nlohmann::json DungeonManager::Save() const {
    nlohmann::json stored = data.ToJson();
    stored[BOSS_ID_MEMBER] = BossID;
    return stored;
}

DungeonManager::AdoptStep DungeonManager::Load(const nlohmann::json& stored) {
    auto loaded = std::make_shared<DungeonNextData>(DungeonNextData::FromJson(stored, parts.restore));
    CheckPlace(*loaded, parts.dungeonData);
    const std::optional<int32_t> bossID = ReadBossID(stored);
    return [this, loaded, bossID] {
        data = std::move(*loaded);
        // A file without a stored choice keeps the one of the fresh scene.
        if (bossID) BossID = *bossID;
        parts.dungeonButtonUI.Init(data.GetDungeonEvents());
        parts.dungeonChangeEffect.OnLoad(data.dungeonLevel);
    };
}

const DungeonLevelParameter& DungeonManager::CurrentLevel() const {
    return parts.dungeonData.Level(data.dungeonID, data.dungeonLevel);
}

int32_t DungeonManager::DrawBossID() const { return parts.random.Range(0, BOSS_ID_COUNT); }

void DungeonManager::AddFirstRows(DungeonNextData& rows) const {
    for (int32_t p = 0; p < Defs::DUNGEON_SHOW_FUTURE; ++p)
        rows.AddFutureDungeon(
            parts.creater.Create(rows.dungeonID, rows.dungeonLevel, p, p + Defs::DUNGEON_CHOICE_NUM, BossID));
}

std::string DungeonManager::NextLevelName() const {
    const DungeonLevelParameter& next = parts.dungeonData.Level(data.dungeonID, data.dungeonLevel + 1);
    return parts.language.CurrentLanguage() == Defs::LANGUAGE::en ? next.NameEN : next.Name;
}

}  // namespace qb
