#include "battle/StatusData.h"

#include "battle/SaveMember.h"

namespace qb {

nlohmann::json StatusData::ToJson() const {
    return nlohmann::json{{"HPMax", HPMax}, {"HP", HP}, {"ATK", ATK}, {"DEF", DEF}};
}

StatusData StatusData::FromJson(const nlohmann::json& j) {
    constexpr const char* owner = "StatusData";
    return StatusData(SaveMember::ReadInt(j, owner, "HPMax"), SaveMember::ReadInt(j, owner, "HP"),
                      SaveMember::ReadInt(j, owner, "ATK"), SaveMember::ReadInt(j, owner, "DEF"));
}

}  // namespace qb
