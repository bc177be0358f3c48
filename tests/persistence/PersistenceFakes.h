#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/IAchievementComponent.h"
#include "persistence/IContinueBonusTarget.h"
#include "persistence/ISaveLoadTarget.h"
#include "persistence/StoredMember.h"

namespace qb::test {

// Stand-ins for the main scene's save targets and for the achievement component.

// An adventurer reduced to its four numbers; its stored form must hold all four as whole numbers.
struct FakePlayer final : ISaveLoadTarget, IContinueBonusTarget {
    int32_t HPMax = 20, HP = 20, ATK = 5, DEF = 1;
    int32_t adoptions = 0;

    nlohmann::json Save() const override { return {{"HPMax", HPMax}, {"HP", HP}, {"ATK", ATK}, {"DEF", DEF}}; }
    AdoptStep Load(const nlohmann::json& stored) override {
        using StoredMember::ReadInt;
        const int32_t hpMax = ReadInt(stored, "Player", "HPMax"), hp = ReadInt(stored, "Player", "HP");
        const int32_t atk = ReadInt(stored, "Player", "ATK"), def = ReadInt(stored, "Player", "DEF");
        return [this, hpMax, hp, atk, def] {
            HPMax = hpMax, HP = hp, ATK = atk, DEF = def;
            ++adoptions;
        };
    }
    void OnContinue(const std::function<void()>& writeContinueSave) override {
        HPMax += 3, ATK += 1, DEF += 1;
        HP = std::min(HPMax, HP + 999);
        writeContinueSave();
    }
    std::vector<int32_t> Numbers() const { return {HPMax, HP, ATK, DEF}; }
};

// The dungeon as an opaque record; it refuses a stored value without its "position".
struct FakeDungeon final : ISaveLoadTarget {
    nlohmann::json state{{"level", 0}, {"position", 0}};
    int32_t adoptions = 0;

    nlohmann::json Save() const override { return state; }
    AdoptStep Load(const nlohmann::json& stored) override {
        StoredMember::ReadInt(stored, "DungeonNextData", "position");
        return [this, stored] {
            state = stored;
            ++adoptions;
        };
    }
};

// Every report, in order.
struct RecordingAchievements final : IAchievementComponent {
    std::vector<std::pair<Achievements, int32_t>> reports;
    int32_t stableCountUps = 0;

    void ProceedAchievement(Achievements id, int32_t val) override { reports.emplace_back(id, val); }
    void CountUpStable() override { ++stableCountUps; }
    std::vector<int32_t> ValuesOf(Achievements id) const {
        std::vector<int32_t> out;
        for (const auto& [a, v] : reports)
            if (a == id) out.push_back(v);
        return out;
    }
};

}  // namespace qb::test
