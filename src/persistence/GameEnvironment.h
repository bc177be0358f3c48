#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/IPreferenceStore.h"
#include "host/services/ISystemInfo.h"

namespace qb {

// The player's lasting options, one integer each in the preference store. Nothing is cached: every
// GetValue reads the store, so a change shows at the next read. The object only points at the store
// and the device, so it is cheap to copy and pass around.
class GameEnvironment {
public:
    enum class EnvID : int32_t {
        enableTips = 0,
        enableCameraMove = 1,
        enableShortPush = 2,
        enableSimpleRegistUI = 3,
        enableBattleAnimeAccel = 4,
        volumeBGM = 5,
        volumeSE = 6,
        enableAlertOnSkip = 7,
        language = 8,
    };
    static constexpr int32_t ENV_VER = 5;
    static constexpr const char* VERSION_KEY = "ENVVER";
    static constexpr const char* KEY_PREFIX = "ENVVAL";

    GameEnvironment(IPreferenceStore& preferences, const ISystemInfo& device)
        : store(&preferences), systemInfo(&device) {}

    // Fills in missing options first whenever the stored version is not the current one.
    int32_t GetValue(EnvID id) const;
    // The values an option may take: 0 or 1 for the switches and the language, 0 to 10 for the volumes.
    struct ValueRange {
        int32_t lowest = 0;
        int32_t highest = 0;
        bool Contains(int32_t val) const { return val >= lowest && val <= highest; }
    };
    static ValueRange Range(EnvID id);

    // Stores the value as it is: readers decide what an out-of-range value means.
    void SetValue(EnvID id, int32_t val) const;
    // What a player's choice goes through: a value outside Range(id) is refused (false) and the stored
    // one kept.
    bool SetValueInRange(EnvID id, int32_t val) const;
    // Gives every option without a value its default and records the current version; options that
    // already have a value keep it, so a new version only adds what is missing.
    void InitEnvValue() const;

    // "ENVVAL" followed by the member name, e.g. "ENVVALvolumeBGM".
    static std::string GetKey(EnvID id);
    static std::string_view GetName(EnvID id);
    // The option whose member name this is, if any.
    static std::optional<EnvID> FindByName(std::string_view name);

private:
    IPreferenceStore* store;
    const ISystemInfo* systemInfo;
};

}  // namespace qb
