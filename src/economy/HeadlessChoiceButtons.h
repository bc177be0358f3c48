#pragma once

#include <cstdint>

#include "economy/ChoiceButtonGroups.h"

namespace qb {

// The slot groups for code: a thin caller of the slot rules (ChoiceButtonGroups), which the main
// scene's composition owns. Pick stands for a short press on one button.
class HeadlessChoiceButtons {
public:
    using Group = ChoiceButtonGroups::Group;
    using Links = ChoiceButtonGroups::Links;

    explicit HeadlessChoiceButtons(ChoiceButtonGroups& slotGroups) : groups(slotGroups) {}

    Group& GetChoiceButton(IChoiceButton::ButtonType types) { return groups.GetChoiceButton(types); }
    const Group& GetGroup(IChoiceButton::ButtonType types) const { return groups.GetGroup(types); }
    bool Pick(IChoiceButton::ButtonType type, int32_t n) { return groups.GetChoiceButton(type).Pick(n); }

private:
    ChoiceButtonGroups& groups;
};

}  // namespace qb
