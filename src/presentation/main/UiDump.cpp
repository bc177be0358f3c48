/*
 * Turns a node and its shown descendants into nested JSON by depth-first recursion, with extra
 * keys for buttons and labels found through dynamic_cast.
 */
#include "presentation/main/UiDump.h"

#include "host/ui/Label.h"
#include "presentation/main/ActionButton.h"

namespace qb::presentation {

nlohmann::json DumpVisibleTree(const ui::Node& node) {
    // All four corners go through the world transform and the box around them is taken, so a
    // rotated node still gives an upright rectangle.
    const ui::Rect bounds = [&] {
        const ui::Rect r = node.LocalRect();
        const ui::Affine w = node.WorldTransform();
        const ui::Quad q{{w.Apply({r.x, r.y}), w.Apply({r.x + r.w, r.y}), w.Apply({r.x + r.w, r.y + r.h}),
                          w.Apply({r.x, r.y + r.h})}};
        return q.Bounds();
    }();
    nlohmann::json j{{"name", node.name},
                     {"rect", {bounds.x, bounds.y, bounds.w, bounds.h}},
                     {"opacity", node.OpacityInTree()}};
    if (const auto* button = dynamic_cast<const ui::Button*>(&node)) {
        // The button's own flag is not enough: input must also be enabled for it in the tree.
        j["enabled"] = button->enabled && node.IsInputEnabledInTree();
        if (const auto* action = dynamic_cast<const ActionButton*>(&node); action && !action->actionId.empty())
            j["action"] = action->actionId;
    }
    if (const auto* label = dynamic_cast<const ui::Label*>(&node)) j["text"] = label->text;
    nlohmann::json children = nlohmann::json::array();
    for (const ui::Node* child : node.ChildrenInDrawOrder()) {
        // Only children are tested here, so the node first passed in is dumped even when hidden.
        if (child->visible && !child->IsDestroyed()) children.push_back(DumpVisibleTree(*child));
    }
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

}  // namespace qb::presentation
