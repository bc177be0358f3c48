/*
 * Drives the game as an outside program would: a session is built from a seed, JSON requests go in
 * through Handle or as raw text through HandleLine, and the JSON answers are checked for state,
 * legal actions and log. Session.Digest() stands for the whole condition of a game, so "nothing
 * changed" and "the same game" become comparisons of strings. The record tests build on this: they
 * write a played session out line by line, read it back and replay it until a digest or an
 * acceptance differs. Action ids are taken from the latest answer, since an id is legal only while
 * it is listed there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "persistence/LocalGameServicesClient.h"
#include "persistence/ManiacProgress.h"
#include "persistence/SaveLoadManager.h"
#include "play/PlayRequest.h"
#include "play/RunRecord.h"
#include "player/Skill.h"
#include "rules/CatalogueFixtures.h"
#include "rules/DataFileError.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using play::PlaySession;
using test::Has;
using test::Ids;
using test::MakeSession;

// A brace list of pairs that each begin with a string becomes a JSON object in nlohmann::json. No
// maniacLevel is sent, because a hard run refuses one.
nlohmann::json NewHard() { return {{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "hard"}}; }
nlohmann::json Act(const std::string& id) { return {{"cmd", "act"}, {"action", id}}; }

// The program that draws its first screen first: a session boots without reading a catalogue, and the
// check made afterwards gives the message a check at once gives (file, record, field).
TEST(PlaySessionTest, CataloguesCheckedAfterTheSessionBootsGiveTheSameMessage) {
    // Everything but the first item's price is as shipped, so that record is the one the message
    // has to name.
    testing::CatalogueFolder folder;
    folder.AddShippedOtherFiles();
    folder.Patch("ItemData", testing::Replace("/ItemParameterList/0/Price", "-1"));
    std::string atOnce;
    // If nothing is thrown, atOnce stays empty and the assertions below fail, so the try block
    // needs no failure of its own.
    try {
        const play::PlayData data(folder.Path());
    } catch (const DataFileError& e) {
        atOnce = e.what();
    }
    ASSERT_THAT(atOnce, HasSubstr("ItemData.json: ItemParameterList[0]"));
    ASSERT_THAT(atOnce, HasSubstr(".Price: -1"));

    // Building the data this way must not throw although the file is broken; the error is due at
    // CheckCatalogues.
    const play::PlayData later(folder.Path(), play::PlayData::Check::later);
    PlaySession session(later, play::PlayOptions{1, "en", std::nullopt});
    EXPECT_EQ(session.Game().CurrentScene(), test::MakeSession(1).Game().CurrentScene());
    // ThrowsMessage given a plain string compares the whole message, not a part of it.
    EXPECT_THAT([&] { later.CheckCatalogues(); }, ::testing::ThrowsMessage<DataFileError>(atOnce));
    // Asked again (nothing was kept of the broken file), the same.
    EXPECT_THAT([&] { later.CheckCatalogues(); }, ::testing::ThrowsMessage<DataFileError>(atOnce));
}

TEST(PlaySessionTest, ABadRequestIsRefusedAndTheSessionGoesOn) {
    PlaySession session = MakeSession(7);
    ASSERT_TRUE(session.Handle(NewHard())["ok"].get<bool>());
    // Taken with a run under way, so that a refused request that touched the run would show in the
    // digest.
    const std::string before = session.Digest();
    struct Case {
        std::string line;
        std::string error;
    };
    // The cases go from text that does not parse, through objects with missing, mistyped or extra
    // members, to well-formed requests whose values or timing are wrong. Level 11 is the first
    // value above the allowed 1 to 10.
    for (const Case& c : {Case{"not json", "not a JSON request"},
                          Case{"[1,2]", "must be a JSON object"},
                          Case{R"({"cmd":"fly"})", "unknown cmd: fly"},
                          Case{R"({"action":"fight"})", "needs \"cmd\""},
                          Case{R"({"cmd":"act"})", "needs \"action\""},
                          Case{R"({"cmd":"act","action":7})", "must be a text"},
                          Case{R"({"cmd":"state","extra":1})", "takes no member \"extra\""},
                          Case{R"({"cmd":"new","job":"knight","difficulty":"hard"})", "unknown job: knight"},
                          Case{R"({"cmd":"new","job":"rogue","difficulty":"maniac","maniacLevel":11})", "1 to 10"},
                          Case{R"({"cmd":"new","job":"rogue","difficulty":"hard","maniacLevel":2})", "only for the maniac"},
                          Case{R"({"cmd":"set","key":"noSuchOption","value":1})", "unknown option"},
                          Case{R"({"cmd":"set","key":"enableTips","value":"yes"})", "whole number"},
                          Case{R"({"cmd":"load"})", "no automatic save"},
                          Case{R"({"cmd":"continue"})", "no continue file"}}) {
        SCOPED_TRACE(c.line);
        // The parse throws on malformed text, so each case also proves that a refusal is itself
        // valid JSON.
        const auto answer = nlohmann::json::parse(session.HandleLine(c.line));
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr(c.error));
    }
    // Even the refused load and continue leave the run where it was.
    const auto state = session.Handle({{"cmd", "state"}});
    ASSERT_TRUE(state["ok"].get<bool>());
    EXPECT_EQ(state["state"]["scene"], "main scene");
    // The state request above lies between the two digests as well, so asking for the state must
    // not change the game either.
    EXPECT_EQ(session.Digest(), before);
}

// Both were found by fuzzing: the error quoted bytes that are not UTF-8, and a number beyond any value
// is not a syntax error to the parser.
TEST(PlaySessionTest, ALineThatIsNotUtf8OrHoldsAHugeNumberGetsAnErrorAnswer) {
    PlaySession session = MakeSession(1);
    // The bad bytes stand once in a member's name and once in a value. 0xd8 opens a two-byte
    // sequence but an "o" follows it, and 0xff and 0xfe never occur in UTF-8. The number is far
    // beyond the largest double, about 1.8e308.
    for (const std::string& line : {std::string("{\"cmd\":\"act\",\"acti\xd8on\":\"take:0\"}"), std::string("2e1111111111111111111111"),
                                   std::string("{\"cmd\":\"act\",\"action\":\"\xff\xfe\"}")}) {
        // nlohmann's parser rejects text that is not UTF-8, so an answer that quoted the raw bytes
        // would fail here.
        const auto answer = nlohmann::json::parse(session.HandleLine(line));
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_FALSE(answer["error"].get<std::string>().empty());
    }
    EXPECT_TRUE(nlohmann::json::parse(session.HandleLine(R"({"cmd":"state"})"))["ok"].get<bool>());
}

TEST(PlaySessionTest, AnActionThatIsNotInTheListIsRefusedAndChangesNothing) {
    PlaySession session = MakeSession(3);
    const auto answer = session.Handle(NewHard());
    ASSERT_TRUE(answer["ok"].get<bool>());
    const auto ids = Ids(answer);
    // The walk at the end of the test needs this door to be legal.
    ASSERT_TRUE(Has(ids, "door:left"));
    EXPECT_FALSE(Has(ids, "fight"));
    const std::string before = session.Digest();
    // Some of these ids are legal in other phases, such as a battle or an open question;
    // "door:middle" and the empty id have the right type but name nothing on offer.
    for (const std::string id : {"fight", "skill:0", "take:0", "buy:1", "choice:0", "confirm", "door:middle", ""}) {
        SCOPED_TRACE(id);
        const auto refused = session.Handle(Act(id));
        EXPECT_FALSE(refused["ok"].get<bool>());
        EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("not a legal action now"));
    }
    EXPECT_EQ(session.Digest(), before);
    EXPECT_TRUE(session.Handle(Act("door:left"))["ok"].get<bool>());
    // Shows that the digest does react to a legal action, which gives the equality above its
    // meaning.
    EXPECT_NE(session.Digest(), before);
}

TEST(PlaySessionTest, EverySuccessfulAnswerCarriesTheStateTheActionsAndTheLog) {
    PlaySession session = MakeSession(11);
    // Maniac is the difficulty that takes a level, so this run can check that all three settings
    // come back in the state.
    const auto answer = session.Handle({{"cmd", "new"}, {"job", "priest"}, {"difficulty", "maniac"}, {"maniacLevel", 3}});
    ASSERT_TRUE(answer["ok"].get<bool>());
    const auto& state = answer["state"];
    EXPECT_EQ(state["scene"], "main scene");
    EXPECT_EQ(state["phase"], "move");
    EXPECT_EQ(state["player"]["job"], "priest");
    EXPECT_EQ(state["player"]["difficulty"], "maniac");
    EXPECT_EQ(state["player"]["maniacLevel"], 3);
    EXPECT_EQ(state["player"]["hp"], state["player"]["hpMax"]);
    // The list has one entry for each slot, filled or not, so an index into it is a slot number.
    EXPECT_EQ(state["player"]["items"].size(), static_cast<size_t>(Defs::PLAYER_ITEM_MAX));
    EXPECT_EQ(state["player"]["skills"].size(), static_cast<size_t>(Defs::PLAYER_SKILL_MAX));
    EXPECT_EQ(state["dungeon"]["level"], 0);
    EXPECT_EQ(state["dungeon"]["position"], 0);
    // Asserted rather than expected, because the next line indexes the first row.
    ASSERT_EQ(state["dungeon"]["rows"].size(), 3u);
    EXPECT_EQ(state["dungeon"]["rows"][0].size(), 2u);
    // Outside a battle the member is present and null. The const operator[] used here requires the
    // key to exist.
    EXPECT_TRUE(state["battle"].is_null());
    EXPECT_FALSE(state["won"].get<bool>());
    for (const auto& action : answer["actions"]) EXPECT_FALSE(action["label"].get<std::string>().empty());
    EXPECT_TRUE(answer["log"].is_array());
}

// Walks doors and presses the first action until a battle starts; the battle shows its enemy and
// previews, and the fight's log tells the damage dealt.
TEST(PlaySessionTest, ABattleShowsItsEnemyAndPreviewsAndTheLogTellsTheDamage) {
    PlaySession session = MakeSession(5);
    auto answer = session.Handle(NewHard());
    // The bound ends the test if no battle comes; the assertion after the loop then fails.
    for (int step = 0; step < 50 && answer["state"]["phase"] != "battle"; ++step) {
        const auto ids = Ids(answer);
        answer = session.Handle(Act(Has(ids, "door:left") ? "door:left" : ids.front()));
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    ASSERT_EQ(answer["state"]["phase"], "battle");
    const auto& battle = answer["state"]["battle"];
    EXPECT_GT(battle["enemy"]["hp"].get<int>(), 0);
    EXPECT_TRUE(battle["previews"].contains("fight"));
    EXPECT_TRUE(battle["enemy"]["nextAttack"].contains("damageBase"));
    // The numbers are copied out now because battle refers into answer, and the next request
    // replaces answer.
    const int enemyHp = battle["enemy"]["hp"].get<int>();
    const int preview = battle["previews"]["fight"]["damage"].get<int>();
    // The previewed damage is compared only when the blow is also predicted to succeed.
    const bool hits = battle["previews"]["fight"]["condition"] == "succeeded";
    answer = session.Handle(Act("fight"));
    ASSERT_TRUE(answer["ok"].get<bool>());
    // The damage may be spread over several log entries, so the entries against the enemy are
    // added up.
    int dealt = 0;
    for (const auto& entry : answer["log"])
        if (entry["kind"] == "damage" && entry["who"] == "enemy") dealt += entry["amount"].get<int>();
    if (hits && preview > 0) {
        // The log counts no more than the HP the enemy had left: a preview of 7 against an enemy
        // with 5 HP must log 5.
        EXPECT_EQ(dealt, std::min(preview, enemyHp)) << answer["log"].dump();
    }
}

// The same requests on the same seed give the same game; another seed gives another.
TEST(PlaySessionTest, ASeededSessionIsReproducibleBitForBit) {
    const auto play = [](uint64_t seed) {
        PlaySession session = MakeSession(seed);
        // The choosing hand has its own fixed seed, so two plays differ only through the session's
        // seed. The standard fixes the output of mt19937, and the plain remainder below keeps the
        // picks the same on every library.
        std::mt19937 hand(99);
        std::vector<std::string> digests;
        auto answer = session.Handle(NewHard());
        for (int step = 0; step < 120 && answer["ok"].get<bool>(); ++step) {
            // Menu and game-over actions would leave the run or start another, so they are not
            // picked. When nothing else is left, the play ends.
            std::vector<std::string> ids;
            for (const auto& id : Ids(answer))
                if (!id.starts_with("menu:") && !id.starts_with("gameover:")) ids.push_back(id);
            if (ids.empty()) break;
            answer = session.Handle(Act(ids[hand() % ids.size()]));
            // A digest is kept after every step, so a difference that later evens out is still
            // caught.
            digests.push_back(session.Digest());
        }
        return digests;
    };
    const auto first = play(42);
    // Two empty lists would be equal too, so the play must have got somewhere before the
    // comparison counts.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(play(42), first);
    EXPECT_NE(play(43), first);
}

TEST(PlaySessionTest, TheLanguageSettingChangesTheTextsAtTheNextAnswer) {
    PlaySession session = MakeSession(2, "en");
    const auto en = session.Handle(NewHard());
    const auto jp = session.Handle({{"cmd", "set"}, {"key", "language"}, {"value", "jp"}});
    ASSERT_TRUE(jp["ok"].get<bool>());
    EXPECT_EQ(jp["state"]["language"], "jp");
    // The rogue's relic has another name now, but nothing was gained or lost.
    EXPECT_TRUE(jp["log"].empty()) << jp["log"].dump();
    // The first action is the left door in both answers; only its label follows the language.
    EXPECT_NE(en["actions"][0]["label"], jp["actions"][0]["label"]);
    EXPECT_THAT(jp["actions"][0]["label"].get<std::string>(), HasSubstr("左の扉"));
    EXPECT_EQ(en["state"]["dungeon"]["position"], jp["state"]["dungeon"]["position"]);
}

TEST(PlaySessionTest, TheMenuAsksBeforeGivingUpAndCancelKeepsTheRun) {
    PlaySession session = MakeSession(8);
    auto answer = session.Handle(NewHard());
    answer = session.Handle(Act("door:left"));
    ASSERT_TRUE(Has(Ids(answer), "menu:giveup"));
    answer = session.Handle(Act("menu:giveup"));
    ASSERT_TRUE(answer["ok"].get<bool>());
    // While the question is open, these two are the only legal actions, in this order.
    EXPECT_EQ(Ids(answer), (std::vector<std::string>{"confirm", "cancel"}));
    EXPECT_THAT(answer["state"]["confirm"]["text"].get<std::string>(), HasSubstr("from the beginning"));
    // Copied as an int, since answer is replaced by the cancel below.
    const int position = answer["state"]["dungeon"]["position"].get<int>();
    answer = session.Handle(Act("cancel"));
    EXPECT_EQ(answer["state"]["dungeon"]["position"], position);
    answer = session.Handle(Act("menu:giveup"));
    answer = session.Handle(Act("confirm"));
    ASSERT_TRUE(answer["ok"].get<bool>());
    // A fresh run with the same settings, and no automatic save to go back to.
    EXPECT_EQ(answer["state"]["scene"], "main scene");
    EXPECT_EQ(answer["state"]["dungeon"]["position"], 0);
    EXPECT_EQ(answer["state"]["player"]["job"], "rogue");
    // The save manager is asked directly, so the check does not depend on what the title or an
    // answer shows.
    EXPECT_FALSE(session.Game().Persistent().GetSaveLoadManager().HasSaveData(ISaveLoadComponent::SaveDataType::autoSave));
}

TEST(PlaySessionTest, BackToTheTitleKeepsTheAutomaticSaveAndLoadResumesTheRun) {
    PlaySession session = MakeSession(21);
    auto answer = session.Handle(NewHard());
    // Walk until a room boundary has been saved with the adventurer past the first room.
    for (int step = 0; step < 60; ++step) {
        // At position 2 or further, a resumed run cannot be mistaken for a fresh one, which starts
        // at 0.
        if (answer["state"]["phase"] == "move" && answer["state"]["dungeon"]["position"].get<int>() >= 2) break;
        std::vector<std::string> ids;
        for (const auto& id : Ids(answer))
            if (!id.starts_with("menu:")) ids.push_back(id);
        ASSERT_FALSE(ids.empty());
        std::string pick = ids.front();
        // The first id on offer wins, so the order matters: a fight is fought and a room is
        // finished before the next door is taken. If none is offered, the first listed action is
        // used.
        for (const std::string preferred : {"fight", "skip", "leave", "cancel", "choice:0", "door:left"})
            if (Has(ids, preferred)) {
                pick = preferred;
                break;
            }
        answer = session.Handle(Act(pick));
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
        ASSERT_FALSE(answer["state"]["gameOver"].is_object()) << "this seed must not die so early";
    }
    // The loop may also end by running out of steps, so the phase is checked again.
    ASSERT_EQ(answer["state"]["phase"], "move");
    // These are copies, not references, so they outlast the answers that follow and can be
    // compared with the loaded run.
    const auto player = answer["state"]["player"];
    const auto dungeon = answer["state"]["dungeon"];
    answer = session.Handle(Act("menu:title"));
    ASSERT_EQ(answer["state"]["scene"], "title");
    EXPECT_TRUE(Has(Ids(answer), "title:load"));
    answer = session.Handle({{"cmd", "load"}});
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["state"]["scene"], "main scene");
    EXPECT_EQ(answer["state"]["player"], player);
    EXPECT_EQ(answer["state"]["dungeon"], dungeon);
}

TEST(RunRecordTest, AReplayMatchesEveryDigestAndFindsTheFirstDivergence) {
    const auto data = [] {
        std::ostringstream out;
        PlaySession session = MakeSession(17);
        // The header carries the seed and the language, and each line after it is one request with
        // its outcome.
        out << play::RunRecord::HeaderLine(session.Seed(), "en") << '\n';
        // The tests below rely on these places: index 0 is the new run, index 1 a legal door and
        // index 2 a request that is refused.
        std::vector<nlohmann::json> requests{NewHard(), Act("door:right"), Act("nonsense"), {{"cmd", "state"}}};
        std::mt19937 hand(4);
        for (int i = 0; i < 40; ++i) requests.push_back(nlohmann::json());  // filled as the game goes
        nlohmann::json last;
        // Taken by reference so that a null placeholder can be filled in here. The list does not
        // grow during the loop, so the reference stays valid.
        for (auto& request : requests) {
            if (request.is_null()) {
                std::vector<std::string> ids;
                for (const auto& id : Ids(last))
                    if (!id.starts_with("menu:") && !id.starts_with("gameover:")) ids.push_back(id);
                if (ids.empty()) break;
                request = Act(ids[hand() % ids.size()]);
            }
            const auto answer = session.Handle(request);
            const bool ok = answer["ok"].get<bool>();
            // A refused answer does not replace last, so the next pick comes from the actions of
            // the last accepted one.
            if (ok) last = answer;
            // Refused requests are recorded too, with ok false and no digest, so a replay also
            // checks that they are refused again.
            out << play::RunRecord::StepLine({request, ok, ok ? session.Digest() : std::string()}) << '\n';
        }
        return out.str();
    }();
    std::istringstream in(data);
    const play::RunRecord record = play::RunRecord::Read(in);
    ASSERT_GT(record.steps.size(), 10u);
    EXPECT_FALSE(record.steps[2].ok);
    // An empty result means that every step matched.
    EXPECT_FALSE(record.Replay(test::ShippedPlayData()).has_value());

    // A digest that does not match, and a request the replay refuses where the record accepted it.
    play::RunRecord changed = record;
    changed.steps[5].digest = "0000000000000000";
    auto divergence = changed.Replay(test::ShippedPlayData());
    ASSERT_TRUE(divergence.has_value());
    // Steps are counted from one: the change at index 5 is reported as step 6.
    EXPECT_EQ(divergence->step, 6u);
    // The replay reports the digest it reached itself, which is the one in the unchanged record.
    EXPECT_EQ(divergence->actual.digest, record.steps[5].digest);

    changed = record;
    // Index 1 was accepted in the record; with this id the replay refuses it, so the divergence is
    // step 2 with ok false.
    changed.steps[1].request = Act("door:middle");
    divergence = changed.Replay(test::ShippedPlayData());
    ASSERT_TRUE(divergence.has_value());
    EXPECT_EQ(divergence->step, 2u);
    EXPECT_FALSE(divergence->actual.ok);

    // Another seed diverges at once, at the new run.
    changed = record;
    changed.seed += 1;
    divergence = changed.Replay(test::ShippedPlayData());
    ASSERT_TRUE(divergence.has_value());
    EXPECT_EQ(divergence->step, 1u);
}

TEST(RunRecordTest, ABrokenRecordIsReportedWithItsLine) {
    // In order: no header at all, a header without its marking member, a step holding nothing but
    // a request, and a step that is not JSON.
    for (const std::string& text : {std::string(""), std::string("{\"seed\":1}\n"),
                                    std::string("{\"quendrabaskRecord\":1,\"seed\":1}\n{\"request\":{}}\n"),
                                    std::string("{\"quendrabaskRecord\":1,\"seed\":1}\nnot json\n")}) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        EXPECT_THROW(play::RunRecord::Read(in), play::PlayError);
    }
}

TEST(PlaySessionTest, EveryObjectCarriesTheTextOfItsDescriptionBalloon) {
    PlaySession session = MakeSession(3);
    session.NewRun(Defs::JOB_TYPE::priest, Defs::DIFFICULTY_TYPE::hard, 0);
    MainSceneManagers& managers = session.Game().Main()->managers;
    const SkillParameter& record = session.Data().Catalogues().GetSkillData().At(0);
    auto skill = std::make_shared<Skill>(record, managers.GetManiacManager());
    // One use is spent before the text is read, so a skill with 3 uses must show "2 / 3" and not
    // the full count.
    skill->CountTimesOfUse();
    managers.GetPlayerObjManager().Add(skill);

    // Read after the skill is added; it takes the first slot, so the second one is still empty for
    // the last check.
    const nlohmann::json player = session.State()["player"];
    const std::string skillText = player["skills"][0]["instruction"].get<std::string>();
    EXPECT_THAT(skillText, HasSubstr(record.NameEN));
    EXPECT_THAT(skillText, HasSubstr("Times of use: " + std::to_string(record.TimesOfUse - 1) + " / " +
                                     std::to_string(record.TimesOfUse)));
    // The priest's own relic, unspent; an empty slot has no balloon at all.
    EXPECT_THAT(player["relics"][0]["instruction"].get<std::string>(), HasSubstr("\n"));
    EXPECT_THAT(player["relics"][0]["instruction"].get<std::string>(), ::testing::Not(HasSubstr("Already used")));
    EXPECT_FALSE(player["skills"][1].contains("instruction"));
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// A player's game (a session with a data folder) reports its achievements to the local game services,
// which keep them in that folder for the achievements screen and the next start; a session in memory
// keeps none.
TEST(PlaySessionTest, AGameWithADataFolderKeepsItsAchievementsInTheLocalGameServices) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("qb-play-achievements-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would bring its own achievements and
    // spoil the count below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The inner block ends this session before the file is looked for and before a second
        // session opens the folder.
        play::PlaySession session(test::ShippedPlayData(), play::PlayOptions{5, "en", dir});
        ASSERT_NE(session.GameServices(), nullptr);
        // One step of progress is enough to unlock this achievement.
        session.Game().Persistent().GetTrophyManager().ProceedAchievement(IAchievementComponent::Achievements::FirstClear, 1);
        const auto list = session.GameServices()->List();
        EXPECT_TRUE(std::ranges::any_of(list, [](const auto& e) { return e.unlocked; }));
    }
    EXPECT_TRUE(std::filesystem::exists(dir / LocalGameServicesClient::FILE_PATH));
    {
        // A new session on another seed, in which nothing is achieved, so the single unlocked
        // entry can only come from the folder.
        play::PlaySession again(test::ShippedPlayData(), play::PlayOptions{6, "en", dir});
        const auto list = again.GameServices()->List();
        EXPECT_EQ(std::ranges::count_if(list, [](const auto& e) { return e.unlocked; }), 1);
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(test::MakeSession(7).GameServices(), nullptr);
}

}  // namespace
}  // namespace qb
