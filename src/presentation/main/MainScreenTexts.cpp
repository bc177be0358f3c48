/*
 * Holds the fixed list of the main screen's text slots and hands out the table loaded for them,
 * one shared table for each text folder. A caller such as the main screen's build asks For with
 * the folder of its texts. The first request reads the file through the constructor, and later
 * ones get the same object back without touching the disk.
 */
#include "presentation/main/MainScreenTexts.h"

#include <map>
#include <memory>
#include <mutex>

#include "text/TextTableLoader.h"

namespace qb::presentation {

namespace {

using ID = MainScreenTexts::TextID;

// Each row ties an identifier, as a number, to the name spelled like its enumerator. The array is
// constexpr so that its order can be checked while compiling.
constexpr TextSlot MAIN_SCREEN_TEXT_SLOTS[] = {
    {static_cast<int32_t>(ID::InfoClose), "InfoClose", 0, false},
    {static_cast<int32_t>(ID::BalloonBack), "BalloonBack", 0, false},
    {static_cast<int32_t>(ID::RegistFire), "RegistFire", 0, false},
    {static_cast<int32_t>(ID::RegistIce), "RegistIce", 0, false},
    {static_cast<int32_t>(ID::RegistThunder), "RegistThunder", 0, false},
    {static_cast<int32_t>(ID::RegistCurse), "RegistCurse", 0, false},
    {static_cast<int32_t>(ID::RegistSilence), "RegistSilence", 0, false},
    {static_cast<int32_t>(ID::RegistParalyze), "RegistParalyze", 0, false},
    {static_cast<int32_t>(ID::RegistPoison), "RegistPoison", 0, false},
    {static_cast<int32_t>(ID::RegistDarkness), "RegistDarkness", 0, false},
    {static_cast<int32_t>(ID::RemarkFire), "RemarkFire", 0, false},
    {static_cast<int32_t>(ID::RemarkIce), "RemarkIce", 0, false},
    {static_cast<int32_t>(ID::RemarkThunder), "RemarkThunder", 0, false},
    {static_cast<int32_t>(ID::RemarkCurse), "RemarkCurse", 0, false},
    {static_cast<int32_t>(ID::RemarkPoison), "RemarkPoison", 0, false},
    {static_cast<int32_t>(ID::RemarkDarkness), "RemarkDarkness", 0, false},
    {static_cast<int32_t>(ID::RemarkParalyze), "RemarkParalyze", 0, false},
    {static_cast<int32_t>(ID::RemarkSilence), "RemarkSilence", 0, false},
    {static_cast<int32_t>(ID::RemarkDeath), "RemarkDeath", 0, false},
    {static_cast<int32_t>(ID::RemarkTopple), "RemarkTopple", 0, false},
    {static_cast<int32_t>(ID::RemarkPenetration), "RemarkPenetration", 0, false},
    {static_cast<int32_t>(ID::RemarkBuff), "RemarkBuff", 0, false},
    {static_cast<int32_t>(ID::RemarkDebuff), "RemarkDebuff", 0, false},
    {static_cast<int32_t>(ID::RemarkHeal), "RemarkHeal", 0, false},
    {static_cast<int32_t>(ID::EnemyNext), "EnemyNext", 0, false},
    {static_cast<int32_t>(ID::RegistSymbolWeak), "RegistSymbolWeak", 0, false},
    {static_cast<int32_t>(ID::RegistSymbolNone), "RegistSymbolNone", 0, false},
    {static_cast<int32_t>(ID::RegistSymbolOne), "RegistSymbolOne", 0, false},
    {static_cast<int32_t>(ID::RegistSymbolStrong), "RegistSymbolStrong", 0, false},
    {static_cast<int32_t>(ID::RegistLayoutA), "RegistLayoutA", 0, false},
    {static_cast<int32_t>(ID::RegistLayoutB), "RegistLayoutB", 0, false},
    {static_cast<int32_t>(ID::PlayerCannotAct), "PlayerCannotAct", 0, false},
    {static_cast<int32_t>(ID::EnemyRankAbove), "EnemyRankAbove", 0, false},
    {static_cast<int32_t>(ID::InfoHP), "InfoHP", 0, false},
    {static_cast<int32_t>(ID::InfoAtk), "InfoAtk", 0, false},
    {static_cast<int32_t>(ID::InfoDef), "InfoDef", 0, false},
};
// A row out of identifier order stops the build here, before a table can be loaded with it.
static_assert(SlotsInIdentifierOrder(MAIN_SCREEN_TEXT_SLOTS));

}  // namespace

// The span copies nothing: it views the static array, so it stays valid for the whole run.
std::span<const TextSlot> MainScreenTexts::Slots() { return MAIN_SCREEN_TEXT_SLOTS; }

// Reads the file each time it is called; sharing is left to For.
MainScreenTexts::MainScreenTexts(const std::filesystem::path& textFolder)
    : table(TextTableLoader::LoadFile(textFolder / FILE_NAME, FILE_NAME, Slots())) {}

const MainScreenTexts& MainScreenTexts::For(const std::filesystem::path& textFolder) {
    // The lock is held through the load too, so two threads asking first for the same folder load
    // it once, and a request for another folder waits meanwhile.
    static std::mutex guard;
    static std::map<std::filesystem::path, std::unique_ptr<MainScreenTexts>> tables;
    const std::lock_guard lock(guard);
    // The key is the path as written: "text" and "./text" get a table each.
    auto& slot = tables[textFolder];
    // If loading throws, the entry stays null and the next call tries again.
    if (!slot) slot = std::make_unique<MainScreenTexts>(textFolder);
    // The reference outlives the lock because entries are never removed or replaced.
    return *slot;
}

}  // namespace qb::presentation
