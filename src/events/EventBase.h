#pragma once

#include <cstdint>

#include "events/EventContext.h"
#include "events/IEvent.h"
#include "text/StringGetter.h"

namespace qb {

// What every event shares: its title and description texts, its choices made in the constructor
// and never changed, the preparation of each choice in order, and by default weight 0, always
// eligible and nothing done when shown.
class EventBase : public IEvent {
public:
    std::string GetName() const override { return context.strings.GetString(titleId); }
    std::string GetDesc() const override { return context.strings.GetString(descId); }
    bool IsHappen(const Player&, int32_t) const override { return true; }
    void UpdateRandomValue(Player& player, int32_t rank) override;
    const ChoiceList& GetChoices() const override { return choices; }
    int32_t GetRatio() const override { return ratio; }
    void OnHappen(Player&) override {}

protected:
    EventBase(const EventContext& eventContext, StringGetter::StringID title, StringGetter::StringID desc,
              int32_t weight, ChoiceList choiceList);

    const EventContext& context;

private:
    StringGetter::StringID titleId;
    StringGetter::StringID descId;
    int32_t ratio;
    ChoiceList choices;
};

}  // namespace qb
