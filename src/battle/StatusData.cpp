/*
 * Converts the four amounts to and from a JSON object; both directions must keep the same member
 * names, and reading follows the constructor's argument order.
 */
#include "battle/StatusData.h"

#include "persistence/StoredMember.h"

namespace qb {

nlohmann::json StatusData::ToJson() const {
    return nlohmann::json{{"HPMax", HPMax}, {"HP", HP}, {"ATK", ATK}, {"DEF", DEF}};
}

StatusData StatusData::FromJson(const nlohmann::json& j) {
    constexpr const char* owner = "StatusData";
    return StatusData(StoredMember::ReadInt(j, owner, "HPMax"), StoredMember::ReadInt(j, owner, "HP"),
                      StoredMember::ReadInt(j, owner, "ATK"), StoredMember::ReadInt(j, owner, "DEF"));
}

}  // namespace qb
