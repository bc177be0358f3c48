#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "battle/StatusData.h"

namespace qb {

// A character's four base numbers. The Change operations keep their bounds (HP within 0..HPMax,
// HPMax at least 1, ATK and DEF at least 0); the plain setters write without any check.
class CharacterStatus {
public:
    CharacterStatus();

    int32_t GetHPMax() const { return statusData.HPMax; }
    int32_t GetHP() const { return statusData.HP; }
    int32_t GetATK() const { return statusData.ATK; }
    int32_t GetDEF() const { return statusData.DEF; }
    void SetHPMax(int32_t v) { statusData.HPMax = v; }
    void SetHP(int32_t v) { statusData.HP = v; }
    void SetATK(int32_t v) { statusData.ATK = v; }
    void SetDEF(int32_t v) { statusData.DEF = v; }
    const StatusData& GetStatusData() const { return statusData; }

    // HP and maximum HP = hp.
    void SetData(int32_t hp, int32_t atk, int32_t def);
    void ChangeATK(int32_t val);
    void ChangeDEF(int32_t val);
    void ChangeHP(int32_t val);
    // A rise raises HP with it; a fall only cuts HP down to the new maximum.
    void ChangeHPMax(int32_t val);

    // The stored form: member "statusData".
    nlohmann::json ToJson() const;
    static CharacterStatus FromJson(const nlohmann::json& j);

private:
    StatusData statusData;
};

}  // namespace qb
