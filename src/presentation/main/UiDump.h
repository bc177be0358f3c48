#pragma once

#include <nlohmann/json.hpp>

#include "host/ui/Node.h"

namespace qb::presentation {

// The visible node tree as JSON, for tools and tests: every shown node with its name, its action
// identifier when it is a button of one, its rectangle on the canvas, its opacity, whether it takes
// presses, its text when it is a label, and its visible children.
nlohmann::json DumpVisibleTree(const ui::Node& root);

}  // namespace qb::presentation
