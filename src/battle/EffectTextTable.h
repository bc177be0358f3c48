#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Defs.h"

namespace qb {

// The names and explanations of the effects, in Japanese and English, from the data file
// "EffectText.json". Every effect that can show an icon has exactly one row; Stack never shows one.
class EffectTextTable {
public:
    static constexpr std::string_view FILE_NAME = "EffectText.json";

    struct Row {
        Defs::EFFECTS effect = Defs::EFFECTS::attackUp;
        std::string Name, NameEN, Desc, DescEN;
    };

    // Reads and checks the file in the data folder; every problem in it is listed in one DataFileError.
    static EffectTextTable LoadFile(const std::filesystem::path& dataFolder);
    // The same from text already read; fileName only names the source in messages.
    static EffectTextTable Parse(std::string_view fileName, std::string_view text);

    // The row of the effect; Stack and values outside the enumeration are not-implemented errors.
    const Row& Find(Defs::EFFECTS effect) const;
    const std::vector<Row>& Rows() const { return rows; }

private:
    std::vector<Row> rows;
};

}  // namespace qb
