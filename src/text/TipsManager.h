#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "flow/ITipsComponent.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"
#include "persistence/GameEnvironment.h"
#include "text/ILanguageSource.h"
#include "text/ITipsUI.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// Shows the tips and remembers, on the device, which were shown: each tip at most once until the
// record is cleared, and only while the tips option is on. The record is one integer preference per
// tip, "TIPS" followed by the tip's name; non-zero means shown.
class TipsManager final : public ITipsComponent {
public:
    // Each value is the tip's row in the tips text table; the values are fixed.
    enum class TipsID : int32_t {
        basic_choise = 0,
        basic_battle1 = 1,
        basic_battle2 = 2,
        basic_battle3 = 3,
        basic_battle4 = 4,
        basic_reward = 5,
        basic_boss1 = 6,
        basic_boss2 = 7,
        basic_rank = 8,
        basic_items = 9,
        advanced_element = 10,
        advanced_config_elem = 11,
        basic_save = 12,
        basic_hard = 13,
        basic_relic = 14,
        basic_continue = 15,
        notify_continue = 16,
        basic_longtap = 17,
        basic_enemy_info = 18,
        bless_maniac10 = 19,
    };
    static constexpr int32_t TIPS_ID_COUNT = 20;
    static constexpr const char* KEY_PREFIX = "TIPS";

    // The identifiers of the tips text table, named like the tips.
    static std::span<const TextSlot> Slots();

    struct Parts {
        IPreferenceStore& preferences;
        GameEnvironment environment;
        const TextTable& tipsTable;
        const ILanguageSource& language;
        ILog& log;
    };

    // `tipsTable` must be the table loaded with Slots().
    explicit TipsManager(const Parts& collaborators);

    // The window of the main scene while it is there; null when it goes.
    void SetTipsUI(ITipsUI* window) { tipsUI = window; }

    // Nothing while the tips option is off (nothing is read or recorded then, so switching it on
    // later shows the tips from the start) or the tip was already shown. Otherwise opens the window
    // with the tip's text in the current language and records the tip as shown. With no window to
    // show it in, the tip is not recorded either.
    void ShowTips(TipsID id);
    bool IsShown(TipsID id) const;
    void SetShown(TipsID id);
    // Every tip counts as not shown again.
    void ClearShownAll();
    // Closes the tips window.
    void Deactivate() override;

    const std::string& GetInstruction(TipsID id) const;
    const std::string& GetInstructionEN(TipsID id) const;

    // "TIPS" followed by the member name, e.g. "TIPSbasic_choise".
    static std::string GetKey(TipsID id);
    // A value outside the tips is a not-implemented error.
    static std::string_view GetName(TipsID id);

private:
    bool IsTipsEnabled() const;
    // GetKey's text, made once per tip.
    static const std::string& CachedKey(TipsID id);

    Parts parts;
    ITipsUI* tipsUI = nullptr;
};

}  // namespace qb
