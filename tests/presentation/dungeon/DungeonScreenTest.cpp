// The drawn way down: the door plates' places, rows and faces, the walk, the change of level and its
// banner, the map peek, and plates pressed through the screen against the rules' rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "presentation/Theme.h"
#include "presentation/dungeon/DungeonButtonUI.h"
#include "presentation/dungeon/DungeonChangeEffect.h"
#include "presentation/dungeon/DungeonLayout.h"
#include "presentation/dungeon/DungeonScreen.h"
#include "presentation/dungeon/PlateCover.h"
#include "host/null/RecordingCanvas.h"
#include "host/ui/Utf8.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"
#include "../ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

namespace L = dungeon_layout;

// Makes a new room on every call, as Shop and Chest do. The tests compare Room() by pointer, so
// two plates of the same kind can still be told apart.
std::shared_ptr<IDungeonEvent> Rest() { return std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Heal, 1); }
std::shared_ptr<IDungeonEvent> Shop() { return std::make_shared<DungeonEventShop>(std::vector<std::shared_ptr<PlayerObj>>{}); }
std::shared_ptr<IDungeonEvent> Chest() {
    return std::make_shared<DungeonEventTreasure>(std::vector<std::shared_ptr<PlayerObj>>{});
}
// Rooms alternate by index: RowOf(3) is Rest, Shop, Rest, and RowOf(0) is an empty row.
// Neighbouring plates therefore differ in kind.
DungeonEventList RowOf(int32_t n) {
    DungeonEventList row;
    for (int32_t i = 0; i < n; ++i) row.push_back(i % 2 == 0 ? Rest() : Shop());
    return row;
}

// Keeps the sound effects in the order they were asked for. The overload for battle motions
// records nothing, so Count answers for the SE sounds alone.
struct FakeSound final : ISoundEffectComponent {
    void PlaySE(SE se) override { played.push_back(se); }
    void PlaySE(Defs::BATTLE_MOTION) override {}
    int32_t Count(SE se) const { return static_cast<int32_t>(std::ranges::count(played, se)); }
    std::vector<SE> played;
};

// The plates alone, over the rules of a started run (for its words and its enemies).
class DungeonButtonUITest : public ScreenFixture {
protected:
    // Starts a run, then wires the plates to it. Tests replace services.allowMove and
    // services.language after ui has been made and expect the new functions to be asked, so the
    // plates must read the fixture's own services and not a copy taken at construction.
    void SetUp() override {
        Start(5, "en", "warrior", "normal", false);
        services.gameString = &Main().managers.GetGameString();
        services.playTable = &Data().PlayTable();
        services.language = [this] { return Screen()->Context().Language(); };
        services.allowMove = [] { return true; };
        // A press that gets through lands here, so entered holds the doors taken, in order,
        // without the rules making a move.
        services.enter = [this](DungeonMoveType move) { entered.push_back(move); };
        ui = std::make_unique<DungeonButtonUI>(parent, services);
    }
    // Takes the first enemy in the catalogue whose rank is rankOf and measures it against
    // baseRank. Monster(3, 2) stands above its base rank, Monster(2, 2) does not.
    std::shared_ptr<IDungeonEvent> Monster(int32_t rankOf, int32_t baseRank) {
        const EnemyData& enemies = Data().Catalogues().GetEnemyData();
        const auto found = std::ranges::find_if(enemies.EnemyParameterList, [&](const EnemyParameter& p) { return p.Rank == rankOf; });
        EXPECT_NE(found, enemies.EnemyParameterList.end());
        return std::make_shared<DungeonEventEnemy>(std::make_shared<Enemy>(*found, baseRank, Main().managers.GetEnemyContext()));
    }

    // parent and services are declared before ui because members are destroyed in reverse order:
    // the plates go first, while the node and the services they were given still exist.
    ui::Node parent;
    PlateServices services;
    std::unique_ptr<DungeonButtonUI> ui;
    std::vector<DungeonMoveType> entered;
};

TEST_F(DungeonButtonUITest, PlatesStandWhereTheRowFormulaPutsThemForRowsOfOneToFourPlates) {
    for (int32_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE("rows of " + std::to_string(n));
        // The front row is held to two plates, since Init refuses more. For n = 4 the rows are 2,
        // 4 and 4 plates long.
        ui->Init(DungeonNextData::Rows{RowOf(std::min(n, 2)), RowOf(n), RowOf(n)});
        for (int32_t y = 0; y < 3; ++y) {
            const auto& row = ui->Buttons()[static_cast<size_t>(y)];
            const int32_t xMax = static_cast<int32_t>(row.size());
            // Each row further back is a tenth smaller: 1.0, 0.9, 0.8. The same factor pulls the
            // places together, so the row shrinks as a whole around its centre.
            const float a = 1.0f - 0.1f * static_cast<float>(y);
            for (int32_t x = 0; x < xMax; ++x) {
                const MoveButton& b = *row[static_cast<size_t>(x)];
                // Plates are 190 apart and the row is centred on zero. Two plates in front stand
                // at -95 and 95, a single one at 0; the first of three in row 1 stands at 0.9 *
                // (-1.5 * 190 + 95) = -171. Downwards, row 2 is at -2 * 70 * 0.8 = -112.
                const ui::Vec2 expected{a * ((static_cast<float>(x) - static_cast<float>(xMax) * 0.5f) * 190.0f + 95.0f),
                                        -static_cast<float>(y) * 70.0f * a};
                EXPECT_FLOAT_EQ(DungeonButtonUI::GetPostion(x, y, xMax).x, expected.x);
                EXPECT_FLOAT_EQ(DungeonButtonUI::GetPostion(x, y, xMax).y, expected.y);
                // The front row sways a few units above its place; the rows behind stand still on it.
                EXPECT_FLOAT_EQ(b.position.x, expected.x);
                EXPECT_NEAR(b.position.y, expected.y, y == 0 ? L::IDLE_LIFT : 0.0f);
                // Draw orders run 3, 2, 1 from front to back, so that nearer rows go over the ones
                // behind them.
                EXPECT_EQ(b.drawOrder, 3 - y);
                EXPECT_FLOAT_EQ(b.scale.x, a);
                EXPECT_FLOAT_EQ(b.opacity, DungeonButtonUI::GetButtonAlpha(y));
                EXPECT_EQ(b.IsActive(), y == 0);
                // An action id is what makes a plate a door. The rows behind carry an empty one,
                // and with at most two plates in front, any plate after the first is the right
                // door.
                EXPECT_EQ(b.actionId, y != 0 ? "" : x == 0 ? "door:left" : "door:right");
            }
        }
    }
    EXPECT_FLOAT_EQ(DungeonButtonUI::GetButtonAlpha(0), 1.0f);
    EXPECT_FLOAT_EQ(DungeonButtonUI::GetButtonAlpha(1), 0.4f);
    EXPECT_FLOAT_EQ(DungeonButtonUI::GetButtonAlpha(2), 0.3f);
}

TEST_F(DungeonButtonUITest, AFrontRowOfMoreThanTwoPlatesAndRowsOfAnotherCountAreRefused) {
    // Three plates in front would leave one without a door, as the moves are left and right. The
    // rows behind may be longer, as the next call shows with three and four.
    EXPECT_THROW(ui->Init(DungeonNextData::Rows{RowOf(3), RowOf(3), RowOf(4)}), NotImplementedError);
    ui->Init(DungeonNextData::Rows{RowOf(2), RowOf(3), RowOf(4)});
    // A vector is handed over here because it can hold two or four rows, where three are wanted.
    EXPECT_THROW(ui->Init(std::vector<DungeonEventList>{RowOf(2), RowOf(3)}), InputWrongException);
    EXPECT_THROW(ui->Init(std::vector<DungeonEventList>{RowOf(2), RowOf(3), RowOf(4), RowOf(4)}), InputWrongException);
    // Nothing changed by the refusals.
    EXPECT_EQ(ui->Buttons()[0].size(), 2u);
    EXPECT_EQ(ui->Buttons()[2].size(), 4u);
    // The value 2 is neither of the two doors. The move has to be refused before any row is
    // shifted, which is why row 1 must still have its three plates afterwards.
    EXPECT_THROW(ui->UpdateToNext(RowOf(4), static_cast<DungeonMoveType>(2)), InputWrongException);
    EXPECT_EQ(ui->Buttons()[1].size(), 3u);
}

// Follows both doors through the rows. Pressing one removes the front row, brings the others one
// step nearer, takes one plate off each of those at the side not chosen, and puts the new row at
// the back uncut.
TEST_F(DungeonButtonUITest, AMoveDropsTheFrontRowAndCutsTheMovedRowsAsTheRulesDo) {
    const DungeonNextData::Rows rows{RowOf(2), DungeonEventList{Rest(), Shop(), Chest()}, RowOf(4)};
    ui->Init(rows);
    // Holds on to the plates that are about to go. A destroyed plate is only marked until its
    // parent is swept, so IsDestroyed can still be asked of these pointers after the move.
    const std::vector<MoveButton*> oldFront = ui->Buttons()[0];
    ui->UpdateToNext(RowOf(4), DungeonMoveType::right);
    for (MoveButton* b : oldFront) EXPECT_TRUE(b->IsDestroyed());
    // The right door: the first plate of each moved row goes.
    ASSERT_EQ(ui->Buttons()[0].size(), 2u);
    // The middle row was Rest, Shop, Chest. Going right drops Rest, leaving Shop on the left door
    // and Chest on the right one. The row of four behind it becomes three in the same way.
    EXPECT_EQ(ui->Buttons()[0][0]->Room(), rows[1][1]);
    EXPECT_EQ(ui->Buttons()[0][1]->Room(), rows[1][2]);
    EXPECT_EQ(ui->Buttons()[1].size(), 3u);
    EXPECT_EQ(ui->Buttons()[1][0]->Room(), rows[2][1]);
    EXPECT_EQ(ui->Buttons()[2].size(), 4u);
    // The left door: the last plate goes.
    const auto row1 = ui->Buttons()[1];
    // row1 is a copy of the pointers, because after this call Buttons()[1] is another row. Of its
    // three plates the first two come to the front and the third is marked destroyed.
    ui->UpdateToNext(RowOf(4), DungeonMoveType::left);
    EXPECT_EQ(ui->Buttons()[0][0]->Room(), row1[0]->Room());
    EXPECT_EQ(ui->Buttons()[0][1]->Room(), row1[1]->Room());
    EXPECT_TRUE(row1[2]->IsDestroyed());
}

// The cut must not take the last plate of a row, or the way on would have no door left. An empty
// row is allowed and stays empty as it moves forward.
TEST_F(DungeonButtonUITest, ARowOfOnePlateKeepsItAfterACutAndAnEmptyRowShowsNoPlates) {
    const DungeonNextData::Rows rows{RowOf(2), DungeonEventList{Chest()}, DungeonEventList{}};
    ui->Init(rows);
    EXPECT_TRUE(ui->Buttons()[2].empty());
    ui->UpdateToNext(DungeonEventList{}, DungeonMoveType::left);
    ASSERT_EQ(ui->Buttons()[0].size(), 1u);
    EXPECT_EQ(ui->Buttons()[0][0]->Room(), rows[1][0]);
    // The single plate becomes the left door whichever row it started in, and is placed by the
    // formula for a row of one, which is the middle of the row.
    EXPECT_EQ(ui->Buttons()[0][0]->actionId, "door:left");
    EXPECT_FLOAT_EQ(ui->Buttons()[0][0]->position.x, DungeonButtonUI::GetPostion(0, 0, 1).x);
    EXPECT_TRUE(ui->Buttons()[1].empty());
    EXPECT_TRUE(ui->Buttons()[2].empty());
    // Only the plates still standing are under the node.
    parent.SweepDestroyed();
    // Init made two front plates and one behind. The move marked the front two, so after the sweep
    // one child remains; without the sweep the marked ones would still be counted.
    EXPECT_EQ(parent.Children().size(), 1u);
}

TEST_F(DungeonButtonUITest, EachKindOfRoomHasItsTemplateAndWordsAndTheInformantItsOwn) {
    // Both rooms are of one class and differ in their event id alone, so the template must be
    // picked by the id and not by the type of the room.
    const auto info = std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Infomation, 1);
    const auto random = std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Random, 1);
    ui->Init(DungeonNextData::Rows{DungeonEventList{info, random}, DungeonEventList{Rest(), Shop(), Chest()}, {}});
    const auto& front = ui->Buttons()[0];
    EXPECT_EQ(front[0]->TemplateName(), "buttonEventInfo");
    // The words are checked twice: against the string the game gives for this event, and against
    // the spelled text, so a change in either place is noticed.
    EXPECT_EQ(dynamic_cast<MoveButtonRandomUI&>(*front[0]).text->text, Main().managers.GetGameString().RANDOM_EVENT_NAME_INFO());
    EXPECT_EQ(dynamic_cast<MoveButtonRandomUI&>(*front[0]).text->text, "Infomation");
    EXPECT_EQ(front[1]->TemplateName(), "buttonEventRandom");
    EXPECT_EQ(dynamic_cast<MoveButtonRandomUI&>(*front[1]).text->text, "???");
    const auto& back = ui->Buttons()[1];
    EXPECT_EQ(back[0]->TemplateName(), "buttonEventRandom");
    EXPECT_EQ(dynamic_cast<MoveButtonRandomUI&>(*back[0]).text->text, "Rest");
    EXPECT_EQ(back[1]->TemplateName(), "buttonEventShop");
    EXPECT_EQ(dynamic_cast<MoveButtonShopUI&>(*back[1]).text->text, "Shop");
    EXPECT_EQ(back[2]->TemplateName(), "buttonEventTreasure");
    EXPECT_EQ(dynamic_cast<MoveButtonTreasureUI&>(*back[2]).text->text, "Treasure");

    // The setting is changed first and the plates are built again, so this covers plates made in
    // the new language. Plates that live through a change are covered by the screen test below.
    session->Set("language", "jp");
    ui->Init(DungeonNextData::Rows{DungeonEventList{info, Shop()}, DungeonEventList{Chest()}, {}});
    EXPECT_EQ(dynamic_cast<MoveButtonRandomUI&>(*ui->Buttons()[0][0]).text->text, "情報屋");
    EXPECT_EQ(dynamic_cast<MoveButtonShopUI&>(*ui->Buttons()[0][1]).text->text, "店");
    EXPECT_EQ(dynamic_cast<MoveButtonTreasureUI&>(*ui->Buttons()[1][0]).text->text, "宝箱");
}

TEST_F(DungeonButtonUITest, AMonsterAboveItsBaseRankIsMarkedInLightRedOnAGreyPlate) {
    // Both monsters stand in one row, so the marked plate and the plain one come from the same
    // Init and differ by rank against base rank: 3 over 2, and 2 over 2.
    ui->Init(DungeonNextData::Rows{DungeonEventList{Monster(3, 2), Monster(2, 2)}, {}, {}});
    auto& stronger = dynamic_cast<MoveButtonEnemyUI&>(*ui->Buttons()[0][0]);
    auto& usual = dynamic_cast<MoveButtonEnemyUI&>(*ui->Buttons()[0][1]);
    const Enemy& enemy = *dynamic_cast<const DungeonEventEnemy&>(*stronger.Room()).GetEnemy();
    // The figures are read from the room's own enemy instead of being written out, so the test
    // keeps holding when the catalogue's numbers change.
    EXPECT_EQ(stronger.nameText->text, enemy.GetName(Defs::LANGUAGE::en));
    EXPECT_EQ(stronger.hpValue->text, std::to_string(enemy.GetHPMax()));
    EXPECT_EQ(stronger.atkValue->text, std::to_string(enemy.GetBasicAtk()));
    EXPECT_EQ(stronger.defValue->text, std::to_string(enemy.GetBasicDef()));
    EXPECT_EQ(stronger.rankValue->text, "3");
    EXPECT_TRUE(stronger.stronger);
    EXPECT_EQ(stronger.nameText->color, theme::LIGHT_RED);
    EXPECT_EQ(stronger.rankValue->color, theme::LIGHT_RED);
    EXPECT_TRUE(stronger.rankMark->visible);  // never by colour alone
    EXPECT_EQ(stronger.plate, L::PLATE_ENEMY_STRONGER);
    EXPECT_FALSE(usual.stronger);
    EXPECT_EQ(usual.nameText->color, theme::TEXT);
    EXPECT_FALSE(usual.rankMark->visible);
    EXPECT_EQ(usual.plate, L::PLATE_ENEMY);
}

// Every monster's name, in both languages, on a plate of each row, at the canvas scales of a small
// and of a large phone, measured with the game's fonts: it fits the plate's name box, in at most two
// lines, and no part of it is set below the smallest type on the canvas.
TEST_F(DungeonButtonUITest, EveryMonsterNameFitsItsPlateInBothLanguagesInEveryRowAtTheSmallestTypeOrLarger) {
    Defs::LANGUAGE language = Defs::LANGUAGE::en;
    // The service reads the local variable on each call, so the loop can switch language without
    // starting another run.
    services.language = [&] { return language; };
    const EnemyData& enemies = Data().Catalogues().GetEnemyData();
    for (const Defs::LANGUAGE lang : {Defs::LANGUAGE::en, Defs::LANGUAGE::jp}) {
        language = lang;
        for (const EnemyParameter& p : enemies.EnemyParameterList) {
            // The enemy's own rank is given as its base rank, so no plate here is of the stronger
            // kind and the names are measured on the usual face.
            const auto room = std::make_shared<DungeonEventEnemy>(std::make_shared<Enemy>(p, p.Rank, Main().managers.GetEnemyContext()));
            for (int32_t y = 0; y < DungeonButtonUI::ROWS; ++y) {
                // One plate stands in the row under test and the other rows stay empty, so the
                // plate is always found at index 0 of row y.
                std::vector<DungeonEventList> rows(DungeonButtonUI::ROWS);
                rows[static_cast<size_t>(y)] = DungeonEventList{room};
                ui->Init(rows);
                const auto& plate = dynamic_cast<const MoveButtonEnemyUI&>(*ui->Buttons()[static_cast<size_t>(y)][0]);
                // Rows further back are drawn smaller, so the same type size comes out with fewer
                // pixels there. Both the plate scale and the row's shrink have to enter the
                // measurement, or the back row would pass at a size it is never drawn at.
                const float scale = L::PLATE_UNITS * (1.0f - L::ROW_SHRINK * static_cast<float>(y));
                const float step = ui::TextScaleStep(ui::Affine::Scale({scale, scale}));
                for (const float canvasPpu : {0.5f, 1.0f, 1.5f}) {
                    const ui::TextLayout& layout = plate.nameText->Layout(host.Text(), canvasPpu * step);
                    const std::string what = p.NameEN + " / " + plate.nameText->text + " in row " + std::to_string(y) + " at " +
                                             std::to_string(canvasPpu) + " px a unit";
                    EXPECT_TRUE(layout.fits) << what;
                    std::vector<float> lineTops;
                    for (const ui::PlacedPiece& piece : layout.pieces) {
                        // The smallest type is given in canvas units and pieces are measured in
                        // pixels, so the limit is scaled and rounded for each canvas before
                        // comparing.
                        EXPECT_GE(piece.pixelSize, std::lround(theme::TEXT_MIN * canvasPpu)) << what;
                        // A line may consist of several pieces. Tops less than one apart count as
                        // the same line: 10.0, 10.4 and 34.0 make two lines.
                        if (std::ranges::none_of(lineTops, [&](float t) { return std::abs(t - piece.rect.y) < 1.0f; }))
                            lineTops.push_back(piece.rect.y);
                    }
                    EXPECT_LE(lineTops.size(), 2u) << what;
                }
            }
        }
    }
}

TEST(PlateNameLines, ALongJapaneseNameBreaksWhereItReadsBestAndAShortOneStaysWhole) {
    struct Case {
        const char* name;
        const char* lines;
    };
    const float width = L::PLATE_NAME_BOX.w;
    // The third row is drawn at 0.8 of the front one, so type must be set larger on the plate to
    // stay readable, and fewer characters fit on a line. This is the hardest case for long names.
    const float back = MoveButton::MinTextSize(L::PLATE_UNITS * 0.8f);
    // The names break between their two words, never inside one. A space in a name is replaced by
    // the break, while the middle dots in a short name do not cause one.
    for (const Case& c : {Case{"ジャイアントスケルトン", "ジャイアント\nスケルトン"}, Case{"ウォーターエレメント", "ウォーター\nエレメント"},
                          Case{"マーダーエレファント", "マーダー\nエレファント"}, Case{"ディメンションイビル", "ディメンション\nイビル"},
                          Case{"ファイアエレメント", "ファイア\nエレメント"}, Case{"スティールスケイル", "スティール\nスケイル"},
                          Case{"フローティングアイ", "フローティング\nアイ"}, Case{"サンダーエレメント", "サンダー\nエレメント"},
                          Case{"ゴーレム", "ゴーレム"},
                          Case{"真・ダ・ムール", "真・ダ・ムール"}, Case{"まものの なまえ", "まものの\nなまえ"}}) {
        EXPECT_EQ(MoveButtonEnemyUI::NameLines(c.name, Defs::LANGUAGE::jp, back, width), c.lines) << c.name;
    }
    // The front row may set a name smaller: more of them fit on one line, and a long one has more
    // places to break, which must still be the right ones.
    const float front = MoveButton::MinTextSize(L::PLATE_UNITS);
    // The third row broke フローティングアイ after its first word; at the front it fits whole. The longer
    // names still need two lines, and must break at the same place as before.
    for (const Case& c : {Case{"ジャイアントスケルトン", "ジャイアント\nスケルトン"}, Case{"ディメンションイビル", "ディメンション\nイビル"},
                          Case{"マーダーエレファント", "マーダー\nエレファント"}, Case{"フローティングアイ", "フローティングアイ"},
                          Case{"マンティスロード", "マンティスロード"}}) {
        EXPECT_EQ(MoveButtonEnemyUI::NameLines(c.name, Defs::LANGUAGE::jp, front, width), c.lines) << c.name;
    }
    // The same name was left whole at the front size just above, so the break depends on the type
    // size and not on the name alone.
    EXPECT_EQ(MoveButtonEnemyUI::NameLines("マンティスロード", Defs::LANGUAGE::jp, back, width), "マンティス\nロード");
    // English names are broken at their spaces by the label itself.
    EXPECT_EQ(MoveButtonEnemyUI::NameLines("Da'Moul Unchained", Defs::LANGUAGE::en, 30.0f, width), "Da'Moul Unchained");
}

// The rows behind stand behind: nothing of a plate of row 1 or 2 is drawn where a plate in front of it
// stands, faint or not, while what the plates in front leave open of it is drawn.
TEST_F(DungeonButtonUITest, NothingOfAPlateBehindIsDrawnWhereAPlateInFrontStands) {
    // The plates are drawn here without their screen, so the parent is given the scale and place
    // the layout sets for the front row. Covers and clips then fall where they do in the game.
    parent.scale = {L::PLATE_UNITS, L::PLATE_UNITS};
    parent.position = L::FRONT_ROW_CENTRE;
    // Rows of two, three and four plates are staggered against each other, so the plates behind
    // are covered on different sides and to different extents.
    ui->Init(DungeonNextData::Rows{DungeonEventList{Monster(2, 2), Rest()}, DungeonEventList{Shop(), Monster(3, 2), Chest()},
                                   DungeonEventList{Chest(), Rest(), Monster(2, 2), Shop()}});
    ui->Tick(0.7f);  // the front plates sway
    for (const float ppu : {0.5f, 1.5f}) {
        for (size_t y = 1; y < DungeonButtonUI::ROWS; ++y) {
            std::vector<ui::Rect> front;
            // Gathers the covers of every row nearer than y. Row 2 must keep clear of row 1 as
            // well as of the front row, even though row 1 is itself faint.
            for (size_t f = 0; f < y; ++f)
                for (const MoveButton* b : ui->Buttons()[f])
                    for (const ui::Rect& r : b->CoverRects()) front.push_back(r);
            for (MoveButton* plate : ui->Buttons()[y]) {
                // A new canvas for each plate keeps its drawings apart, so the count of shown
                // texts below belongs to this plate alone.
                RecordingCanvas canvas(host.Text(), ppu);
                ui::DrawTree(*plate, canvas);
                // A clip left open would go on cutting whatever is drawn next, so each push must
                // have met its pop by the end of the plate.
                EXPECT_EQ(canvas.unbalancedPops, 0);
                size_t textsShown = 0;
                for (const RecordingCanvas::Drawn& d : canvas.drawn) {
                    if (!d.Shows()) continue;
                    if (d.kind == RecordingCanvas::Kind::Text) ++textsShown;
                    // Anything of a plate behind that shows must have been drawn under a clip.
                    // Without one the comparison below would have nothing to go by, so the test
                    // stops here.
                    ASSERT_TRUE(d.clip.has_value()) << d.what;
                    // The clip, widened to whole pixels as the canvas does, meets no plate in front but
                    // by the pixel at its edge.
                    const ui::Rect c = *d.clip;
                    const float px = 1.0f / ppu;
                    for (const ui::Rect& r : front) {
                        // Two rectangles meet when they overlap on both axes; here an overlap of
                        // up to one pixel is let pass. At 0.5 pixels a unit that pixel is 2 units
                        // wide, at 1.5 it is two thirds of a unit.
                        const bool meets = c.x < r.x + r.w - px && r.x + px < c.x + c.w && c.y < r.y + r.h - px && r.y + px < c.y + c.h;
                        EXPECT_FALSE(meets) << "row " << y << ": " << d.what;
                    }
                }
                // Drawing nothing at all would satisfy the check above, so some text of each plate
                // must remain visible.
                EXPECT_GT(textsShown, 0u) << "row " << y;
            }
        }
    }
    // The front row is drawn whole.
    RecordingCanvas canvas(host.Text(), 1.0f);
    ui::DrawTree(*ui->Buttons()[0][0], canvas);
    EXPECT_EQ(canvas.deepest, 0u);
}

TEST(PlateCover, WhatIsLeftOfACardIsCutIntoRectanglesThatShareNoPixel) {
    const float ppu = 1.5f;
    // The fractions keep most edges off the pixel grid. The covers try different cases: the first
    // runs out below the area, the second past its right side, and the third lies over its top
    // left corner.
    const ui::Rect area{10.3f, 20.7f, 200.0f, 150.0f};
    const std::vector<ui::Rect> covers{{50.2f, 100.1f, 60.0f, 200.0f}, {150.0f, 90.0f, 100.0f, 30.0f}, {0, 0, 30.0f, 40.0f}};
    const std::vector<ui::Rect> left = UncoveredRegions(area, covers, ppu);
    ASSERT_FALSE(left.empty());
    // Pixel by pixel (as the canvas widens each clip to whole pixels): every pixel of the area outside
    // the covers in exactly one rectangle, none inside a cover.
    const auto pixels = [&](const ui::Rect& r) {
        // Left and top are rounded down, right and bottom up. The area's 10.3 to 210.3 across
        // becomes pixels 15 up to, but not including, 316 at 1.5 pixels a unit.
        return std::array<int32_t, 4>{static_cast<int32_t>(std::floor(r.x * ppu)), static_cast<int32_t>(std::floor(r.y * ppu)),
                                      static_cast<int32_t>(std::ceil((r.x + r.w) * ppu)), static_cast<int32_t>(std::ceil((r.y + r.h) * ppu))};
    };
    // The right and bottom bounds are exclusive, so two rectangles that touch at a pixel edge do
    // not both claim the pixel.
    const auto inside = [](const std::array<int32_t, 4>& b, int32_t x, int32_t y) { return x >= b[0] && x < b[2] && y >= b[1] && y < b[3]; };
    const auto a = pixels(area);
    for (int32_t y = a[1]; y < a[3]; ++y)
        for (int32_t x = a[0]; x < a[2]; ++x) {
            const float cx = (static_cast<float>(x) + 0.5f) / ppu, cy = (static_cast<float>(y) + 0.5f) / ppu;
            // Counts as covered when the pixel's centre lies more than a pixel inside a cover. For
            // the cover starting at 50.2 that begins at about 50.87.
            const bool covered = std::ranges::any_of(covers, [&](const ui::Rect& r) {
                return cx > r.x + 1.0f / ppu && cx < r.x + r.w - 1.0f / ppu && cy > r.y + 1.0f / ppu && cy < r.y + r.h - 1.0f / ppu;
            });
            // Counts as open when the centre is more than a pixel outside every cover. Pixels in
            // the band between are neither, since rounding may give them to either side.
            const bool open = std::ranges::none_of(covers, [&](const ui::Rect& r) {
                return cx > r.x - 1.0f / ppu && cx < r.x + r.w + 1.0f / ppu && cy > r.y - 1.0f / ppu && cy < r.y + r.h + 1.0f / ppu;
            });
            const auto count = std::ranges::count_if(left, [&](const ui::Rect& r) { return inside(pixels(r), x, y); });
            // This holds for the undecided band too: rounding may leave an edge pixel out or in,
            // but never in two rectangles.
            ASSERT_LE(count, 1) << x << "," << y;
            if (covered) {
                ASSERT_EQ(count, 0) << x << "," << y;
            }
            if (open) {
                ASSERT_EQ(count, 1) << x << "," << y;
            }
        }
    // A cover larger than the area leaves nothing, which is answered by an empty list and not by
    // rectangles without size.
    EXPECT_TRUE(UncoveredRegions(area, {{0, 0, 400, 400}}, ppu).empty());
}

// While the view walks the front plates stand upright (drawn as upright fills), still lifting; at rest
// they lean again over a fifth of a second.
TEST_F(DungeonButtonUITest, TheFrontPlatesStandUprightWhileWalkingAndLeanAgainAtRest) {
    ui->Init(DungeonNextData::Rows{RowOf(2), RowOf(3), RowOf(4)});
    // The largest tilt of the front plates, whichever way they lean. Zero means that all of them
    // stand upright.
    const auto leans = [&] {
        float most = 0.0f;
        for (const MoveButton* b : ui->Buttons()[0]) most = std::max(most, std::abs(b->rotation));
        return most;
    };
    // The sway's whole tilt at a time since the plates were made.
    const auto sway = [&](float t) {
        // Each plate runs 1.7 behind its neighbour in phase, so they do not tilt together. The
        // tilt reaches 0.6 and, being at half the rate, takes two idle periods to come round.
        float most = 0.0f;
        for (size_t x = 0; x < ui->Buttons()[0].size(); ++x)
            most = std::max(most, std::abs(0.6f * std::sin((6.2831853f * t / L::IDLE_PERIOD + static_cast<float>(x) * 1.7f) * 0.5f)));
        return most;
    };
    ui->Tick(0.7f);
    EXPECT_GT(leans(), 0.1f);
    EXPECT_NEAR(leans(), sway(0.7f), 1e-4f);
    // The second argument says that the view is walking. The tilt goes at once, with no easing,
    // but the sway's clock runs on to 0.8.
    ui->Tick(0.1f, true);
    EXPECT_EQ(leans(), 0.0f);
    // The clock is now at 0.9, and 0.1 of the 0.2 seconds of easing has passed, so half of the
    // sway's tilt is back. The next tick completes it at 1.0.
    ui->Tick(0.1f);
    EXPECT_NEAR(leans(), 0.5f * sway(0.9f), 1e-4f);  // easing in, not at once
    ui->Tick(0.1f);
    EXPECT_NEAR(leans(), sway(1.0f), 1e-4f);
}

TEST_F(DungeonButtonUITest, APressEntersOnlyThroughAFrontPlateAndOnlyWhileMovesAreAllowed) {
    // The press is tried on a front plate with moves refused, then on a plate behind with moves
    // allowed, and last with both conditions met. Each condition is thus seen to stop a press by
    // itself.
    bool allowed = false;
    services.allowMove = [&] { return allowed; };
    ui->Init(DungeonNextData::Rows{RowOf(2), RowOf(3), RowOf(4)});
    ui->Buttons()[0][1]->OnPush();
    EXPECT_TRUE(entered.empty());
    allowed = true;
    ui->Buttons()[1][0]->OnPush();
    EXPECT_TRUE(entered.empty());
    ui->Buttons()[0][1]->OnPush();
    EXPECT_EQ(entered, std::vector<DungeonMoveType>{DungeonMoveType::right});
}

// ---------------------------------------------------------------- the walk

TEST(DungeonAdvanceEffectTest, AStepScrollsTheCorridorSlowingOverItsLastFifthAndBobsTheViewTwice) {
    FakeSound sound;
    bool cameraMove = true;
    // cameraMove is asked through a function, so the walk follows the setting as it stands when a
    // step is begun.
    DungeonAdvanceEffect walk({[&] { return cameraMove; }, &sound});
    CorridorSurface floor("Floor", CorridorSurface::Kind::floor), wall("Wall", CorridorSurface::Kind::wallLeft);
    ui::Node view;
    // A place other than zero shows that the bob is added to where the view stood, and that the
    // view is put back exactly there at the end.
    view.position.y = 10.0f;
    walk.renderers = {&floor, &wall};
    walk.cameraObject = &view;
    walk.SetAnime();
    EXPECT_EQ(sound.Count(ISoundEffectComponent::SE::footsteps), 1);
    constexpr float DT = 0.02f;
    float highest = 0.0f, lowest = 0.0f;
    int32_t crossings = 0;
    float last = 0.0f;
    std::vector<float> speeds;
    // A second of steps, and one more for the rounding of the sum.
    for (int32_t i = 0; i < 51; ++i) {
        const float before = floor.scroll;
        walk.FixedStep(DT);
        // Speed is taken from how far the floor scrolled in the step, because the slowing shows in
        // nothing else.
        speeds.push_back((floor.scroll - before) / DT);
        EXPECT_FLOAT_EQ(wall.scroll, floor.scroll);
        EXPECT_EQ(view.position.y, std::round(view.position.y));  // the view moves by whole units
        // CameraY rests at 1, so h is the height of the bob above or below rest.
        const float h = walk.CameraY() - 1.0f;
        highest = std::max(highest, h);
        lowest = std::min(lowest, h);
        // Counts changes of side. The first step has no predecessor, and heights next to zero are
        // skipped so that rounding at rest is not taken for a crossing. Two whole bobs pass
        // through rest three times between start and end.
        if (i > 0 && (h > 0) != (last > 0) && std::abs(h) > 1e-4f) ++crossings;
        last = h;
    }
    EXPECT_FALSE(walk.IsWalking());
    EXPECT_FLOAT_EQ(walk.CameraY(), 1.0f);
    EXPECT_FLOAT_EQ(view.position.y, 10.0f);
    EXPECT_NEAR(highest, 0.02f, 0.002f);
    EXPECT_NEAR(lowest, -0.02f, 0.002f);
    EXPECT_GE(crossings, 3);  // two whole bobs
    // Step 10 begins at 0.2 seconds, in the steady part. Step 46 begins at 0.92, well inside the
    // slowing that starts at 0.8, so it must be under half speed but not yet standing.
    EXPECT_FLOAT_EQ(speeds[10], 0.25f);
    EXPECT_LT(speeds[46], 0.25f * 0.5f);  // slowing in the last fifth
    EXPECT_GT(speeds[46], 0.0f);
}

TEST(DungeonAdvanceEffectTest, AQuickSecondMoveLengthensTheWalkAndALongOneLastsTwoSteps) {
    // No sound component is given. The walk must run without one, and the steps are still counted.
    DungeonAdvanceEffect walk({[] { return true; }, nullptr});
    walk.SetAnime();
    walk.FixedStep(0.5f);
    walk.SetAnime();
    // The first call gave one second, half of which has passed. The second adds a whole one: 0.5 +
    // 1 = 1.5.
    EXPECT_FLOAT_EQ(walk.AnimeRemainTime(), 1.5f);
    walk.SetAnime();  // 1.5 is not below 1: it stays
    EXPECT_FLOAT_EQ(walk.AnimeRemainTime(), 1.5f);
    walk.SetAnimeLong();
    // The long walk sets the time to 2 and does not add to the 1.5 left. All four calls count as
    // footsteps, even the one that left the time as it was.
    EXPECT_FLOAT_EQ(walk.AnimeRemainTime(), 2.0f);
    EXPECT_EQ(walk.Footsteps(), 4);
}

TEST(DungeonAdvanceEffectTest, WithoutCameraMoveNothingWalksAndNoFootstepsSound) {
    FakeSound sound;
    DungeonAdvanceEffect walk({[] { return false; }, &sound});
    walk.SetAnime();
    // Both ways of starting a walk have to ask the setting; if one did not, the change of level
    // would still move the view.
    walk.SetAnimeLong();
    EXPECT_FALSE(walk.IsWalking());
    EXPECT_TRUE(sound.played.empty());
}

// ---------------------------------------------------------------- the change of level

TEST(LevelChangedEffectTest, TheFloorReadsInTheOrdinalsOfEachLanguage) {
    // Levels count from zero, so level 1 reads as the second floor in either language.
    EXPECT_EQ(LevelChangedEffect::FloorText(1, Defs::LANGUAGE::jp), "第二階層");
    EXPECT_EQ(LevelChangedEffect::FloorText(1, Defs::LANGUAGE::en), "Level 2");
    EXPECT_EQ(LevelChangedEffect::FloorText(0, Defs::LANGUAGE::jp), "第一階層");
    EXPECT_EQ(LevelChangedEffect::FloorText(8, Defs::LANGUAGE::jp), "第九階層");
    EXPECT_EQ(LevelChangedEffect::ORDINALS_EN[8], std::string("Nineth"));
}

TEST(DungeonChangeEffectTest, TheWorkWaitsForBlackAndTheAdvertisementAndRunsOnTheFrameAfter) {
    // Keeps the closing callback instead of calling it, so the test decides how long the
    // advertisement stays up. That onClose is set also tells that the advertisement has been asked
    // for.
    struct HeldAd final : IInterstitialAdComponent {
        void RequestInterstitialAd(std::function<void()> close) override { onClose = std::move(close); }
        std::function<void()> onClose;
    } ads;
    FakeSound sound;
    ui::Node effects;
    CorridorView corridor("Corridor", [] { return 0.0f; });
    DungeonAdvanceEffect walk({[] { return true; }, &sound});
    DungeonChangeEffect change({corridor, walk, effects, [] { return Defs::LANGUAGE::jp; }, &ads, &sound, nullptr});
    int32_t worked = 0;
    change.OnChangeLevel(1, [&] { ++worked; }, "深層");
    EXPECT_TRUE(change.IsBlackPending());
    float t = 0.0f;
    // Runs frames until the advertisement is requested, which comes with full black. The limit of
    // 3 seconds ends the loop if the request never comes, and the time check then fails.
    while (!ads.onClose && t < 3.0f) {
        change.Update(1.0f / 60.0f);
        t += 1.0f / 60.0f;
    }
    // Full black at the rate of 0.6 a second: about 1.7 seconds.
    EXPECT_NEAR(t, 1.0f / 0.6f, 0.05f);
    EXPECT_FLOAT_EQ(change.CoverAlpha(), 1.0f);
    change.Update(1.0f / 60.0f);
    EXPECT_EQ(worked, 0);  // the advertisement is still up
    // Closing the advertisement only lets the work go ahead; the next Update carries it out, so it
    // runs inside the frame and not wherever the callback was called from.
    ads.onClose();
    EXPECT_EQ(worked, 0);  // not inside the advertisement's callback
    change.Update(1.0f / 60.0f);
    EXPECT_EQ(worked, 1);
    // The new level's light, the long walk and the banner all come in the same frame as the work,
    // while the screen is still black, so the old corridor is not seen in the new colour.
    EXPECT_EQ(corridor.Light(), DungeonChangeEffect::LevelColor(1));
    EXPECT_FLOAT_EQ(walk.AnimeRemainTime(), 2.0f);
    ASSERT_NE(change.Banner(), nullptr);
    EXPECT_EQ(change.Banner()->floorNum->text, "第二階層");
    EXPECT_EQ(change.Banner()->name->text, "深層");
    EXPECT_EQ(sound.Count(ISoundEffectComponent::SE::stage_change), 1);
    EXPECT_FALSE(change.IsBlackPending());
}

// ---------------------------------------------------------------- the screen over the rules

class DungeonScreenTest : public ScreenFixture {};

TEST_F(DungeonScreenTest, TheFrontPlatesAreTheDoorsAndFollowTheRulesRowsMoveByMove) {
    Start(21, "en", "warrior", "normal", false);
    DungeonScreen& dungeon = *Screen()->Dungeon();
    // Sizes are compared first, so that no plate is looked up beyond its row. Rooms are compared
    // by pointer: the plates must show the very objects the rules hold, not equal ones.
    const auto matches = [&] {
        const auto& rows = Main().managers.GetDungeonManager().GetData().GetDungeonEvents();
        for (size_t y = 0; y < 3; ++y) {
            const auto& plates = dungeon.Buttons().Buttons()[y];
            if (plates.size() != rows[y].size()) return false;
            for (size_t x = 0; x < plates.size(); ++x)
                if (plates[x]->Room() != rows[y][x]) return false;
        }
        return true;
    };
    EXPECT_TRUE(matches());
    for (int32_t i = 0; i < 6; ++i) {
        const auto offered = Screen()->OfferedActions();
        std::string pick;
        // There is no break, so the last door offered is taken. With no door on offer the run is
        // inside a room, and the first action that is neither a menu nor a sale moves it on.
        for (const std::string& id : offered)
            if (id.rfind("door:", 0) == 0) pick = id;
        if (pick.empty())
            for (const std::string& id : offered)
                if (id.rfind("menu:", 0) != 0 && id != "sell") {
                    pick = id;
                    break;
                }
        ASSERT_FALSE(pick.empty());
        ASSERT_TRUE(Tap(pick)) << pick;
        // Checked after actions inside rooms as well as after doors, so plates that shift when the
        // rules did not are caught too.
        EXPECT_TRUE(matches()) << "after " << pick;
    }
}

// A change of language reaches the map button's back label and the plates' faces when it is made,
// and the map button keeps what it was told between changes.
TEST_F(DungeonScreenTest, TheMapButtonAndThePlatesTakeTheLanguageWhenItChanges) {
    Start(21, "en", "warrior", "normal", false);
    DungeonScreen& dungeon = *Screen()->Dungeon();
    EXPECT_TRUE(dungeon.MapButton().english);
    const auto rest = std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Heal, 1);
    // Puts a single plate with known words in place of the run's own, so the text to expect does
    // not depend on the seed.
    dungeon.Buttons().Init(DungeonNextData::Rows{DungeonEventList{rest}, {}, {}});
    // The reference is kept across the changes of language. The standing plate must get new words;
    // replacing it with a new one would leave this reference behind.
    const auto& face = dynamic_cast<const MoveButtonRandomUI&>(*dungeon.Buttons().Buttons()[0][0]);
    const std::string english = face.text->text;
    session->Set("language", "jp");
    // One frame is enough for the screen to notice the changed setting and pass it on.
    Frames(1);
    EXPECT_FALSE(dungeon.MapButton().english);
    EXPECT_NE(face.text->text, english);
    EXPECT_EQ(face.text->text, Main().managers.GetGameString().RANDOM_EVENT_NAME_HEAL());
    dungeon.MapButton().english = true;  // told otherwise: no frame copies the setting over it
    Frames(2);
    EXPECT_TRUE(dungeon.MapButton().english);
    session->Set("language", "en");
    Frames(1);
    EXPECT_TRUE(dungeon.MapButton().english);
    EXPECT_EQ(face.text->text, english);
}

TEST_F(DungeonScreenTest, WithoutCameraMoveThePlatesStillAdvanceButNothingWalks) {
    Start(21, "en", "warrior", "normal", false);
    // Set after the start, so the walk must look the setting up at the time of the move.
    session->Set("enableCameraMove", 0);
    DungeonScreen& dungeon = *Screen()->Dungeon();
    const int32_t before = Main().managers.GetDungeonManager().DungeonPosition();
    // Going right cuts the first plate of the next row, so its second plate, index 1, is the one
    // that should stand first at the front afterwards.
    const IDungeonEvent* nextFront = dungeon.Buttons().Buttons()[1][1]->Room().get();
    ASSERT_TRUE(Tap("door:right"));
    EXPECT_EQ(Main().managers.GetDungeonManager().DungeonPosition(), before + 1);
    EXPECT_EQ(dungeon.Advance().Footsteps(), 0);
    EXPECT_FALSE(dungeon.Advance().IsWalking());
    ASSERT_FALSE(dungeon.Buttons().Buttons()[0].empty());
    EXPECT_EQ(dungeon.Buttons().Buttons()[0][0]->Room().get(), nextFront);
}

TEST_F(DungeonScreenTest, WithCameraMoveADoorWalksWithFootsteps) {
    Start(21, "en", "warrior", "normal", false);
    session->Set("enableCameraMove", 1);
    DungeonScreen& dungeon = *Screen()->Dungeon();
    ASSERT_TRUE(Screen()->Press("door:left"));
    // Asked straight after the press, with no frame run by the test in between: the walk has begun
    // and its first step has been counted.
    EXPECT_EQ(dungeon.Advance().Footsteps(), 1);
    EXPECT_TRUE(dungeon.Advance().IsWalking());
}

}  // namespace
}  // namespace qb::presentation::test
