#pragma once

#include <string>
#include <vector>

#include "host/ui/Label.h"
#include "host/ui/Node.h"
#include "rules/Defs.h"

namespace qb::presentation {

// An element of a screen that shows itself in the current language.
class ILocalize {
public:
    virtual ~ILocalize() = default;
    virtual void OnChange(Defs::LANGUAGE language) = 0;
};

// The registry of the localizing elements of the screens showing: a change of the language option
// re-applies every one of them at once, in the order they were registered.
class LCContainer {
public:
    void Add(ILocalize& element);
    void Remove(ILocalize& element);
    void OnChange(Defs::LANGUAGE language);
    size_t Count() const { return elements.size(); }

private:
    std::vector<ILocalize*> elements;
};

// The font of each language: the chain of Fresca ("Fonts/Fresca-Regular", with Noto Sans CJK JP for
// the characters it lacks) for English, Noto Sans CJK JP for Japanese.
class FontSetter final : public ILocalize {
public:
    static constexpr const char* FONT_EN = "latin";
    static constexpr const char* FONT_JP = "main";
    static const char* FontFor(Defs::LANGUAGE language) { return language == Defs::LANGUAGE::en ? FONT_EN : FONT_JP; }
    // Every label of the tree in the language's font, but for those in a font of their own (bold
    // numbers, titles) and those named in `numbers`, which keep the Noto figures.
    static void ApplyTree(ui::Node& root, Defs::LANGUAGE language, const std::vector<std::string>& numbers);

    explicit FontSetter(ui::Label& target) : label(ui::NodeRef(&target)) {}
    void OnChange(Defs::LANGUAGE language) override;

private:
    ui::NodeRef label;
};

// A label with a fixed text in both languages.
class LocalizedText : public ILocalize {
public:
    LocalizedText(ui::Label& target, std::string japanese, std::string english)
        : label(ui::NodeRef(&target)), jp(std::move(japanese)), en(std::move(english)) {}
    void OnChange(Defs::LANGUAGE language) override;

protected:
    ui::Label* Target() const { return static_cast<ui::Label*>(label.Get()); }

private:
    ui::NodeRef label;
    std::string jp;
    std::string en;
};

// Shrink-to-fit of a label by language: on for English (its longer words), off for Japanese.
class LocalizedBestFit final : public ILocalize {
public:
    explicit LocalizedBestFit(ui::Label& target) : label(ui::NodeRef(&target)) {}
    void OnChange(Defs::LANGUAGE language) override;

private:
    ui::NodeRef label;
};

// Two objects of a screen, one per language: only the one of the current language is shown.
class LocalizedModeChanger final : public ILocalize {
public:
    LocalizedModeChanger(ui::Node& japanese, ui::Node& english) : jp(ui::NodeRef(&japanese)), en(ui::NodeRef(&english)) {}
    void OnChange(Defs::LANGUAGE language) override;

private:
    ui::NodeRef jp;
    ui::NodeRef en;
};

}  // namespace qb::presentation
