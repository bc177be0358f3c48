/*
 * Shows a message on one panel and fades it out with a single countdown. Show refills the
 * countdown, and Update runs it down, deriving the opacity from what is left.
 */
#include "host/ui/NoticeBanner.h"

#include <algorithm>

namespace qb::ui {

namespace {
constexpr double FADE_SECONDS = 0.4;
}

NoticeBanner::NoticeBanner(Node& overlay)
    : Behaviour("NoticeBanner"), panel(overlay.Create<Panel>("NoticeBanner")), label(panel.Create<Label>("NoticeText")) {
    panel.anchor = {0.5f, 1.0f};
    panel.pivot = {0.5f, 1.0f};
    panel.position = {0.0f, -60.0f};
    panel.size = {660.0f, 120.0f};
    panel.color = Color{20, 20, 28, 220};
    panel.drawOrder = 900000;
    panel.visible = false;
    label.fillParent = true;
    label.style.size = 26.0f;
    label.style.shrinkToFit = true;
    label.style.minSize = 14.0f;
}

void NoticeBanner::Show(const std::string& text, double seconds) {
    label.text = text;
    // Even a zero or negative time gets the full 0.4 second fade.
    left = std::max(seconds, FADE_SECONDS);
    panel.visible = true;
    panel.opacity = 1.0f;
}

void NoticeBanner::Update(float dt) {
    if (left <= 0.0) return;
    left -= static_cast<double>(dt);
    // Stays at 1 until 0.4 seconds are left; at 0.1 left it is 0.25.
    panel.opacity = static_cast<float>(std::clamp(left / FADE_SECONDS, 0.0, 1.0));
    if (left <= 0.0) panel.visible = false;
}

}  // namespace qb::ui
