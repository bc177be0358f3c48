#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "rules/Defs.h"
#include "text/TextTable.h"

namespace qb::presentation {

// The words of the hands' windows that are not the rules' own (data/text/Hands.json): window titles,
// the skip question and its answers, the shop's buttons, the sold-out stamp, the overlay's hint.
class HandTexts {
public:
    static constexpr const char* FILE_NAME = "text/Hands.json";
    enum class TextID : int32_t {
        RewardTitle = 0, ShopTitle, SkipButton, SkipAlert, SkipConfirm, Rethink, SellButton, LeaveButton, SoldOut,
        Unavailable, TouchToCancel
    };
    static std::span<const TextSlot> Slots();

    // Reads and checks the table of a text folder; a missing or broken file throws DataFileError
    // naming the file, the record and the field.
    explicit HandTexts(const std::filesystem::path& textFolder);
    const std::string& Get(TextID id, Defs::LANGUAGE language) const { return table.Get(static_cast<int32_t>(id), language); }

    // The table of a text folder, read once per process.
    static const HandTexts& For(const std::filesystem::path& textFolder);

private:
    TextTable table;
};

}  // namespace qb::presentation
