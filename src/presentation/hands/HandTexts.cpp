/*
 * Ties each word of the hands' windows to its record in the text file and hands out one loaded
 * table per text folder. The slot list drives the loading in the constructor, and For keeps the
 * results for the life of the process.
 */
#include "presentation/hands/HandTexts.h"

#include <map>
#include <memory>
#include <mutex>

#include "text/TextTableLoader.h"

namespace qb::presentation {

namespace {

using ID = HandTexts::TextID;

constexpr TextSlot HAND_TEXT_SLOTS[] = {
    {static_cast<int32_t>(ID::RewardTitle), "RewardTitle", 0, false},
    {static_cast<int32_t>(ID::ShopTitle), "ShopTitle", 0, false},
    {static_cast<int32_t>(ID::SkipButton), "SkipButton", 0, false},
    {static_cast<int32_t>(ID::SkipAlert), "SkipAlert", 0, false},
    {static_cast<int32_t>(ID::SkipConfirm), "SkipConfirm", 0, false},
    {static_cast<int32_t>(ID::Rethink), "Rethink", 0, false},
    {static_cast<int32_t>(ID::SellButton), "SellButton", 0, false},
    {static_cast<int32_t>(ID::LeaveButton), "LeaveButton", 0, false},
    {static_cast<int32_t>(ID::SoldOut), "SoldOut", 0, false},
    {static_cast<int32_t>(ID::Unavailable), "Unavailable", 0, false},
    {static_cast<int32_t>(ID::TouchToCancel), "TouchToCancel", 0, false},
};
// Get passes the identifier's number to the table, so a row added out of step with the enum has to
// stop the build.
static_assert(SlotsInIdentifierOrder(HAND_TEXT_SLOTS));

}  // namespace

std::span<const TextSlot> HandTexts::Slots() { return HAND_TEXT_SLOTS; }

HandTexts::HandTexts(const std::filesystem::path& textFolder)
    : table(TextTableLoader::LoadFile(textFolder / FILE_NAME, FILE_NAME, Slots())) {}

const HandTexts& HandTexts::For(const std::filesystem::path& textFolder) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::unique_ptr<HandTexts>> tables;
    // The lock is held through the load, so two first callers cannot both read the file.
    const std::lock_guard lock(guard);
    auto& slot = tables[textFolder];
    // If loading throws, the entry stays null and the next call tries again.
    if (!slot) slot = std::make_unique<HandTexts>(textFolder);
    return *slot;
}

}  // namespace qb::presentation
