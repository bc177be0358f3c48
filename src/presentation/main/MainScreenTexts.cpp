#include "presentation/main/MainScreenTexts.h"

#include <map>
#include <memory>
#include <mutex>

#include "text/TextTableLoader.h"

namespace qb::presentation {

namespace {

using ID = MainScreenTexts::TextID;

constexpr TextSlot MAIN_SCREEN_TEXT_SLOTS[] = {
    {static_cast<int32_t>(ID::InfoClose), "InfoClose", 0, false},
    {static_cast<int32_t>(ID::BalloonBack), "BalloonBack", 0, false},
};
static_assert(SlotsInIdentifierOrder(MAIN_SCREEN_TEXT_SLOTS));

}  // namespace

std::span<const TextSlot> MainScreenTexts::Slots() { return MAIN_SCREEN_TEXT_SLOTS; }

MainScreenTexts::MainScreenTexts(const std::filesystem::path& textFolder)
    : table(TextTableLoader::LoadFile(textFolder / FILE_NAME, FILE_NAME, Slots())) {}

const MainScreenTexts& MainScreenTexts::For(const std::filesystem::path& textFolder) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::unique_ptr<MainScreenTexts>> tables;
    const std::lock_guard lock(guard);
    auto& slot = tables[textFolder];
    if (!slot) slot = std::make_unique<MainScreenTexts>(textFolder);
    return *slot;
}

}  // namespace qb::presentation
