// The panels' own logic: the smoothed HP, the flashing of the coming damage, the icon row and the
// resistance symbols.
#include <gtest/gtest.h>

#include <vector>

#include "presentation/panels/CombatantDisplay.h"

namespace qb::presentation {
namespace {

TEST(SmoothedHPTest, ThirtyToTenShowsTheQuarterStepsAndSettlesExactly) {
    SmoothedHP hp;
    hp.Init(30);
    std::vector<int32_t> shown;
    for (int32_t tick = 0; tick < 14; ++tick) {
        hp.Tick(10);
        shown.push_back(hp.Shown());
    }
    const std::vector<int32_t> expected{25, 21, 18, 16, 14, 13, 12, 12, 11, 11, 10, 10, 10, 10};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(hp.IsSettled(10));
    EXPECT_FLOAT_EQ(hp.Value(), 10.0f);
}

TEST(SmoothedHPTest, AGainRisesTheSameWay) {
    SmoothedHP hp;
    hp.Init(10);
    hp.Tick(30);
    EXPECT_EQ(hp.Shown(), 15);
}

TEST(GaugeFlashTest, SwingsBetweenLightGreyAndDarkRed) {
    const ui::Color start = GaugeFlash::ColourAt(0.0);
    EXPECT_EQ(start, (ui::Color{203, 203, 203, 255}));
    // Half a period on: cos = -1, k = 1, the dark red.
    const ui::Color half = GaugeFlash::ColourAt(3.14159265358979 / 5.0);
    EXPECT_EQ(half, (ui::Color{45, 10, 10, 255}));
}

TEST(GaugeFlashTest, FlashesOnlyWhileAComingLossIsShownAndKeepsItsLastColour) {
    GaugeFlash flash;
    flash.Tick(20.0f, 0, 20, 0.0);
    EXPECT_FALSE(flash.IsActive());
    flash.Tick(20.0f, 5, 20, 1.0);
    EXPECT_TRUE(flash.IsActive());
    const ui::Color during = flash.Tick(20.0f, 5, 20, 1.3);
    const ui::Color after = flash.Tick(20.0f, 0, 20, 2.0);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_EQ(after, during);
}

TEST(BuffIconRowTest, IconsKeepTheirPlacesAndNewOnesJoinAtTheEnd) {
    BuffIconRow row;
    row.OnDataChange({Effect(Defs::EFFECTS::poison, 3, 3), Effect(Defs::EFFECTS::attackUp, 2, 2)});
    ASSERT_EQ(row.Icons().size(), 2u);
    // The list of the character is reordered, poison is gone and two effects are new: the kept icon
    // stays first, the new ones follow in the list's order.
    row.OnDataChange({Effect(Defs::EFFECTS::defenceUp, 1, 4), Effect(Defs::EFFECTS::attackUp, 2, 1),
                      Effect(Defs::EFFECTS::silence, 0, 2)});
    ASSERT_EQ(row.Icons().size(), 3u);
    EXPECT_EQ(row.Icons()[0].type, Defs::EFFECTS::attackUp);
    EXPECT_EQ(row.Icons()[0].turns, 1);
    EXPECT_EQ(row.Icons()[1].type, Defs::EFFECTS::defenceUp);
    EXPECT_EQ(row.Icons()[2].type, Defs::EFFECTS::silence);
    EXPECT_TRUE(row.IsRowShown());
    row.OnDataChange({});
    EXPECT_TRUE(row.Icons().empty());
    EXPECT_FALSE(row.IsRowShown());
}

TEST(BuffIconRowTest, AnEffectWithoutAPictureStillShowsTheRow) {
    BuffIconRow row;
    row.OnDataChange({Effect(Defs::EFFECTS::damage, 3, 1)});
    EXPECT_TRUE(row.IsRowShown());
}

TEST(RegistSymbolTest, EveryValueHasItsSymbol) {
    const std::vector<std::pair<int32_t, std::string>> cases{{-2, "×"}, {-1, "×"}, {0, "－"}, {1, "○"}, {2, "◎"}, {5, "◎"}};
    const MainScreenTexts& texts = MainScreenTexts::For(QB_DATA_DIR);
    for (const Defs::LANGUAGE language : {Defs::LANGUAGE::jp, Defs::LANGUAGE::en}) {
        for (const auto& [value, symbol] : cases) EXPECT_EQ(RegistSymbol(value, texts, language), symbol) << value;
    }
}

}  // namespace
}  // namespace qb::presentation
