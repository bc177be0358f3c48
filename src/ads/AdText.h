#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>

#include "text/ILanguageSource.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// The words of the advertisement window and of the desktop's house advertisements, from
// text/Ads.json.
class AdText {
public:
    enum class TextID : int32_t {
        AdRemoved = 0,
        ShopTitle = 1,
        ShopNote = 2,
        ShopWatch = 3,
        ShopClose = 4,
        CardLabel = 5,
        CardTipHeading = 6,
        CardCreditsHeading = 7,
        CardCredits = 8,
        CardFeatureHeading = 9,
        CardFeature1 = 10,
        CardFeature2 = 11,
        CardFeature3 = 12,
        CardCountdown = 13,
        CardClose = 14,
        VideoLabel = 15,
        VideoHeading = 16,
        VideoBody = 17,
        VideoClose = 18,
        VideoRemaining = 19,
    };
    static constexpr const char* FILE_NAME = "text/Ads.json";
    static constexpr int32_t FEATURE_COUNT = 3;

    static std::span<const TextSlot> Slots();
    // Throws DataFileError naming the file, record and field of every problem.
    static TextTable LoadTable(const std::filesystem::path& dataFolder);

    // `table` must be the table loaded with Slots().
    AdText(const TextTable& table, const ILanguageSource& language);

    const std::string& Get(TextID id) const;
    std::string Format(TextID id, std::initializer_list<FormatValue> values) const;
    Defs::LANGUAGE Language() const { return language.CurrentLanguage(); }

private:
    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb
