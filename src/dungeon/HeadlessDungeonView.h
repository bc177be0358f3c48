#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/IDungeonAdvanceEffect.h"
#include "dungeon/IDungeonButtonUI.h"
#include "dungeon/IDungeonChangeEffect.h"
#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"

namespace qb {

// The dungeon's screen without a screen: remembers what it was told, for tools, the headless game and
// tests. A change of level runs its action at once unless holdLevelChange is set; then it waits for
// FinishLevelChange, as the real fade does. Given a sound component, it plays the walk's footsteps
// (while cameraMove answers true), and the new level's sound and music, as the screen does.
class HeadlessDungeonView final : public IDungeonButtonUI, public IDungeonAdvanceEffect, public IDungeonChangeEffect {
public:
    struct LevelChange {
        int32_t nextLevel;
        std::string nextLevelStr;
    };

    void Init(const DungeonNextData::Rows& rows) override;
    void UpdateToNext(const DungeonEventList& nextEvents, DungeonMoveType moveType) override;
    void SetAnime() override;
    void OnChangeLevel(int32_t nextLevel, std::function<void()> action, std::string nextLevelStr) override;
    void OnLoad(int32_t level) override;

    struct Sound {
        ISoundEffectComponent* effects = nullptr;
        ISoundComponent* music = nullptr;
        // The option of the walking animation, which its footsteps follow.
        std::function<bool()> cameraMove;
    };
    void SetSound(Sound value) { sound = std::move(value); }

    // Runs the held action of a change of level; false when none is waiting.
    bool FinishLevelChange();
    bool IsLevelChangeWaiting() const { return static_cast<bool>(pendingAction); }

    bool holdLevelChange = false;

    // The plates as they would stand: one entry per room of each row.
    DungeonNextData::Rows plates;
    int32_t inits = 0;
    std::vector<DungeonMoveType> moves;
    int32_t advanceAnimes = 0;
    std::vector<LevelChange> levelChanges;
    std::vector<int32_t> loadedLevels;

private:
    void Footsteps();

    std::function<void()> pendingAction;
    Sound sound;
};

}  // namespace qb
