#pragma once

#include <string>
#include <vector>

#include "text/ITipsUI.h"

namespace qb {

// The tips window without a screen: it keeps every text it opened with and whether it is open.
class HeadlessTipsWindow final : public ITipsUI {
public:
    void Activate(const std::string& text) override {
        shown.push_back(text);
        open = true;
    }
    void Deactivate() override { open = false; }

    bool IsOpen() const { return open; }
    const std::vector<std::string>& Shown() const { return shown; }
    void ClearShown() { shown.clear(); }

private:
    std::vector<std::string> shown;
    bool open = false;
};

}  // namespace qb
