/*
 * Runs one dungeon event from the command line for a freshly started adventurer and prints what it
 * leads to. RegisterEvent has the parser fill an EventCommandOptions, and its callback passes that
 * to RunEvent, which builds the game's managers around an EventManager and gives it small local
 * implementations of the surrounding interfaces that print or do nothing. The event is drawn at
 * random or built by name, then RunAction feeds it button pushes and skill choices. Output comes
 * from two places: the printing structs report hand-overs as they happen, and RunEvent's loop
 * shows the window and the adventurer after an action.
 */
#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/ITurnNumberSource.h"
#include "economy/RandomFunc.h"
#include "economy/RewardFunc.h"
#include "events/EnemyManagerEnemies.h"
#include "events/EventBossDefeated.h"
#include "events/EventChallengeMimic.h"
#include "events/EventCursedSkull.h"
#include "events/EventDisenchant.h"
#include "events/EventElemental.h"
#include "events/EventForesee.h"
#include "events/EventFountain.h"
#include "events/EventGuardian.h"
#include "events/EventGuardianWin.h"
#include "events/EventHeal.h"
#include "events/EventInspiration.h"
#include "events/EventLastBossDefeatedHard.h"
#include "events/EventLastBossSecondForm.h"
#include "events/EventManager.h"
#include "events/EventMoneyGet.h"
#include "events/EventRustyTreasure.h"
#include "events/EventStoneFallTrap.h"
#include "events/EventTreasurePoison.h"
#include "events/EventUnbush.h"
#include "events/HeadlessEventWindow.h"
#include "economy/ChoiceButtonGroups.h"
#include "economy/ISlotButtonGate.h"
#include "events/HeadlessSkillHealSelection.h"
#include "events/RandomFuncPrizes.h"
#include "flow/IAchievementComponent.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/RandomSource.h"
#include "persistence/IRunSetupStatisticsSink.h"
#include "persistence/IRunStatisticsSink.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "play/PlayData.h"
#include "rules/CatalogueStore.h"
#include "rules/DataFolder.h"
#include "text/FixedLanguageSource.h"
#include "text/TextStore.h"

namespace qb::cli {

namespace {

// The initial values are what applies when an option is left out. The parser writes straight into
// these fields, so the object has to outlive RegisterEvent.
struct EventCommandOptions {
    std::string event = "random";
    int32_t rank = 1;
    std::string job = "warrior";
    std::string difficulty = "normal";
    // 0 lies outside the range the option accepts, so it reaches the preferences only when no
    // level was given.
    int32_t maniacLevel = 0;
    // Empty means not given, and RunEvent then keeps what StartNewRun produced. An explicit 0 is
    // thereby told apart from a missing option.
    std::optional<int32_t> hpMax, hp, atk, def, gold;
    int32_t level = 0, position = 1, bossID = 0;
    std::vector<int32_t> skills;
    std::vector<std::string> actions;
    bool interactive = false;
};

// A run's statistics are not kept here.
struct NoStatistics final : IRunStatisticsSink, IRunSetupStatisticsSink {
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
    void ClearAllData() override {}
    void SetDifficulty(Defs::DIFFICULTY_TYPE, int32_t) override {}
    void SetJob(Defs::JOB_TYPE) override {}
};

// Satisfies PlayerObjManager's constructor; progress reported to it is dropped.
struct NoAchievements final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

// The enemies' context wants a turn number, but this command runs no battle, so the answer stays
// 0.
struct NoTurn final : ITurnNumberSource {
    int32_t GetTurnNum() const override { return 0; }
};

// Answers questions about the dungeon from plain fields instead of a real dungeon. RunEvent fills
// the fields from the options before the EventManager is built.
struct FixedPlace final : IEventDungeon {
    int32_t level = 0, position = 1, bossID = 0;
    int32_t DungeonID() const override { return 0; }
    int32_t DungeonLevel() const override { return level; }
    int32_t DungeonPosition() const override { return position; }
    int32_t BossID() const override { return bossID; }
};

// Reports that the enemy information panel would open. It keeps references to the stream and the
// language source, so both must outlive it, and it asks for the language at the time of the call.
struct PrintedInfo final : IEnemyInfoPanel {
    std::ostream& out;
    const ILanguageSource& language;
    PrintedInfo(std::ostream& o, const ILanguageSource& l) : out(o), language(l) {}
    void EnterInfo(const EnemyParameter& enemy) override {
        out << "-> enemy information: "
            << (language.CurrentLanguage() == Defs::LANGUAGE::en ? enemy.NameEN : enemy.Name) << '\n';
    }
};

// Prints the scene change that an ending asks for instead of performing it.
struct PrintedEnding final : IEndingRoute {
    std::ostream& out;
    explicit PrintedEnding(std::ostream& o) : out(o) {}
    // The handler is dropped, because no scene is loaded here and so nothing would call it. The
    // caller still gets an id that it can pass to RemoveSceneLoadedHandler.
    HandlerId AddSceneLoadedHandler(SceneLoadedHandler) override { return 1; }
    void RemoveSceneLoadedHandler(HandlerId) override {}
    void LoadSceneBehindFade(const std::string& scene, float seconds) override {
        out << "-> load scene \"" << scene << "\" behind a fade of " << seconds << " s\n";
    }
    void StartTransitionNormal(const std::string&) override {}
    Defs::DIFFICULTY_TYPE GetStatisticsDifficulty() const override { return Defs::DIFFICULTY_TYPE::normal; }
};

// Prints every hand-over; an opened event goes on to the event window, as GameManager does.
struct PrintedHandOver final : IEventHandOver {
    std::ostream& out;
    const ILanguageSource& language;
    IEventEnemies& enemies;
    // Set by RunEvent once the EventManager exists, because the manager itself is constructed with
    // this object. While it is null, EnterRandomEvent prints its line and opens nothing.
    IEventComponent* events = nullptr;
    PrintedHandOver(std::ostream& o, const ILanguageSource& l, IEventEnemies& e) : out(o), language(l), enemies(e) {}

    void EnterMoveState() override { out << "-> move\n"; }
    void EnterRewardState(std::vector<std::shared_ptr<PlayerObj>> rewards) override {
        out << "-> reward:";
        // An empty reward list leaves just the "-> reward:" line.
        for (const auto& obj : rewards) out << " [" << obj->GetName(language.CurrentLanguage()) << "]";
        out << '\n';
    }
    void EnterBattleState(std::shared_ptr<Enemy> enemy) override {
        // The name comes from the enemies object rather than from the Enemy. The current rank and
        // the base rank are both printed, so a difference between them is visible.
        out << "-> battle: " << enemies.GetEnemyName(*enemy) << " (rank " << enemy->GetRank() << ", met at rank "
            << enemy->GetBaseRank() << ")\n";
    }
    void EnterRandomEvent(std::shared_ptr<IEvent> ev) override {
        out << "-> event\n";
        // Ownership of the event passes on to the manager, so a chained event opens within the
        // same action and the loop in RunEvent then describes it.
        if (events) events->EventStart(std::move(ev));
    }
    void ReserveEvent(std::shared_ptr<IEvent> ev) override { out << "-> reserve: " << ev->GetName() << '\n'; }
};

using MakeEvent = std::function<std::shared_ptr<IEvent>(const EventContext&)>;
// Turns an event class into a factory with one common signature: Maker<EventHeal>() yields a
// function that makes an EventHeal from a context and returns it as a shared_ptr to IEvent. That
// lets classes of different types share one map.
template <class E>
MakeEvent Maker() {
    return [](const EventContext& context) { return std::make_shared<E>(context); };
}

// Maps the names accepted by --event to factories. A new event class needs an entry here before it
// can be asked for by name, and the match is exact, including upper and lower case.
const std::map<std::string, MakeEvent>& EventMakers() {
    // Built on the first call and kept until the program ends, so the returned reference and
    // iterators into the map stay valid.
    static const std::map<std::string, MakeEvent> makers = {
        {"EventMoneyGet", Maker<EventMoneyGet>()},
        {"EventCursedSkull", Maker<EventCursedSkull>()},
        {"EventRustyTreasure", Maker<EventRustyTreasure>()},
        {"EventStoneFallTrap", Maker<EventStoneFallTrap>()},
        {"EventGuardian", Maker<EventGuardian>()},
        {"EventGuardianWin", Maker<EventGuardianWin>()},
        {"EventDisenchant", Maker<EventDisenchant>()},
        {"EventUnbush", Maker<EventUnbush>()},
        {"EventFountain", Maker<EventFountain>()},
        {"EventTreasurePoison", Maker<EventTreasurePoison>()},
        {"EventInspiration", Maker<EventInspiration>()},
        {"EventChallengeMimic", Maker<EventChallengeMimic>()},
        {"EventElemental", Maker<EventElemental>()},
        {"EventHeal", Maker<EventHeal>()},
        {"EventForesee", Maker<EventForesee>()},
        {"EventBossDefeated", Maker<EventBossDefeated>()},
        {"EventLastBossDefeatedHard", Maker<EventLastBossDefeatedHard>()},
        {"EventLastBossSecondForm", Maker<EventLastBossSecondForm>()},
    };
    return makers;
}

// Turns an option's word into its enum value. The parameter what is the option's name, which goes
// into the error so that the user sees which argument was wrong. The ValidationError is a CLI
// parse error, so main reports it the way it reports a malformed command line.
template <typename E>
E ParseEnum(const std::string& text, const char* what) {
    const auto value = Defs::FromString<E>(text);
    if (!value) throw CLI::ValidationError(std::string(what), "unknown value \"" + text + "\"");
    return *value;
}

// Builds the status block that RunEvent prints after the event opens and again after an action, so
// that the effect of a button can be read by comparing two blocks.
std::string DescribePlayer(const Player& p, const ManiacManager& maniac, Defs::LANGUAGE language) {
    std::ostringstream out;
    out << "adventurer: HP " << p.GetHP() << "/" << p.GetHPMax() << "  ATK " << p.GetAtk() << "  DEF " << p.GetDef()
        << "  gold " << p.GetMoney() << "\n  flags:";
    for (const auto flag : p.GetEventFlags()) out << ' ' << Defs::ToString(flag);
    out << "\n  relics:";
    for (const auto& relic : p.GetCharacterRelics()) out << ' ' << Defs::ToString(relic->GetRelicID());
    out << "\n  skills:";
    // Slots may be empty or hold an invalid skill; those are passed over, but the printed index
    // remains the slot number. With skills in slots 0 and 2 the line shows [0] and [2].
    for (int32_t i = 0; i < Defs::PLAYER_SKILL_MAX; ++i) {
        const auto skill = p.GetSkill(i);
        if (skill && skill->IsValid())
            out << " [" << i << "] " << skill->GetName(language) << " " << skill->GetTimesOfUse() << "/"
                << skill->GetTimesOfUseMax(maniac);
    }
    out << '\n';
    return out.str();
}

// One action on the shown event: "push=N" (a button), "skill=N" (a skill while the rest's thinking
// asks for one) or "cancel" (touching the overlay). False when it was refused.
bool RunAction(const std::string& action, HeadlessEventWindow& window, HeadlessSkillHealSelection& skillHeal) {
    const auto equals = action.find('=');
    const std::string verb = action.substr(0, equals);
    // "push=2" splits into verb "push" and value 2. Without an equals sign the whole text is the
    // verb and the value is 0, so "cancel" needs no number and a bare "push" means button 0. Text
    // that is not a number makes std::stoi throw, which ends the command through main's general
    // handler.
    const int32_t value = equals == std::string::npos ? 0 : std::stoi(action.substr(equals + 1));
    if (verb == "push") return window.Push(value);
    if (verb == "skill") return skillHeal.PushSkill(value);
    if (verb == "cancel") return skillHeal.TouchOverlay();
    // An unknown verb ends the whole command, unlike a known verb that was refused, which returns
    // false and lets the loop go on.
    throw CLI::ValidationError("action", "\"" + action + "\" is none of push=N, skill=N, cancel");
}

// Works in four steps: build the objects, start a run and adjust the adventurer, show the event,
// then carry out the actions. The objects are locals declared in order of dependency, since later
// ones refer to earlier ones and destruction runs in reverse.
void RunEvent(const EventCommandOptions& o, const CliOptions& common, std::ostream& out, std::istream& in) {
    const auto folder = common.DataFolder();
    const CatalogueStore store(folder);
    const TextStore texts(play::PlayData::TextFolderFor(folder));
    FixedLanguageSource language(common.lang == "jp" ? Defs::LANGUAGE::jp : Defs::LANGUAGE::en);
    const StringGetter strings(texts.StringGetterTable(), language);
    // This one source serves the item, reward, enemy and event draws. Adding or reordering a draw
    // therefore changes what follows for the same seed.
    RandomSource random(common.seed);

    NoStatistics statistics;
    NoAchievements achievements;
    MemoryPreferenceStore preferences;
    PlayerManager playerManager(statistics);
    ManiacManager maniac(playerManager);
    PlayerObjManager objManager(playerManager, achievements);
    // Looks the relics up at the time of the call instead of holding a list, because the run, and
    // with it the player's relics, starts further down.
    const auto relicsOfPlayer = [&playerManager]() -> const RandomFunc::RelicList& {
        return playerManager.GetPlayer().GetCharacterRelics();
    };
    const RandomFunc randomFunc({store.GetItemData(), store.GetSkillData(), store.GetEquipData(), store.GetRelicData()},
                                random, maniac, relicsOfPlayer, [&language] { return language.CurrentLanguage(); });
    const RewardFunc rewardFunc(store.GetStatusChangeData(), random, relicsOfPlayer);
    const EnemyManager enemyManager(store.GetEnemyData(), random, maniac);
    NoTurn turns;
    EnemyManagerEnemies enemies(enemyManager, EnemyContext{store.GetAttackData(), maniac, random, turns, nullptr},
                                language);
    RandomFuncPrizes prizes(randomFunc, objManager);
    FixedPlace place;
    place.level = o.level;
    place.position = o.position;
    place.bossID = o.bossID;
    PrintedInfo info(out, language);
    PrintedEnding ending(out);
    PrintedHandOver handOver(out, language, enemies);
    HeadlessEventWindow window;
    ClosedSlotButtonGate gate;
    // Shared by the event manager and skillHeal. This is the link through which a rest's request
    // for a skill reaches skillHeal, so both must be given the same object.
    ChoiceButtonGroups slotGroups{playerManager, objManager, gate, &maniac};
    HeadlessSkillHealSelection skillHeal{slotGroups};
    MemoryLog log;
    EventManager manager({strings, random, handOver, playerManager, objManager, prizes, rewardFunc, enemies, maniac,
                          store.GetItemData(), store.GetRelicData(), store.GetEnemyData(), store.GetDungeonData(),
                          place, info, slotGroups, ending, window, log});
    // The window and the hand-over are constructor arguments of the manager and also need to reach
    // it, so the way back is connected afterwards. Both connections must be in place before
    // ShowEvent.
    window.Attach(manager);
    handOver.events = &manager;

    // Job, difficulty and maniac level travel through the preferences, so they have to be written
    // before StartNewRun receives them.
    preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(ParseEnum<Defs::JOB_TYPE>(o.job, "--job")));
    preferences.SetInt(Player::KEY_SETTING_DIFFICULTY,
                       static_cast<int32_t>(ParseEnum<Defs::DIFFICULTY_TYPE>(o.difficulty, "--difficulty")));
    preferences.SetInt(Player::KEY_SETTING_MANIAC_LEVEL, o.maniacLevel);
    playerManager.StartNewRun(
        {preferences, store.GetRelicData(), store.GetItemData(), objManager, randomFunc, statistics});
    Player& player = playerManager.GetPlayer();
    auto& status = player.characterStatus;
    // The overrides come after StartNewRun, which sets up the adventurer they are applied to. The
    // maximum goes first so that SetHP already meets the new maximum.
    if (o.hpMax) status.SetHPMax(*o.hpMax);
    if (o.hp) status.SetHP(*o.hp);
    if (o.atk) status.SetATK(*o.atk);
    if (o.def) status.SetDEF(*o.def);
    // ChangeMoney takes a difference, not a total: with 20 gold in hand and --gold 50 it is called
    // with 30, and with --gold 5 it is called with -15.
    if (o.gold) player.ChangeMoney(*o.gold - player.GetMoney());
    for (const int32_t position : o.skills) {
        auto skill = std::make_shared<Skill>(store.GetSkillData().At(position), maniac);
        skill->CountTimesOfUse();  // one use spent, so that a rest can give it back
        objManager.Add(skill);
    }

    // Either way the event is shown at the rank from --rank. A random event is drawn by the
    // manager for this player, while a named one is built directly from the manager's context and
    // skips the draw.
    if (o.event == "random") {
        manager.ShowEvent(manager.GetEventRandom(player, o.rank), o.rank);
    } else {
        const auto it = EventMakers().find(o.event);
        if (it == EventMakers().end()) throw CLI::ValidationError("--event", "unknown event \"" + o.event + "\"");
        manager.ShowEvent(it->second(manager.Context()), o.rank);
    }
    out << window.Describe() << DescribePlayer(player, maniac, language.CurrentLanguage());

    std::vector<std::string> actions = o.actions;
    size_t next = 0;
    while (true) {
        std::string action;
        // Listed actions run first, even if the window has closed by then. After them the prompt
        // appears in interactive mode while the window is open or a skill is being asked for;
        // otherwise the loop ends.
        if (next < actions.size()) {
            action = actions[next++];
        } else if (o.interactive && (window.IsOpen() || skillHeal.IsActive())) {
            out << (skillHeal.IsActive() ? "skill=N or cancel> " : "push=N> ") << std::flush;
            // End of input and "quit" both stop here. The word has this meaning at the prompt
            // alone; in the list it would reach RunAction as an unknown verb.
            if (!std::getline(in, action) || action == "quit") break;
            if (action.empty()) continue;
        } else {
            break;
        }
        out << "> " << action << '\n';
        if (!RunAction(action, window, skillHeal)) out << "(refused)\n";
        if (skillHeal.IsActive()) out << "choose a skill: " << skillHeal.Guide() << '\n';
        // While a skill is being asked for, the guide replaces the window's description, because
        // skill=N or cancel is what the prompt expects next.
        if (window.IsOpen() && !skillHeal.IsActive()) out << window.Describe();
        out << DescribePlayer(player, maniac, language.CurrentLanguage());
    }
}

}  // namespace

void RegisterEvent(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand(
        "event", "show one random event for an adventurer and push its buttons: push=N, skill=N, cancel");
    // Held by shared_ptr because the parser writes to it and the callback reads it after this
    // function has returned. The callback's copy of the pointer keeps it alive.
    auto o = std::make_shared<EventCommandOptions>();
    command->add_option("--event", o->event, "an event class such as EventFountain, or random (the pool's draw)");
    command->add_option("--rank", o->rank, "the rank the event is prepared at");
    command->add_option("--job", o->job, "warrior, rogue, priest or tourist");
    command->add_option("--difficulty", o->difficulty, "normal, hard or maniac");
    command->add_option("--maniac-level", o->maniacLevel, "maniac level 1 to 10 (7 brings the harsher events)")
        ->check(CLI::Range(1, Defs::MANIAC_LEVEL_MAX));
    command->add_option("--hp-max", o->hpMax, "maximum HP");
    command->add_option("--hp", o->hp, "HP");
    command->add_option("--atk", o->atk, "the adventurer's own ATK");
    command->add_option("--def", o->def, "the adventurer's own DEF");
    command->add_option("--gold", o->gold, "gold");
    command->add_option("--level", o->level, "dungeon level, from 0 (the rank of a rest, the informant's boss)");
    command->add_option("--position", o->position, "dungeon position (rooms entered on the level)");
    command->add_option("--boss-id", o->bossID, "the level's boss choice");
    // Limits one --skill to one value. Otherwise the option would also swallow the words after it,
    // and in "--skill 3 push=1" the action would be taken for a skill.
    command->add_option("--skill", o->skills, "a skill, by catalogue position, with one use spent (repeatable)")
        ->allow_extra_args(false);
    command->add_flag("--interactive", o->interactive, "after the listed actions, read more from the input");
    command->add_option("actions", o->actions, "push=N, skill=N or cancel, in order");
    command->callback([o, &options] { RunEvent(*o, options, std::cout, std::cin); });
}

}  // namespace qb::cli
