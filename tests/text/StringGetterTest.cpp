/*
 * Checks the event and choice texts of the shipped table, reached by identifier. An identifier's
 * numeric value is its position in the slot list, and the table takes that number. GetString gives
 * the stored text with its places unfilled, while Format checks the number of values and fills
 * them in; both follow the language source at the moment of the call. One test asks the table
 * directly instead, naming the language itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShippedTexts.h"
#include "rules/NotImplementedError.h"
#include "text/FixedLanguageSource.h"
#include "text/StringGetter.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::ThrowsMessage;
using ID = StringGetter::StringID;
using testing_texts::ShippedTexts;

class StringGetterTest : public ::testing::Test {
protected:
    FixedLanguageSource language;
    StringGetter strings{ShippedTexts().StringGetterTable(), language};

    // Sets the language and leaves it set, then returns the text as a copy. The copy lets two
    // calls with different languages stand in one comparison, whichever of them runs first.
    std::string In(Defs::LANGUAGE lang, ID id) {
        language.Set(lang);
        return strings.GetString(id);
    }
};

// The values are pinned because they double as indexes: an identifier inserted or removed in the
// middle shifts the ones after it and makes these lines fail.
TEST_F(StringGetterTest, IdentifierValuesArePositionsInTheList) {
    EXPECT_EQ(static_cast<int32_t>(ID::Empty), 0);
    EXPECT_EQ(static_cast<int32_t>(ID::EventBossDefeatedDesc), 37);
    EXPECT_EQ(static_cast<int32_t>(ID::ChoiceRest), 38);
    EXPECT_EQ(static_cast<int32_t>(ID::ChoicePumped), 69);
    EXPECT_EQ(static_cast<int32_t>(ID::ChoiceElementalIgnoreResult), 89);
    ASSERT_EQ(StringGetter::Slots().size(), static_cast<size_t>(StringGetter::STRING_ID_COUNT));
    std::set<std::string_view> names;
    // A set drops repeats, so equal sizes below mean that no two slots share a name.
    for (const TextSlot& slot : StringGetter::Slots()) names.insert(slot.name);
    EXPECT_EQ(names.size(), StringGetter::Slots().size());
    EXPECT_EQ(StringGetter::NameOf(ID::ChoicePumped), "ChoicePumped");
}

TEST_F(StringGetterTest, EveryIdentifierHasATextInBothLanguagesAndOnlyEmptyIsEmpty) {
    for (int32_t v = 0; v < StringGetter::STRING_ID_COUNT; ++v) {
        const auto id = static_cast<ID>(v);
        SCOPED_TRACE(StringGetter::NameOf(id));
        // Empty is the one identifier whose text must be empty, so it skips the checks for a text
        // and for a difference between the languages.
        if (id == ID::Empty) {
            EXPECT_EQ(In(Defs::LANGUAGE::jp, id), "");
            EXPECT_EQ(In(Defs::LANGUAGE::en, id), "");
            continue;
        }
        EXPECT_THAT(In(Defs::LANGUAGE::jp, id), Not(IsEmpty()));
        EXPECT_THAT(In(Defs::LANGUAGE::en, id), Not(IsEmpty()));
        EXPECT_NE(In(Defs::LANGUAGE::jp, id), In(Defs::LANGUAGE::en, id));
    }
}

TEST_F(StringGetterTest, SwitchingTheLanguageChangesTheNextTextFetched) {
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(strings.GetString(ID::ChoiceLeave), "立ち去る");
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(strings.GetString(ID::ChoiceLeave), "Leave");
    EXPECT_EQ(strings.Format(ID::ChoiceGetMoneyDesc, {30}), "Gain 30 Gold");
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(strings.Format(ID::ChoiceGetMoneyDesc, {30}), "金30を得る");
}

// 2 is neither language; the lookup falls back to Japanese instead of throwing, unlike an unknown
// identifier.
TEST_F(StringGetterTest, ALanguageValueOutsideTheEnumerationReadsJapanese) {
    language.Set(static_cast<Defs::LANGUAGE>(2));
    EXPECT_EQ(strings.GetString(ID::EventFountainTitle), "井戸");
}

// Texts are compared byte for byte, tags, line breaks and spelling included, so an edit to the
// data has to be repeated here. GetString leaves {0} as it stands. The two languages need not
// share their layout: EventGuardianWinDesc has a blank line in Japanese and none in English.
TEST_F(StringGetterTest, TextsAreStoredExactlyWithTheirTagsAndLineBreaks) {
    struct Case {
        ID id;
        const char* jp;
        const char* en;
    };
    const std::vector<Case> cases{
        {ID::EventSkullDesc,
         "部屋に足を踏み入れた途端、巨大な祭壇が目に飛び込んできた。\n\n中心に<color=#bf0000>黄金の骸骨</color>が飾られているが、"
         "どうやら取り外せそうだ。宝物としては最上級だろう…",
         "You found so large an alter when you entered the room.\n\nThere is a <color=#bf0000>Golden Skull</color> at the "
         "center of the alter, and it looks like detatchable. It should have highest value as a treasure."},
        {ID::EventGuardianWinDesc, "咆哮を残し、守護者は倒れていく。\n\nあなたは宝に…",
         "Leaving a roar, the guardian falls down."},
        {ID::EventLastBossSecondFormDesc,
         "王はあなたのことを強力な敵として認めた。最早いかなる慢心も無いだろう。\n\n残った気力を振り絞り、\nあなたは…",
         "The lord has recognized you as a powerful enemy. There will no longer be any pride. With all the energy you "
         "have left, you'll..."},
        {ID::EventUnbushTitle, "不意打ち", "Unbush"},
        {ID::ChoiceWeaponSetUpBattle, "(危険){0}と戦闘になる\n宝物を得る", "Dangarous: Fight against {0}, and you get a treasure."},
        {ID::ChoiceOpenTreasureResult, "{0}%:宝物を得る。{1}%:良からぬことが起こる。",
         "{0}%: You get a treasure. {1}%: Bad things happen."},
        {ID::ChoiceElementalMoneyResult, "金400を支払う\n80%：返礼を得る", "Pay 400 gold.\n80%: You receive a return gift."},
        {ID::ChoiceRecoverSPGuide, "使用回数を回復するスキルを選んでください",
         "Choose a skill that recovers the number of times it can be used."},
        {ID::ChoicePumped, "汲み上げた", "Scooped"},
        {ID::ChoiceDrink, "飲んだ", "Drank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringGetter::NameOf(c.id));
        EXPECT_EQ(In(Defs::LANGUAGE::jp, c.id), c.jp);
        EXPECT_EQ(In(Defs::LANGUAGE::en, c.id), c.en);
    }
}

// Values go in by position: for ChoiceDamageAndMoney 20 replaces {0} and 150 replaces {1}. A
// string is put in untranslated, so ダ・モウル also appears in the English sentence and the caller has
// to supply the name in the right language. An empty list suits a text without places.
TEST_F(StringGetterTest, FormattedDescriptionsShowThePreparedValues) {
    struct Case {
        ID id;
        std::vector<FormatValue> values;
        const char* jp;
        const char* en;
    };
    const std::vector<Case> cases{
        {ID::ChoiceDamageAndMoney, {20, 150}, "20のダメージを受ける\n金150を得る", "You take 20 damage and get 150 gold."},
        {ID::ChoiceDamageAndMoney, {0, 400}, "0のダメージを受ける\n金400を得る", "You take 0 damage and get 400 gold."},
        {ID::ChoiceLookUpDamage, {10, 2}, "10のダメージを受ける\n防御力が2上昇",
         "Instead of taking 10 damage, your defense is increased by 2"},
        {ID::ChoiceLookUpNoDamage, {2}, "防御力が2上昇", "Your defense is increased by 2"},
        {ID::ChoiceStoneBlockDamage, {10, 2}, "条件：防御力10以上\n防御力が2上昇",
         "If your defense is 10 or more, your defense is increased by 2."},
        {ID::ChoiceElementalBloodResult, {1, 1}, "1のダメージを受ける\n1%：返礼を得る",
         "You take 1 damage.\n1%: You receive a return gift."},
        {ID::ChoiceOpenTreasureResult, {85, 15}, "85%:宝物を得る。15%:良からぬことが起こる。",
         "85%: You get a treasure. 15%: Bad things happen."},
        {ID::ChoiceMeetEnemyBattle, {"Slime"}, "Slimeと戦闘になる", "Fight against Slime."},
        {ID::ChoiceLastBossSecond, {"ダ・モウル"}, "ダ・モウルと決着を付ける", "Have one final showdown with ダ・モウル"},
        {ID::ChoiceRestValue, {50}, "HPを50回復する", "Restore 50 HP"},
        {ID::ChoiceHPMaxUp, {10}, "最大HPが10上昇", "Max HP increased by 10"},
        {ID::ChoiceGetCurse, {500}, "金500を得る\n呪いの骸骨を得る", "Get 500 gold and Cursed Skull."},
        {ID::ChoiceBreakCursePay, {200}, "呪いの骸骨を失う\n金200を支払う", "Lose Cursed Skull and you pay 200 gold."},
        {ID::ChoiceGetTreasure, {}, "宝物を得る", "You get a treasure."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringGetter::NameOf(c.id));
        // Asks the table itself, passing the language as an argument, so the fixture's language
        // source plays no part.
        const TextTable& table = ShippedTexts().StringGetterTable();
        EXPECT_EQ(table.Format(static_cast<int32_t>(c.id), Defs::LANGUAGE::jp, c.values), c.jp);
        EXPECT_EQ(table.Format(static_cast<int32_t>(c.id), Defs::LANGUAGE::en, c.values), c.en);
    }
}

// The text has two places and gets one value. The message gives the identifier's name, which leads
// a maintainer to the call concerned.
TEST_F(StringGetterTest, AWrongNumberOfValuesNamesTheIdentifier) {
    EXPECT_THAT([&] { strings.Format(ID::ChoiceDamageAndMoney, {20}); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("ChoiceDamageAndMoney takes 2 values, 1 given")));
}

// Positions run from 0 to 89, so 90 lies just past the list and -1 just before it.
TEST_F(StringGetterTest, AnIdentifierOutsideTheListIsNotImplemented) {
    EXPECT_THROW(strings.GetString(static_cast<ID>(90)), NotImplementedError);
    EXPECT_THROW(strings.GetString(static_cast<ID>(-1)), NotImplementedError);
}

// The compiler accepts this call, so only a check at run time can tell the tables apart; the
// constructor makes it and throws std::logic_error.
TEST_F(StringGetterTest, RefusesATableOfAnotherKind) {
    EXPECT_THROW(StringGetter(ShippedTexts().GameStringTable(), language), std::logic_error);
}

}  // namespace
}  // namespace qb
