#pragma once

namespace qb {

// The tips window owner (TipsManager), as far as the game state machine needs it.
class ITipsComponent {
public:
    virtual ~ITipsComponent() = default;
    // Closes the tips window.
    virtual void Deactivate() = 0;
};

}  // namespace qb
