#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play/PlayTextDriver.h"
#include "play/TextView.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using play::PlayTextDriver;
using play::TextView;

// One line typed and what the screen answering it must show and must not.
struct Step {
    std::string input;
    std::vector<std::string> shows = {};
    std::vector<std::string> hides = {};
};

// Plain play between the checked steps: the keys typed, nothing asserted.
std::vector<Step> Keys(const std::string& keys) {
    std::vector<Step> steps;
    std::istringstream in(keys);
    for (std::string key; in >> key;) steps.push_back({key});
    return steps;
}

std::vector<Step> Script(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Plays the script; returns every screen shown, the first included.
std::string Play(const std::string& lang, const std::vector<Step>& script) {
    play::PlaySession session = test::MakeSession(8, lang);
    PlayTextDriver driver(session);
    std::string all = driver.Start();
    for (size_t i = 0; i < script.size(); ++i) {
        const Step& step = script[i];
        const std::string screen = driver.Line(step.input).text;
        SCOPED_TRACE("step " + std::to_string(i) + ": " + step.input);
        for (const std::string& text : step.shows) EXPECT_THAT(screen, HasSubstr(text));
        for (const std::string& text : step.hides) EXPECT_THAT(screen, Not(HasSubstr(text)));
        all += screen;
    }
    return all;
}

// The run of seed 8 as a priest on hard, the same in both languages: a treasure, a poisoning worm, a
// potion, shops, events, a lion fought with the potion spent mid-fight, the informant, then leaving.
const char* const TO_THE_WORM = "t1 d1";
const char* const TO_THE_SHOP = "t1 t1 d1 t1 d1 t1 d1 e1";
const char* const TO_THE_LION = "l d1 e1 d1 l d1 e1 d1 e1 d1 t1 re1 d1 e1 t1 d1 a a a";
const char* const TO_THE_INFORMANT = "a a a a t1 t1 d1 e1 d1 t1 d1 l d1 t1 d1 t1 rs1 d1 t1 d1 e1 d1 l d2";

std::vector<Step> BadInputs(const std::string& noAction, const std::string& json, const std::string& setNeeds,
                            const std::string& range11, const std::string& rangeMinus3, const std::string& newNeeds,
                            const std::string& job, const std::string& level, const std::string& tooMany) {
    return {{"1", {noAction}},
            {"1.5", {noAction}},
            {"2x", {noAction}},
            {"1 2", {noAction}},
            {"99999999999999999999", {noAction}},
            {"{\"cmd\":", {json}, {"parse_error", "syntax error"}},
            {"set", {setNeeds}},
            {"set volumeBGM 11", {range11}},
            {"set volumeBGM -3", {rangeMinus3}},
            {"options", {"volumeBGM = 5"}},
            {"new", {newNeeds}},
            {"new knight hard", {job}},
            {"new rogue maniac 11", {level}},
            {"d1 d2", {tooMany}}};
}

TEST(PlayTextDriverTest, AScriptedRunInEnglish) {
    const auto script = Script({
        {{"load", {"There is no saved run to load."}}, {"continue", {"There is no continue file"}}},
        {{"new priest hard",
          {"== Walking", "Priest Hard | HP 20/20", "room 0/25", "Ahead 1: ", "Ahead 2: ", "Ahead 3: ",
           "Priest's Scripture — Raises curse resistance.", "Resistances: Fire －  Ice －  Thunder －  Curse ○",
           "  d1  Left door: ", "  d2  Right door: "}}},
        BadInputs("There is no action", "not a valid JSON request", "set needs an option and a value",
                  "volumeBGM must be a whole number from 0 to 10, not 11.", "not -3.", "new needs a job and a difficulty",
                  "Unknown job: knight", "from 1 to 10, not 11", "Too many words: d1 d2"),
        // An object's description, where it is offered.
        {{"d1", {"  t2  Take Potion — Restores 20 HP."}}},
        Keys(TO_THE_WORM),
        // The enemy's panel: its resistances and what its next attack would cost, not its base.
        {{"a", {"Enemy: Worm | HP 8/13", "Its next attack: Poison Bite; you would take 2 damage", "Resistances: Fire ×"}}},
        // The blow, the counter-blow and the poison, each on its own line, in order.
        {{"a",
          {"* Worm took 5 damage (HP 3).\n"
           "* You gained Poison for 3 turns: At the end of your turn, you take 10 percent of your maximum HP damage.\n"
           "* You took 2 damage (HP 15).\n"
           "* You took 2 damage from poison (HP 13).\n",
           "Effects: Poison (2)"}}},
        // A growth reward shows what it changes.
        {{"a", {"* Worm is defeated.", "  t1  Take Status UP — max HP +10, ATK 0, DEF 0, 0 G", "  t2  Take Status UP — max HP 0, ATK +1"}}},
        {{"t1", {"* You: max HP 20 -> 30 (HP 23)."}, {"took"}}},
        Keys(TO_THE_SHOP),
        // Goods keep their keys: the second and third are not for sale, the fourth is still b4.
        {{"d1", {"== Shop", "  b1  Buy ", "  b4  Buy ", "  v  Sell", "  l  Leave the shop"}, {"  b2  ", "  b3  "}}},
        Keys(TO_THE_LION),
        {{"a", {"  a  Attack", "  s1  Skill: Lightning", "  i1  Item: Potion — Restores 20 HP."}}},
        // The potion's slot empties; no other key changes.
        {{"i1", {"* You recovered 17 HP by an item (HP 41).\n* You used Potion.", "  a  Attack", "  s1  Skill: Lightning"},
          {"  i1  ", "You lost"}}},
        Keys(TO_THE_INFORMANT),
        {{"e1", {"* The boss of this level: Giant Skeleton (HP 80, ATK 11, DEF 2). Attacks: Bone Strike"}}},
        {{"state", {"The boss of this level: Giant Skeleton"}}},
        Keys("d1 e1"),
        // Leaving for the title is asked first.
        {{"q", {"Leave this run for the title?"}, {"== Title"}}},
        {{"n", {"Nothing was done."}}},
        {{"state", {"== Reward"}}},
        {{"q", {"Leave this run for the title?"}}},
        {{"y", {"== Title", "  load  Load", "  history  History", "  new  New game", "  continue  Continue", "  options  Options"}}},
        // A new game would delete the saved run: asked first too.
        {{"new rogue hard", {"A saved run exists"}, {"== Walking"}}},
        {{"x", {"Nothing was done."}}},
        {{"history", {"Totals: "}}},
    });
    Play("en", script);
}

TEST(PlayTextDriverTest, AScriptedRunInJapaneseShowsNoEnglishWordButTheDatasNames) {
    const auto script = Script({
        {{"load", {"つづきから再開できる冒険がありません"}}, {"continue", {"コンティニューできる記録がありません"}}},
        {{"new priest hard",
          {"== 探索", "神官 Hard｜HP20/20", "0/25部屋", "1つ先：", "2つ先：", "3つ先：", "耐性：炎 －  氷 －  雷 －  呪 ○",
           "  d1  左の扉："}}},
        BadInputs("今は行動", "正しいJSONの要求ではありません", "setには項目と値が必要です", "volumeBGMは0から10の整数です（11は不可）",
                  "（-3は不可）", "newには職業と難易度が必要です", "不明な職業：knight", "（11は不可）", "語が多すぎます：d1 d2"),
        {{"d1", {"  t2  ポーションを受け取る — HPを20回復する。"}}},
        Keys(TO_THE_WORM),
        {{"a", {"敵：ワーム｜HP8/13", "次の攻撃：毒攻撃（あなたが受けるダメージ2）", "耐性：炎 ×"}}},
        {{"a",
          {"* ワームは5のダメージを受けた（HP3）\n"
           "* あなたに毒（3ターン）：ターンの終了時、最大HPの10パーセント分ダメージを受ける\n"
           "* あなたは2のダメージを受けた（HP15）\n"
           "* あなたは毒により2のダメージを受けた（HP13）\n",
           "効果：毒（2）"}}},
        {{"a", {"* ワームを倒した", "最大HP+10 攻撃0 防御0 0G"}}},
        {{"t1", {"* あなたの最大HPが20から30になった（HP23）"}}},
        Keys(TO_THE_SHOP),
        {{"d1", {"== 店", "  b4  "}, {"  b2  ", "  b3  "}}},
        Keys(TO_THE_LION),
        {{"a", {"  i1  アイテム：ポーション — HPを20回復する。"}}},
        {{"i1", {"* あなたはアイテムでHPが17回復した（HP41）\n* ポーションを使った", "  a  攻撃する", "  s1  スキル：雷撃"}, {"  i1  "}}},
        Keys(TO_THE_INFORMANT),
        {{"e1", {"* この階層のボス：ジャイアントスケルトン（HP80 攻撃11 防御2）"}}},
        Keys("d1 e1"),
        {{"q", {"タイトルへ戻りますか？"}}},
        {{"n", {"何もしなかった"}}},
        {{"q", {"タイトルへ戻りますか？"}}},
        {{"y", {"== タイトル", "  load  つづきから", "  new  はじめから", "  continue  コンティニュー", "  options  設定"}}},
        {{"history", {"通算："}}},
    });
    const std::string all = Play("jp", script);
    // Every word in Latin letters is a key or command to type, an option's name to type, or a name the
    // data gives only in English (the difficulty texts, "HP").
    const std::set<std::string> allowed = {"HP",      "Hard",     "Normal",  "Maniac",  "JSON",    "new",  "load",
                                           "continue", "history", "options", "set",     "state",   "help", "quit",
                                           "warrior", "rogue",    "priest",  "tourist", "normal",  "hard", "maniac",
                                           "volumeBGM", "knight", "re",      "rs",      "ri",      "en",   "jp",
                                           "enableTips", "enableCameraMove", "enableShortPush", "enableSimpleRegistUI",
                                           "enableBattleAnimeAccel", "volumeSE", "enableAlertOnSkip", "language"};
    std::set<std::string> english;
    std::string word;
    for (const char c : all + " ") {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c;
            continue;
        }
        if (word.size() >= 2 && !allowed.contains(word)) english.insert(word);
        word.clear();
    }
    EXPECT_THAT(english, ::testing::IsEmpty());
}

TEST(TextViewTest, KeysStayWithTheirThingAndRichTextTagsAreLeftOut) {
    struct Case {
        const char* id;
        const char* key;
    };
    for (const Case& c : {Case{"door:left", "d1"}, Case{"door:right", "d2"}, Case{"skill:3", "s4"}, Case{"item:1", "i2"},
                          Case{"take:2", "t3"}, Case{"buy:5", "b6"}, Case{"replace:skill:0", "rs1"}, Case{"sell:item:1", "vi2"},
                          Case{"heal:skill:2", "h3"}, Case{"choice:0", "e1"}, Case{"menu:title", "q"}, Case{"fight", "a"}})
        EXPECT_EQ(TextView::KeyOf(c.id), c.key) << c.id;
    EXPECT_EQ(TextView::StripTags("<color=#bf0000>Fire</color> and <size=18>コンティニュー</size><b>!</b>"), "Fire and コンティニュー!");
    EXPECT_EQ(TextView::StripTags("HP < 10 and 3 > 2, <3"), "HP < 10 and 3 > 2, <3");
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// A run played to its end over a data folder: the history command lists it and the lifetime totals,
// from the title and from within the next run.
TEST(PlayTextDriverTest, TheHistoryCommandListsTheRecordedRunsAndTheTotals) {
    const auto folder = std::filesystem::temp_directory_path() / ("quendrabask-text-history-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        play::PlaySession session(test::ShippedPlayData(), play::PlayOptions{3, "en", folder});
        auto answer = session.Handle({{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "hard"}});
        for (int step = 0; step < 400 && answer["state"]["scene"] == "main scene"; ++step) {
            const auto ids = test::Ids(answer);
            std::string pick = ids.front();
            for (const char* wanted : {"fight", "take:0", "door:left", "choice:0", "leave", "gameover:title"})
                if (test::Has(ids, wanted)) {
                    pick = wanted;
                    break;
                }
            answer = session.Handle({{"cmd", "act"}, {"action", pick}});
        }
        ASSERT_EQ(answer["state"]["scene"], "title");
        PlayTextDriver driver(session);
        driver.Start();
        const std::string atTitle = driver.Line("history").text;
        EXPECT_THAT(atTitle, HasSubstr("== History"));
        EXPECT_THAT(atTitle, HasSubstr("1. Thief | Hard | fell At "));
        EXPECT_THAT(atTitle, HasSubstr("Totals: runs recorded 1, won 0, enemies defeated "));
        driver.Line("q");
        driver.Line("new warrior normal");
        driver.Line("y");
        EXPECT_THAT(driver.Line("history").text, HasSubstr("1. Thief | Hard | fell"));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qb
