#pragma once

#include <string>

#include "host/ui/Behaviour.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb::ui {

// A short message at the bottom of the screen that shows for a few seconds and fades away, above
// every scene (the desktop stand-ins of phone services use it to say what they did).
class NoticeBanner : public Behaviour {
public:
    explicit NoticeBanner(Node& overlay);

    void Show(const std::string& text, double seconds);
    bool IsShowing() const { return left > 0.0; }
    const std::string& Text() const { return label.text; }

    void Update(float dt) override;
    bool IsAnimating() const override { return IsShowing(); }

private:
    Panel& panel;
    Label& label;
    double left = 0.0;
};

}  // namespace qb::ui
