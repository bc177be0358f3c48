#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace qb {

// Four amounts: a character's base stats, or what a growth option adds to them.
struct StatusData {
    int32_t HPMax = 0;
    int32_t HP = 0;
    int32_t ATK = 0;
    int32_t DEF = 0;

    StatusData() = default;
    StatusData(int32_t hpMax, int32_t hp, int32_t atk, int32_t def) : HPMax(hpMax), HP(hp), ATK(atk), DEF(def) {}

    bool operator==(const StatusData&) const = default;

    // The stored form: members "HPMax", "HP", "ATK", "DEF".
    nlohmann::json ToJson() const;
    static StatusData FromJson(const nlohmann::json& j);
};

}  // namespace qb
