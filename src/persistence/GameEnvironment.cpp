/*
 * Reads and writes the player's options as integers in a preference store, one key per option. A
 * table gives each option its name, default and limits, and the name in turn forms the key.
 * GetValue fills in missing options whenever the stored version differs from ENV_VER, so that step
 * needs no separate call. The setters write straight to the store.
 */
#include "persistence/GameEnvironment.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "rules/Defs.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

using EnvID = GameEnvironment::EnvID;

struct EnvOption {
    EnvID id;
    std::string_view name;
    int32_t defaultValue;  // language has none of its own: it follows the device
    int32_t lowest;
    int32_t highest;
};

// In the order of the values; the member name forms the preference key.
constexpr EnvOption ENV_OPTIONS[] = {
    {EnvID::enableTips, "enableTips", 1, 0, 1},
    {EnvID::enableCameraMove, "enableCameraMove", 1, 0, 1},
    {EnvID::enableShortPush, "enableShortPush", 1, 0, 1},
    {EnvID::enableSimpleRegistUI, "enableSimpleRegistUI", 1, 0, 1},
    {EnvID::enableBattleAnimeAccel, "enableBattleAnimeAccel", 0, 0, 1},
    {EnvID::volumeBGM, "volumeBGM", 5, 0, 10},
    {EnvID::volumeSE, "volumeSE", 5, 0, 10},
    {EnvID::enableAlertOnSkip, "enableAlertOnSkip", 1, 0, 1},
    {EnvID::language, "language", 0, 0, 1},
};

// Throws for an id without a row, so the functions that go through it need no check of their own.
const EnvOption& FindEnvOption(EnvID id) {
    const auto it = std::ranges::find(ENV_OPTIONS, id, &EnvOption::id);
    if (it == std::end(ENV_OPTIONS))
        throw NotImplementedError("GameEnvironment: no option " + std::to_string(static_cast<int32_t>(id)));
    return *it;
}

// The preference key of each option, in the order of ENV_OPTIONS, made once: the options (the
// language above all) are read at nearly every text shown.
const std::string& CachedKey(EnvID id) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (const EnvOption& option : ENV_OPTIONS) made.push_back(GameEnvironment::GetKey(option.id));
        return made;
    }();
    // The row's distance from the start of the table is also its index in keys, since both have
    // the same order: volumeBGM is the sixth row, so index 5.
    return keys[static_cast<size_t>(&FindEnvOption(id) - std::begin(ENV_OPTIONS))];
}

}  // namespace

std::string_view GameEnvironment::GetName(EnvID id) { return FindEnvOption(id).name; }

// Renaming an option in the table changes its key, and values stored under the old name would no
// longer be found.
std::string GameEnvironment::GetKey(EnvID id) { return std::string(KEY_PREFIX) + std::string(GetName(id)); }

// Although const, this may write to the store. The key is fetched first, so an unknown id throws
// before the store is touched.
int32_t GameEnvironment::GetValue(EnvID id) const {
    static const std::string versionKey(VERSION_KEY);
    const std::string& key = CachedKey(id);
    if (store->GetInt(versionKey, 0) != ENV_VER) InitEnvValue();
    return store->GetInt(key, 0);
}

// Stores the value without a range check; SetValueInRange is the checked way. A value set before
// the first read survives, because InitEnvValue leaves existing keys alone.
void GameEnvironment::SetValue(EnvID id, int32_t val) const { store->SetInt(GetKey(id), val); }

GameEnvironment::ValueRange GameEnvironment::Range(EnvID id) {
    const EnvOption& option = FindEnvOption(id);
    return {option.lowest, option.highest};
}

bool GameEnvironment::SetValueInRange(EnvID id, int32_t val) const {
    if (!Range(id).Contains(val)) return false;
    SetValue(id, val);
    return true;
}

// The name must match exactly, case included. An unknown name gives an empty result, not an
// exception as with an unknown id.
std::optional<GameEnvironment::EnvID> GameEnvironment::FindByName(std::string_view name) {
    const auto it = std::ranges::find(ENV_OPTIONS, name, &EnvOption::name);
    if (it == std::end(ENV_OPTIONS)) return std::nullopt;
    return it->id;
}

void GameEnvironment::InitEnvValue() const {
    for (const EnvOption& option : ENV_OPTIONS) {
        // Storing the table's 0 here would make the HasKey test below succeed, and the device
        // language would never be asked for.
        if (option.id == EnvID::language) continue;
        const std::string key = GetKey(option.id);
        if (!store->HasKey(key)) store->SetInt(key, option.defaultValue);
    }
    const std::string languageKey = GetKey(EnvID::language);
    if (!store->HasKey(languageKey)) {
        const Defs::LANGUAGE language =
            systemInfo->IsSystemLanguageJapanese() ? Defs::LANGUAGE::jp : Defs::LANGUAGE::en;
        store->SetInt(languageKey, static_cast<int32_t>(language));
    }
    // Written last, so if a step above throws, the version stays old and the next read runs the
    // whole fill again.
    store->SetInt(VERSION_KEY, ENV_VER);
}

}  // namespace qb
