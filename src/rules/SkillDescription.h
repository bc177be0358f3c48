#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// How a skill's description is filled from its effects: four passes, durations before values of the
// same list, so "#{0}" is replaced whole and never read as "#" followed by the value placeholder
// "{0}". A placeholder is the pass's opening text, one decimal digit and the closing bracket; the
// digit names the effect. Shared by the skill, which fills it, and the content checks, which check
// that every placeholder names an effect the skill has.
struct SkillDescription {
    struct Pass {
        std::string_view open;
        char close;
        bool opponent;  // the effects on the opponent, else those on the skill's user
        bool time;      // the effect's duration, else its value
    };
    static constexpr Pass PASSES[] = {
        {"#{", '}', false, true}, {"{", '}', false, false}, {"#(", ')', true, true}, {"(", ')', true, false}};

    struct Placeholder {
        size_t position;
        std::string text;
        size_t index;  // the digit: which effect of the list
    };
    // The placeholders of one pass, left to right and without overlaps, as they stand when it starts.
    static std::vector<Placeholder> Find(const std::string& text, const Pass& pass) {
        std::vector<Placeholder> found;
        const size_t length = pass.open.size() + 2;
        for (size_t i = 0; i + length <= text.size();) {
            const char digit = text[i + pass.open.size()];
            if (text.compare(i, pass.open.size(), pass.open) == 0 && digit >= '0' && digit <= '9' &&
                text[i + length - 1] == pass.close) {
                found.push_back({i, text.substr(i, length), static_cast<size_t>(digit - '0')});
                i += length;
            } else {
                ++i;
            }
        }
        return found;
    }
};

}  // namespace qb
