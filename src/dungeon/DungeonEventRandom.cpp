/*
 * Turns a stored event kind and rank into a concrete event when the room is entered; until then
 * the room holds just those two values, which are also all it saves.
 */
#include "dungeon/DungeonEventRandom.h"

#include "dungeon/IEventFactory.h"
#include "flow/GameManager.h"
#include "persistence/StoredMember.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

std::shared_ptr<IEvent> MakeEvent(Defs::RANDOM_EVENT_ID id, Player& player, int32_t rank, IEventFactory& events) {
    switch (id) {
        case Defs::RANDOM_EVENT_ID::Infomation: return events.CreateInfomationEvent(player, rank);
        case Defs::RANDOM_EVENT_ID::Random: return events.CreateRandomEvent(player, rank);
        case Defs::RANDOM_EVENT_ID::Heal: return events.CreateHealEvent(player, rank);
    }
    // Reached when the id matches no case, since an enum can hold a value without an enumerator.
    throw NotImplementedError("DungeonEventRandom::DoEvent: no event for this RandomEventID");
}

}  // namespace

void DungeonEventRandom::DoEvent(Player& player, const DungeonEventContext& context) {
    // The event is made before the game manager is called, so a kind without a rule throws with no
    // event opened.
    context.gameManager.EnterRandomEvent(MakeEvent(RandomEventID, player, rank, context.events));
}

nlohmann::json DungeonEventRandom::ToJson() const {
    // The kind is saved as its number, so renumbering the enum would change what existing saves
    // mean.
    return {{"kind", KIND}, {"RandomEventID", static_cast<int32_t>(RandomEventID)}, {"rank", rank}};
}

std::shared_ptr<DungeonEventRandom> DungeonEventRandom::FromJson(const nlohmann::json& j) {
    return std::make_shared<DungeonEventRandom>(StoredMember::ReadEnum<Defs::RANDOM_EVENT_ID>(j, KIND, "RandomEventID"),
                                                StoredMember::ReadInt(j, KIND, "rank"));
}

}  // namespace qb
