#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "events/EventContext.h"
#include "events/IChoice.h"
#include "text/StringGetter.h"

namespace qb {

// What every choice shares: its label, the texts in the current language, and the hand-over calls.
// By default a choice prepares nothing and can always be pushed.
class ChoiceBase : public IChoice {
public:
    std::string GetName() const override { return context.strings.GetString(nameId); }
    void UpdateValue(Player&, int32_t) override {}
    bool IsAvailable(const Player&) const override { return true; }

protected:
    ChoiceBase(const EventContext& eventContext, StringGetter::StringID name) : context(eventContext), nameId(name) {}

    std::string Text(StringGetter::StringID id) const { return context.strings.GetString(id); }
    std::string Format(StringGetter::StringID id, std::initializer_list<FormatValue> values) const {
        return context.strings.Format(id, values);
    }
    // The room is over.
    void Move() const { context.game.EnterMoveState(); }
    // The list is offered as a reward screen.
    void Reward(std::vector<std::shared_ptr<PlayerObj>> rewards) const;
    bool IsManiacEvent() const { return context.IsManiacEvent(); }

    const EventContext& context;

private:
    StringGetter::StringID nameId;
};

}  // namespace qb
