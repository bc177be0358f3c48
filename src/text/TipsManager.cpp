/*
 * Opens the tips window with a tip's text and keeps one shown flag per tip in the preferences. The
 * numeric value of a tip indexes the names, the slots, the cached keys and the rows of the text
 * table, so these must all keep the same order. ShowTips passes through the option, the flag and
 * the window in turn before it opens anything, and records the flag last.
 */
#include "text/TipsManager.h"

#include <array>
#include <stdexcept>

#include "rules/NotImplementedError.h"

namespace qb {

namespace {

using TipsID = TipsManager::TipsID;

// The member names, in value order: they form the preference keys and the identifiers of the texts.
constexpr std::array<std::string_view, TipsManager::TIPS_ID_COUNT> TIPS_NAMES = {
    "basic_choise",     "basic_battle1",    "basic_battle2",        "basic_battle3", "basic_battle4",
    "basic_reward",     "basic_boss1",      "basic_boss2",          "basic_rank",    "basic_items",
    "advanced_element", "advanced_config_elem", "basic_save",       "basic_hard",    "basic_relic",
    "basic_continue",   "notify_continue",  "basic_longtap",        "basic_enemy_info", "bless_maniac10",
};

// Builds the slots at compile time from TIPS_NAMES, so the text identifiers and the preference
// keys share one source and a renamed tip changes both.
constexpr std::array<TextSlot, TipsManager::TIPS_ID_COUNT> MakeTipsSlots() {
    std::array<TextSlot, TipsManager::TIPS_ID_COUNT> slots{};
    for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id) {
        slots[static_cast<size_t>(id)] = TextSlot{id, TIPS_NAMES[static_cast<size_t>(id)], 0, false};
    }
    return slots;
}

constexpr std::array<TextSlot, TipsManager::TIPS_ID_COUNT> TIPS_SLOTS = MakeTipsSlots();
static_assert(SlotsInIdentifierOrder(TIPS_SLOTS));

}  // namespace

std::span<const TextSlot> TipsManager::Slots() { return TIPS_SLOTS; }

TipsManager::TipsManager(const Parts& collaborators) : parts(collaborators) {
    // Compares addresses, not contents: a table made over a different array is refused even if its
    // slots are equal.
    if (parts.tipsTable.Slots().data() != Slots().data()) {
        throw std::logic_error("TipsManager needs the tips text table, given " + parts.tipsTable.FileName());
    }
}

std::string_view TipsManager::GetName(TipsID id) {
    const auto value = static_cast<int32_t>(id);
    // An enum with a fixed underlying type can hold any int32_t, so a cast value such as -1 or 20
    // gets this far and must be stopped before it indexes the array.
    if (value < 0 || value >= TIPS_ID_COUNT) {
        throw NotImplementedError("TipsManager: no tip " + std::to_string(value));
    }
    return TIPS_NAMES[static_cast<size_t>(value)];
}

std::string TipsManager::GetKey(TipsID id) { return std::string(KEY_PREFIX) + std::string(GetName(id)); }

// The array is static, so the returned reference stays valid after the call.
const std::string& TipsManager::CachedKey(TipsID id) {
    // Made once: whether a tip was shown is asked at every battle and reward.
    static const std::array<std::string, TIPS_ID_COUNT> keys = [] {
        std::array<std::string, TIPS_ID_COUNT> made;
        for (int32_t i = 0; i < TIPS_ID_COUNT; ++i) made[static_cast<size_t>(i)] = GetKey(static_cast<TipsID>(i));
        return made;
    }();
    GetName(id);  // an id outside the table fails here as it does for GetKey
    return keys[static_cast<size_t>(id)];
}

bool TipsManager::IsTipsEnabled() const {
    return parts.environment.GetValue(GameEnvironment::EnvID::enableTips) != 0;
}

void TipsManager::ShowTips(TipsID id) {
    if (!IsTipsEnabled() || IsShown(id)) return;
    if (tipsUI == nullptr) {
        parts.log.Warning("[TipsManager] no tips window to show " + std::string(GetName(id)) + "; it stays unseen");
        return;
    }
    const bool english = parts.language.CurrentLanguage() == Defs::LANGUAGE::en;
    tipsUI->Activate(english ? GetInstructionEN(id) : GetInstruction(id));
    // Recorded after Activate, so an exception from the text lookup or the window leaves the tip
    // unseen and it is offered again.
    SetShown(id);
}

// The default of 0 makes a tip with no stored preference count as not shown.
bool TipsManager::IsShown(TipsID id) const { return parts.preferences.GetInt(CachedKey(id), 0) != 0; }

void TipsManager::SetShown(TipsID id) { parts.preferences.SetInt(CachedKey(id), 1); }

void TipsManager::ClearShownAll() {
    // Writes 0 instead of removing the keys; IsShown reads both the same way.
    for (int32_t id = 0; id < TIPS_ID_COUNT; ++id) parts.preferences.SetInt(GetKey(static_cast<TipsID>(id)), 0);
}

void TipsManager::Deactivate() {
    if (tipsUI != nullptr) tipsUI->Deactivate();
}

const std::string& TipsManager::GetInstruction(TipsID id) const {
    return parts.tipsTable.Get(static_cast<int32_t>(id), Defs::LANGUAGE::jp);
}

const std::string& TipsManager::GetInstructionEN(TipsID id) const {
    return parts.tipsTable.Get(static_cast<int32_t>(id), Defs::LANGUAGE::en);
}

}  // namespace qb
