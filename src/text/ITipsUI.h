#pragma once

#include <string>

namespace qb {

// The tips window of the main scene, as the tips owner opens and closes it.
class ITipsUI {
public:
    virtual ~ITipsUI() = default;
    // Opens the window (or keeps it open) with this text in place of any earlier one.
    virtual void Activate(const std::string& text) = 0;
    virtual void Deactivate() = 0;
};

}  // namespace qb
