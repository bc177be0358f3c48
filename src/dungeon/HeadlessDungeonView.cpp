#include "dungeon/HeadlessDungeonView.h"

#include <utility>

#include "rules/InputWrongException.h"

namespace qb {

void HeadlessDungeonView::Init(const DungeonNextData::Rows& rows) {
    plates = rows;
    ++inits;
}

// The plates narrow exactly as the rows do, so after every move they must match the rows again.
void HeadlessDungeonView::UpdateToNext(const DungeonEventList& nextEvents, DungeonMoveType moveType) {
    if (moveType != DungeonMoveType::left && moveType != DungeonMoveType::right) throw InputWrongException();
    for (size_t i = 0; i + 1 < plates.size(); ++i) {
        plates[i] = std::move(plates[i + 1]);
        if (plates[i].size() <= 1) continue;
        if (moveType == DungeonMoveType::right)
            plates[i].erase(plates[i].begin());
        else
            plates[i].pop_back();
    }
    plates.back() = nextEvents;
    moves.push_back(moveType);
}

void HeadlessDungeonView::SetAnime() {
    ++advanceAnimes;
    Footsteps();
}

void HeadlessDungeonView::OnLoad(int32_t level) {
    loadedLevels.push_back(level);
    if (sound.effects) sound.effects->PlaySE(ISoundEffectComponent::SE::stage_change);
}

void HeadlessDungeonView::Footsteps() {
    if (sound.effects && sound.cameraMove && sound.cameraMove())
        sound.effects->PlaySE(ISoundEffectComponent::SE::footsteps);
}

void HeadlessDungeonView::OnChangeLevel(int32_t nextLevel, std::function<void()> action, std::string nextLevelStr) {
    levelChanges.push_back({nextLevel, std::move(nextLevelStr)});
    pendingAction = std::move(action);
    if (!holdLevelChange) FinishLevelChange();
}

bool HeadlessDungeonView::FinishLevelChange() {
    if (!pendingAction) return false;
    // Taken out first: the action may start another change.
    std::function<void()> action = std::exchange(pendingAction, nullptr);
    // The end of the fade: the long walk into the new level, the level's rows, its sound and music.
    Footsteps();
    action();
    if (sound.effects) sound.effects->PlaySE(ISoundEffectComponent::SE::stage_change);
    if (sound.music) sound.music->PlayBGM(ISoundComponent::BGM::field);
    return true;
}

}  // namespace qb
