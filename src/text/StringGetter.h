#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "text/ILanguageSource.h"
#include "text/PlaceholderFormat.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// The event and choice texts (titles, descriptions, labels, outcomes and one guide line), looked up by
// identifier in the language of the moment.
class StringGetter {
public:
    // Each value is the identifier's row; the values are fixed.
    enum class StringID : int32_t {
        Empty = 0, ChoiceGetMoneyName = 1, ChoiceGetMoneyDesc = 2, EventGetMoneyTitle = 3, EventGetMoneyDesc = 4,
        EventRestTitle = 5, EventRestDesc = 6, EventSkullTitle = 7, EventSkullDesc = 8,
        EventRustyTreasureTitle = 9, EventRustyTreasureDesc = 10, EventStoneTrapTitle = 11,
        EventStoneTrapDesc = 12, EventGuardianTitle = 13, EventGuardianDesc = 14, EventGuardianWinDesc = 15,
        EventDisenchantTitle = 16, EventDisenchantDesc = 17, EventUnbushTitle = 18, EventUnbushDesc = 19,
        EventFountainTitle = 20, EventFountainDesc = 21, EventTreasurePoisonTitle = 22,
        EventTreasurePoisonDesc = 23, EventInspirationTitle = 24, EventInspirationDesc = 25,
        EventForeseeTitle = 26, EventForeseeDesc = 27, EventLastBossDefeatedHardTitle = 28,
        EventLastBossDefeatedHardDesc = 29, EventChallengeMimicTitle = 30, EventChallengeMimicDesc = 31,
        EventLastBossSecondFormTitle = 32, EventLastBossSecondFormDesc = 33, EventElementalTitle = 34,
        EventElementalDesc = 35, EventBossDefeatedTitle = 36, EventBossDefeatedDesc = 37, ChoiceRest = 38,
        ChoiceRestHPFull = 39, ChoiceRestValue = 40, ChoiceRelax = 41, ChoiceHPMaxUp = 42, ChoiceThink = 43,
        ChoiceRecoverSP = 44, ChoiceRecoverSPGuide = 45, ChoiceLeave = 46, ChoiceGet = 47, ChoiceGetCurse = 48,
        ChoiceSwordPlay = 49, ChoiceSwordTreasure = 50, ChoicePryOpen = 51, ChoicePryOpenTreasure = 52,
        ChoiceStoneBlock = 53, ChoiceStoneBlockDamage = 54, ChoiceLookUp = 55, ChoiceLookUpDamage = 56,
        ChoiceLookUpNoDamage = 57, ChoiceWeaponSetUp = 58, ChoiceWeaponSetUpBattle = 59, ChoiceReachMyHand = 60,
        ChoiceGetTreasure = 61, ChoiceBreakCurse = 62, ChoiceBreakCursePay = 63, ChoiceMeetEnemy = 64,
        ChoiceMeetEnemyBattle = 65, ChoiceEscape = 66, ChoiceEscapeCondition = 67, ChoiceDrink = 68,
        ChoicePumped = 69, ChoiceGetPotion = 70, ChoiceCollectMax = 71, ChoiceDamageAndMoney = 72,
        ChoiceCollectSome = 73, ChoiceGetFlash = 74, ChoiceGetSkill = 75, ChoiceListen = 76, ChoiceListenInfo = 77,
        ChoiceClear = 78, ChoiceClearResult = 79, ChoiceOpenTreasure = 80, ChoiceOpenTreasureResult = 81,
        ChoiceWin = 82, ChoiceLastBossSecond = 83, ChoiceElementalMoney = 84, ChoiceElementalMoneyResult = 85,
        ChoiceElementalBlood = 86, ChoiceElementalBloodResult = 87, ChoiceElementalIgnore = 88,
        ChoiceElementalIgnoreResult = 89    };
    static constexpr int32_t STRING_ID_COUNT = 90;

    // Every identifier in value order, with the number of values its text takes.
    static std::span<const TextSlot> Slots();

    // The name of an identifier as the data file writes it; "?" outside the enumeration.
    static std::string_view NameOf(StringID id);

    StringGetter(const TextTable& table, const ILanguageSource& language);

    // The text as stored, places and all: English when the language is `en`, else Japanese.
    const std::string& GetString(StringID id) const;

    // The text with its places filled, e.g. Format(ChoiceDamageAndMoney, {20, 150}). The number of
    // values must be the one the identifier takes.
    std::string Format(StringID id, std::initializer_list<FormatValue> values) const;

private:
    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb
