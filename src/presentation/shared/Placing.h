#pragma once

#include <string>

#include "host/ui/Geometry.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"
#include "presentation/Theme.h"

namespace qb::presentation {

// Puts a node at a rectangle of its parent (top-left corner and size).
template <class T>
T& Place(T& node, ui::Rect r) {
    node.anchor = {0, 0};
    node.pivot = {0, 0};
    node.position = {r.x, r.y};
    node.size = {r.w, r.h};
    return node;
}

// A label of the look at a rectangle of its parent: one line unless `wrap`, shrunk to fit its box down
// to the smallest type size.
inline ui::Label& AddLabelAt(ui::Node& parent, const std::string& name, ui::Rect r, float size, ui::Color color,
                             ui::HorizontalAlign align = ui::HorizontalAlign::Center, bool wrap = false) {
    auto& l = Place(parent.Create<ui::Label>(name), r);
    l.style.size = size;
    l.style.wrap = wrap;
    l.style.shrinkToFit = true;
    l.style.minSize = theme::TEXT_MIN;
    l.style.horizontal = align;
    l.color = color;
    return l;
}

}  // namespace qb::presentation
