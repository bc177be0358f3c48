#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "dungeon/IDungeonEvent.h"
#include "rules/Defs.h"

namespace qb {

// An event room: a rest (Heal), an event drawn when the room is entered (Random) or the informant
// (Infomation), with the rank the event is prepared at.
class DungeonEventRandom final : public IDungeonEvent {
public:
    static constexpr const char* KIND = "DungeonEventRandom";

    DungeonEventRandom(Defs::RANDOM_EVENT_ID eventID, int32_t rankValue) : RandomEventID(eventID), rank(rankValue) {}

    Defs::RANDOM_EVENT_ID GetRandomEventID() const { return RandomEventID; }
    int32_t GetRank() const { return rank; }

    // Makes the event of the room's kind, prepared at the room's rank, and opens it. A kind without a
    // rule raises NotImplementedError.
    void DoEvent(Player& player, const DungeonEventContext& context) override;
    // Members "kind", "RandomEventID" and "rank".
    nlohmann::json ToJson() const override;
    static std::shared_ptr<DungeonEventRandom> FromJson(const nlohmann::json& j);

private:
    Defs::RANDOM_EVENT_ID RandomEventID;
    int32_t rank;
};

}  // namespace qb
