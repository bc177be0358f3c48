#pragma once

#include <string>
#include <vector>

#include "text/ITipsUI.h"

namespace qb {

// The tips window without a screen: it keeps every text it opened with, the one it shows, and whether
// it is open.
class HeadlessTipsWindow final : public ITipsUI {
public:
    void Activate(const std::string& text) override {
        shown.push_back(text);
        current = text;
        open = true;
    }
    void Deactivate() override { open = false; }

    bool IsOpen() const { return open; }
    // The text the window shows (or last showed); kept when the record of shown texts is cleared.
    const std::string& Current() const { return current; }
    const std::vector<std::string>& Shown() const { return shown; }
    void ClearShown() { shown.clear(); }

private:
    std::vector<std::string> shown;
    std::string current;
    bool open = false;
};

}  // namespace qb
