/*
 * Holds the fixed list of event and choice identifiers and hands out their texts from a shared
 * table. An identifier's numeric value is its row in that list and in the table, so a lookup is
 * plain indexing. Texts are read either raw or filled with values; both ways ask the language
 * source at the time of the call, so a language change shows on the next lookup. The table and the
 * language source are kept by reference and must outlive the getter.
 */
#include "text/StringGetter.h"

#include <stdexcept>

namespace qb {

namespace {

// The name is spelt by the compiler from the member itself, so a row cannot name the wrong member.
#define QB_STRING_SLOT(member, values, empty) \
    TextSlot { static_cast<int32_t>(StringGetter::StringID::member), #member, values, empty }

// One row per identifier; the last column is true for Empty alone.
// QB_STRING_SLOT(ChoiceDamageAndMoney, 2, false) becomes a slot with id 72, the name
// "ChoiceDamageAndMoney" and two values. The name is also what the loader looks for in the ID
// field, so renaming a member means renaming its record in the data file, and changing a count
// means changing the places in both languages.
constexpr std::array<TextSlot, StringGetter::STRING_ID_COUNT> STRING_SLOTS{{
    QB_STRING_SLOT(Empty, 0, true),
    QB_STRING_SLOT(ChoiceGetMoneyName, 0, false),
    QB_STRING_SLOT(ChoiceGetMoneyDesc, 1, false),
    QB_STRING_SLOT(EventGetMoneyTitle, 0, false),
    QB_STRING_SLOT(EventGetMoneyDesc, 0, false),
    QB_STRING_SLOT(EventRestTitle, 0, false),
    QB_STRING_SLOT(EventRestDesc, 0, false),
    QB_STRING_SLOT(EventSkullTitle, 0, false),
    QB_STRING_SLOT(EventSkullDesc, 0, false),
    QB_STRING_SLOT(EventRustyTreasureTitle, 0, false),
    QB_STRING_SLOT(EventRustyTreasureDesc, 0, false),
    QB_STRING_SLOT(EventStoneTrapTitle, 0, false),
    QB_STRING_SLOT(EventStoneTrapDesc, 0, false),
    QB_STRING_SLOT(EventGuardianTitle, 0, false),
    QB_STRING_SLOT(EventGuardianDesc, 0, false),
    QB_STRING_SLOT(EventGuardianWinDesc, 0, false),
    QB_STRING_SLOT(EventDisenchantTitle, 0, false),
    QB_STRING_SLOT(EventDisenchantDesc, 0, false),
    QB_STRING_SLOT(EventUnbushTitle, 0, false),
    QB_STRING_SLOT(EventUnbushDesc, 0, false),
    QB_STRING_SLOT(EventFountainTitle, 0, false),
    QB_STRING_SLOT(EventFountainDesc, 0, false),
    QB_STRING_SLOT(EventTreasurePoisonTitle, 0, false),
    QB_STRING_SLOT(EventTreasurePoisonDesc, 0, false),
    QB_STRING_SLOT(EventInspirationTitle, 0, false),
    QB_STRING_SLOT(EventInspirationDesc, 0, false),
    QB_STRING_SLOT(EventForeseeTitle, 0, false),
    QB_STRING_SLOT(EventForeseeDesc, 0, false),
    QB_STRING_SLOT(EventLastBossDefeatedHardTitle, 0, false),
    QB_STRING_SLOT(EventLastBossDefeatedHardDesc, 0, false),
    QB_STRING_SLOT(EventChallengeMimicTitle, 0, false),
    QB_STRING_SLOT(EventChallengeMimicDesc, 0, false),
    QB_STRING_SLOT(EventLastBossSecondFormTitle, 0, false),
    QB_STRING_SLOT(EventLastBossSecondFormDesc, 0, false),
    QB_STRING_SLOT(EventElementalTitle, 0, false),
    QB_STRING_SLOT(EventElementalDesc, 0, false),
    QB_STRING_SLOT(EventBossDefeatedTitle, 0, false),
    QB_STRING_SLOT(EventBossDefeatedDesc, 0, false),
    QB_STRING_SLOT(ChoiceRest, 0, false),
    QB_STRING_SLOT(ChoiceRestHPFull, 0, false),
    QB_STRING_SLOT(ChoiceRestValue, 1, false),
    QB_STRING_SLOT(ChoiceRelax, 0, false),
    QB_STRING_SLOT(ChoiceHPMaxUp, 1, false),
    QB_STRING_SLOT(ChoiceThink, 0, false),
    QB_STRING_SLOT(ChoiceRecoverSP, 0, false),
    QB_STRING_SLOT(ChoiceRecoverSPGuide, 0, false),
    QB_STRING_SLOT(ChoiceLeave, 0, false),
    QB_STRING_SLOT(ChoiceGet, 0, false),
    QB_STRING_SLOT(ChoiceGetCurse, 1, false),
    QB_STRING_SLOT(ChoiceSwordPlay, 0, false),
    QB_STRING_SLOT(ChoiceSwordTreasure, 1, false),
    QB_STRING_SLOT(ChoicePryOpen, 0, false),
    QB_STRING_SLOT(ChoicePryOpenTreasure, 1, false),
    QB_STRING_SLOT(ChoiceStoneBlock, 0, false),
    QB_STRING_SLOT(ChoiceStoneBlockDamage, 2, false),
    QB_STRING_SLOT(ChoiceLookUp, 0, false),
    QB_STRING_SLOT(ChoiceLookUpDamage, 2, false),
    QB_STRING_SLOT(ChoiceLookUpNoDamage, 1, false),
    QB_STRING_SLOT(ChoiceWeaponSetUp, 0, false),
    QB_STRING_SLOT(ChoiceWeaponSetUpBattle, 1, false),
    QB_STRING_SLOT(ChoiceReachMyHand, 0, false),
    QB_STRING_SLOT(ChoiceGetTreasure, 0, false),
    QB_STRING_SLOT(ChoiceBreakCurse, 0, false),
    QB_STRING_SLOT(ChoiceBreakCursePay, 1, false),
    QB_STRING_SLOT(ChoiceMeetEnemy, 0, false),
    QB_STRING_SLOT(ChoiceMeetEnemyBattle, 1, false),
    QB_STRING_SLOT(ChoiceEscape, 0, false),
    QB_STRING_SLOT(ChoiceEscapeCondition, 0, false),
    QB_STRING_SLOT(ChoiceDrink, 0, false),
    QB_STRING_SLOT(ChoicePumped, 0, false),
    QB_STRING_SLOT(ChoiceGetPotion, 0, false),
    QB_STRING_SLOT(ChoiceCollectMax, 0, false),
    QB_STRING_SLOT(ChoiceDamageAndMoney, 2, false),
    QB_STRING_SLOT(ChoiceCollectSome, 0, false),
    QB_STRING_SLOT(ChoiceGetFlash, 0, false),
    QB_STRING_SLOT(ChoiceGetSkill, 0, false),
    QB_STRING_SLOT(ChoiceListen, 0, false),
    QB_STRING_SLOT(ChoiceListenInfo, 0, false),
    QB_STRING_SLOT(ChoiceClear, 0, false),
    QB_STRING_SLOT(ChoiceClearResult, 0, false),
    QB_STRING_SLOT(ChoiceOpenTreasure, 0, false),
    QB_STRING_SLOT(ChoiceOpenTreasureResult, 2, false),
    QB_STRING_SLOT(ChoiceWin, 0, false),
    QB_STRING_SLOT(ChoiceLastBossSecond, 1, false),
    QB_STRING_SLOT(ChoiceElementalMoney, 0, false),
    QB_STRING_SLOT(ChoiceElementalMoneyResult, 0, false),
    QB_STRING_SLOT(ChoiceElementalBlood, 0, false),
    QB_STRING_SLOT(ChoiceElementalBloodResult, 2, false),
    QB_STRING_SLOT(ChoiceElementalIgnore, 0, false),
    QB_STRING_SLOT(ChoiceElementalIgnoreResult, 0, false),}};

#undef QB_STRING_SLOT

// A forgotten row leaves a zeroed slot at the end of the array, whose id 0 differs from its
// position 89, and two swapped rows break the match as well. A new identifier needs its
// enumerator, its row and a higher STRING_ID_COUNT together.
static_assert(SlotsInIdentifierOrder(STRING_SLOTS), "every StringID needs its row, in value order");

}  // namespace

std::span<const TextSlot> StringGetter::Slots() { return STRING_SLOTS; }

std::string_view StringGetter::NameOf(StringID id) {
    const auto v = static_cast<int32_t>(id);
    // The enumeration has a fixed underlying type, so a cast can yield a number without a row; the
    // range is checked before it becomes an index.
    if (v < 0 || v >= STRING_ID_COUNT) return "?";
    return STRING_SLOTS[static_cast<size_t>(v)].name;
}

StringGetter::StringGetter(const TextTable& textTable, const ILanguageSource& languageSource)
    : table(textTable), language(languageSource) {
    // A table built from another slot list would return unrelated texts for these numbers, so it
    // is refused at construction.
    if (table.Slots().data() != Slots().data()) {
        throw std::logic_error("StringGetter needs the event string table, given " + table.FileName());
    }
}

const std::string& StringGetter::GetString(StringID id) const {
    // The returned reference points into the table and lasts only as long as the table does.
    return table.Get(static_cast<int32_t>(id), language.CurrentLanguage());
}

std::string StringGetter::Format(StringID id, std::initializer_list<FormatValue> values) const {
    // The span borrows the braced list, which lives until the caller's full expression ends, and
    // the result is a string of its own. The table compares the count with the slot, so
    // ChoiceDamageAndMoney with one value throws before any text is filled.
    return table.Format(static_cast<int32_t>(id), language.CurrentLanguage(), std::span(values.begin(), values.size()));
}

}  // namespace qb
