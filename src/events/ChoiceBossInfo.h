#pragma once

#include "events/ChoiceBase.h"
#include "rules/Defs.h"

namespace qb {

// Listening to the informant: the information panel of the boss that waits at the end of this level.
class ChoiceBossInfo final : public ChoiceBase {
public:
    explicit ChoiceBossInfo(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool Execute(Player& player) override;

    // The boss at the level's last position: the candidate at BossID modulo the number of candidates,
    // by the same rule that makes the boss room. A level without a boss floor at its last position,
    // or with no candidate there, is InputWrongException.
    static Defs::ENEMYS FindLevelBoss(const DungeonData& dungeonData, const IEventDungeon& dungeon);
};

}  // namespace qb
