/*
 * Applies a language change to the elements of a screen: LCContainer passes it to its registered
 * elements, and each finds its label or node through a NodeRef and skips it when that returns
 * null. English is the only language tested for, so any other value gets the Japanese form.
 */
#include "presentation/text/Localized.h"

#include <algorithm>

namespace qb::presentation {

void LCContainer::Add(ILocalize& element) {
    // Registering an element twice has no effect, so a change reaches it once. The list holds
    // plain pointers: remove an element before it is destroyed.
    if (std::ranges::find(elements, &element) == elements.end()) elements.push_back(&element);
}

void LCContainer::Remove(ILocalize& element) { std::erase(elements, &element); }

void LCContainer::OnChange(Defs::LANGUAGE language) {
    for (ILocalize* element : elements) element->OnChange(language);
}

void FontSetter::OnChange(Defs::LANGUAGE language) {
    if (auto* l = static_cast<ui::Label*>(label.Get())) l->style.font = FontFor(language);
}

void FontSetter::ApplyTree(ui::Node& root, Defs::LANGUAGE language, const std::vector<std::string>& numbers) {
    const char* font = FontFor(language);
    // The lambda receives itself as a parameter because it cannot name itself in order to recurse
    // into the children.
    const auto visit = [&](const auto& self, ui::Node& node) -> void {
        if (auto* label = dynamic_cast<ui::Label*>(&node)) {
            const std::string& current = label->style.font;
            const bool languageFont = current == FONT_EN || current == FONT_JP;
            if (languageFont && current != font && std::ranges::find(numbers, label->name) == numbers.end())
                label->style.font = font;
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
}

void LocalizedText::OnChange(Defs::LANGUAGE language) {
    if (ui::Label* l = Target()) {
        l->text = language == Defs::LANGUAGE::en ? en : jp;
        l->style.font = FontSetter::FontFor(language);
    }
}

void LocalizedBestFit::OnChange(Defs::LANGUAGE language) {
    if (auto* l = static_cast<ui::Label*>(label.Get())) l->style.shrinkToFit = language == Defs::LANGUAGE::en;
}

void LocalizedModeChanger::OnChange(Defs::LANGUAGE language) {
    if (ui::Node* j = jp.Get()) j->visible = language != Defs::LANGUAGE::en;
    if (ui::Node* e = en.Get()) e->visible = language == Defs::LANGUAGE::en;
}

}  // namespace qb::presentation
