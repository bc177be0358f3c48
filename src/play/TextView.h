#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "play/PlayText.h"

namespace qb::play {

// An answer of the play protocol as plain text for a person at a terminal or a screen reader, in the
// session's language: what happened, where the adventurer stands with everything they carry and what
// it does, what is ahead, the enemy with what its next attack would cost, both resistance panels, and
// the legal actions, each under a key that stays the same for the same thing (d1 the left door, s3 the
// third skill slot, b2 the second good) however the other slots change. Rich-text tags of the game's
// texts are left out.
class TextView {
public:
    explicit TextView(const PlayText& text) : words(text) {}

    std::string Render(const nlohmann::json& answer) const;
    // The help shown at the start and on "help".
    std::string Help() const;
    // The history screen: every recorded run and the lifetime totals.
    std::string History(const nlohmann::json& answer) const;

    // The key of an action: d1 d2 doors, a attack, s1–s4 skills, i1 i2 items, t1–t3 rewards, x skip,
    // b1–b6 goods, v sell, l leave, re1/ri2/rs3 giving up a slot, ve1/vi2/vs3 selling one, h1–h4 the
    // rest's skill, e1… event choices, c cancel, y confirm, q to the title, r continue or give up or
    // retry, and the title's and result screens' words.
    static std::string KeyOf(std::string_view actionId);
    // The text without rich-text tags (<color=…>, </size>, <b>); a sprite tag becomes its picture's name
    // in brackets when it has one.
    static std::string StripTags(std::string_view text);

private:
    std::string Area(const nlohmann::json& state) const;
    void Title(std::string& out, const nlohmann::json& title) const;
    void Player(std::string& out, const nlohmann::json& state, const nlohmann::json& shown) const;
    void Battle(std::string& out, const nlohmann::json& state, const nlohmann::json& shown) const;
    void Actions(std::string& out, const nlohmann::json& answer) const;
    std::string Detail(const std::string& id, const nlohmann::json& state) const;
    std::string ObjectLine(const nlohmann::json& obj, bool withName = true) const;
    std::string Resist(const nlohmann::json& list) const;

    const PlayText& words;
};

}  // namespace qb::play
