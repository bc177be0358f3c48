#pragma once

#include "events/ChoiceBase.h"

namespace qb {

// Escaping an ambush, which only an adventurer ambushed before knows how to do.
class ChoiceUnbushDodge final : public ChoiceBase {
public:
    explicit ChoiceUnbushDodge(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;
};

}  // namespace qb
