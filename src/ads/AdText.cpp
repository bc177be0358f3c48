/*
 * Ties the advertisement texts to their identifiers and fetches them in the current language. The
 * slot array describes the table: LoadTable reads the file against it, and the constructor accepts
 * only a table built on that same array. Get and Format then turn an identifier into its number
 * and ask the language source anew on each call, so a change of language shows at the next fetch.
 */
#include "ads/AdText.h"

#include <stdexcept>
#include <vector>

#include "text/TextTableLoader.h"

namespace qb {

namespace {

using ID = AdText::TextID;

constexpr TextSlot AD_SLOTS[] = {
    {static_cast<int32_t>(ID::AdRemoved), "AdRemoved", 0, false},
    {static_cast<int32_t>(ID::ShopTitle), "ShopTitle", 0, false},
    {static_cast<int32_t>(ID::ShopNote), "ShopNote", 0, false},
    {static_cast<int32_t>(ID::ShopWatch), "ShopWatch", 0, false},
    {static_cast<int32_t>(ID::ShopClose), "ShopClose", 0, false},
    {static_cast<int32_t>(ID::CardLabel), "CardLabel", 0, false},
    {static_cast<int32_t>(ID::CardTipHeading), "CardTipHeading", 0, false},
    {static_cast<int32_t>(ID::CardCreditsHeading), "CardCreditsHeading", 0, false},
    {static_cast<int32_t>(ID::CardCredits), "CardCredits", 0, false},
    {static_cast<int32_t>(ID::CardFeatureHeading), "CardFeatureHeading", 0, false},
    {static_cast<int32_t>(ID::CardFeature1), "CardFeature1", 0, false},
    {static_cast<int32_t>(ID::CardFeature2), "CardFeature2", 0, false},
    {static_cast<int32_t>(ID::CardFeature3), "CardFeature3", 0, false},
    {static_cast<int32_t>(ID::CardCountdown), "CardCountdown", 1, false},
    {static_cast<int32_t>(ID::CardClose), "CardClose", 0, false},
    {static_cast<int32_t>(ID::VideoLabel), "VideoLabel", 0, false},
    {static_cast<int32_t>(ID::VideoHeading), "VideoHeading", 0, false},
    {static_cast<int32_t>(ID::VideoBody), "VideoBody", 0, false},
    {static_cast<int32_t>(ID::VideoClose), "VideoClose", 0, false},
    {static_cast<int32_t>(ID::VideoRemaining), "VideoRemaining", 1, false},
};
// A new identifier needs its row at the matching place above, or the build stops here.
static_assert(SlotsInIdentifierOrder(AD_SLOTS));

}  // namespace

std::span<const TextSlot> AdText::Slots() { return AD_SLOTS; }

TextTable AdText::LoadTable(const std::filesystem::path& dataFolder) {
    return TextTableLoader::LoadFile(dataFolder / FILE_NAME, FILE_NAME, Slots());
}

AdText::AdText(const TextTable& texts, const ILanguageSource& languageSource) : table(texts), language(languageSource) {
    // Compares addresses, not contents: a table built on an equal copy of the slots is refused
    // too. Table and language source are held by reference and must outlive this object.
    if (table.Slots().data() != Slots().data())
        throw std::logic_error("AdText needs the advertisement text table, given " + table.FileName());
}

const std::string& AdText::Get(TextID id) const { return table.Get(static_cast<int32_t>(id), language.CurrentLanguage()); }

std::string AdText::Format(TextID id, std::initializer_list<FormatValue> values) const {
    // The vector keeps the values alive until the table has formatted them.
    const std::vector<FormatValue> list(values);
    return table.Format(static_cast<int32_t>(id), language.CurrentLanguage(), list);
}

}  // namespace qb
