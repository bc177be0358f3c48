/*
 * Plays out one room's economy from the command line: the rewards of a won fight, a treasure or a
 * shop, with no graphics and no battle. The command's options and action words are parsed into one
 * settings object, and the callback builds a session that owns the catalogues, the player, the
 * managers and the headless screens. The session starts a run, links the screens to their
 * managers, enters the chosen room and then applies the actions in order, printing the whole state
 * after each. Random draws share one source, so a fixed seed repeats a run. Small do-nothing
 * classes fill the interfaces the managers ask for but this command has no use for.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "battle/Enemy.h"
#include "battle/ITurnNumberSource.h"
#include "economy/ChoiceButtonGroups.h"
#include "economy/HeadlessRewardChoiceUI.h"
#include "economy/HeadlessShopWindow.h"
#include "economy/HeadlessTouchScreenUI.h"
#include "economy/ISlotButtonGate.h"
#include "economy/RandomFunc.h"
#include "economy/RewardFunc.h"
#include "economy/RewardManager.h"
#include "economy/ShopManager.h"
#include "flow/IAchievementComponent.h"
#include "flow/IMoveStateEntry.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/RandomSource.h"
#include "persistence/IRunSetupStatisticsSink.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "play/PlayData.h"
#include "rules/CatalogueStore.h"
#include "rules/DataFolder.h"
#include "text/FixedLanguageSource.h"
#include "text/GameString.h"
#include "text/TextStore.h"

namespace qb::cli {

namespace {

struct EconomyOptions {
    std::string job = "warrior";
    std::string difficulty = "hard";
    int32_t maniacLevel = 0;
    // Empty leaves the gold the new run starts with, so --money 0 differs from not giving the
    // option.
    std::optional<int32_t> money;
    std::string enemy;
    std::optional<int32_t> treasureRank;
    std::optional<int32_t> shopRank;
    // Words and their numbers stay separate elements in the order typed; Run pairs them up.
    std::vector<std::string> actions;
};

// The gold of the run, counted as the statistics would.
struct GoldCounts final : IRunStatisticsSink, IRunSetupStatisticsSink {
    // Sums since the end of StartRun, printed in the last line of the run.
    int32_t earned = 0, used = 0;
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t v) override { earned += v; }
    void GoldUsed(int32_t v) override { used += v; }
    void ClearAllData() override {}
    void SetDifficulty(Defs::DIFFICULTY_TYPE, int32_t) override {}
    void SetJob(Defs::JOB_TYPE) override {}
};

// The object manager has to be given an achievement component; progress reported to this one is
// dropped.
struct NoTrophies final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

// An Enemy needs a turn source in its context. No turn passes here, so the number stays 0.
struct NoTurns final : ITurnNumberSource {
    int32_t GetTurnNum() const override { return 0; }
};

// No battle runs here, so no item or skill is used from the slots.
struct NoUse final : ISlotButtonGate {
    bool isAllowItemButton(int32_t) const override { return false; }
    bool isAllowSkillButton(int32_t) const override { return false; }
};

// Both the reward and the shop manager hold this as their way back to walking. The flag is never
// cleared, which suits a session that enters a single room; Run reads it at the end to say whether
// the room was left.
struct Walking final : IMoveStateEntry {
    bool returned = false;
    void EnterMoveState() override { returned = true; }
};

// Accepts an enum value by name or by number. Text that is no number, a number too large for an
// int and a number the enum doesn't define all end in the same error, which carries the option's
// name.
template <typename E>
E ParseEnum(const std::string& text, const std::string& option) {
    if (const auto named = Defs::FromString<E>(text)) return *named;
    try {
        const int32_t value = std::stoi(text);
        // The check comes before the cast, so no value outside the enum gets through.
        if (Defs::IsDefined<E>(value)) return static_cast<E>(value);
    } catch (const std::exception&) {
    }
    throw CLI::ValidationError(option, "nothing is named or numbered " + text);
}

// Growth and relics are recognised by their class first; the rest are told apart by the button
// group they belong to. An object with no group gives "?".
const char* KindOf(const PlayerObj& obj) {
    if (dynamic_cast<const StatusChange*>(&obj)) return "growth";
    if (dynamic_cast<const Relic*>(&obj)) return "relic";
    const auto type = ButtonTypeOf(obj);
    if (!type) return "?";
    return *type == IChoiceButton::ButtonType::Equip ? "equip" : *type == IChoiceButton::ButtonType::Item ? "item" : "skill";
}

// Only a positive value needs its sign added: 5 gives "+5", 0 gives "0", and -3 already carries
// its minus.
std::string Signed(int32_t v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

// One line for a reward or a shop article: kind, name, the stat changes if it is growth, and a
// mark if it is rare. Growth of 5 HP and -1 DEF reads "(HP +5, ATK 0, DEF -1)" after the name.
std::string Describe(const PlayerObj& obj, Defs::LANGUAGE lang) {
    std::ostringstream s;
    s << KindOf(obj) << ' ' << obj.GetName(lang);
    if (const auto* growth = dynamic_cast<const StatusChange*>(&obj))
        s << " (HP " << Signed(growth->statusData.HPMax) << ", ATK " << Signed(growth->statusData.ATK) << ", DEF "
          << Signed(growth->statusData.DEF) << ')';
    if (obj.GetRarity() == Defs::RARITY::Rare) s << " [rare]";
    return s.str();
}

// The economy of one room, on the catalogues and with every screen headless.
class Session {
public:
    Session(const CliOptions& options, const EconomyOptions& economy)
        : folder(options.DataFolder()),
          catalogues(folder),
          textStore(play::PlayData::TextFolderFor(folder)),
          language(options.lang == "jp" ? Defs::LANGUAGE::jp : Defs::LANGUAGE::en),
          texts(textStore.GameStringTable(), language),
          random(options.seed) {
        // The members, including those with initialisers in the class, are all built by now, so
        // the run can start. The managers were constructed with references to the screens and
        // buttons; the links in the other direction can only be made here, once both ends exist.
        // They must be in place before Run enters a room.
        StartRun(economy);
        rewardUI.Attach(rewards);
        shopWindow.Attach(shop.GetShopUI());
        buttons.GetLinks().rewardManager = &rewards;
        buttons.GetLinks().shopUI = &shop.GetShopUI();
    }

    void Run(const EconomyOptions& economy) {
        // The seed is printed even when none was given, so that a run can be repeated with it.
        std::cout << "seed " << random.GetSeed() << ", " << economy.job << " on " << economy.difficulty << '\n';
        Enter(economy);
        Show();
        // The loop header has no increment: reading a word moves the index on, and number() moves
        // it once more. For "buy 2 leave" the index goes from 0 to 2 during the first action and
        // to 3 during the second.
        for (size_t i = 0; i < economy.actions.size();) {
            const std::string word = economy.actions[i++];
            auto number = [&]() -> int32_t {
                if (i >= economy.actions.size()) throw CLI::ValidationError("actions", word + " needs a number");
                return std::stoi(economy.actions[i++]);
            };
            // The line stays open: the number, if the action takes one, and then the outcome are
            // added to it.
            std::cout << "> " << word;
            bool done = false;
            if (word == "choose") {
                const int32_t n = number();
                std::cout << ' ' << n;
                done = rewardUI.Choose(n);
            } else if (word == "skip") {
                done = rewardUI.Skip();
            } else if (word == "touch") {
                done = overlay.Touch();
            } else if (word == "buy") {
                const int32_t n = number();
                std::cout << ' ' << n;
                done = shopWindow.Buy(n);
            } else if (word == "sell") {
                done = shopWindow.PressSell();
            } else if (word == "leave") {
                done = shopWindow.PressLeave();
            } else if (word == "equip" || word == "item" || word == "skill") {
                const int32_t n = number();
                std::cout << ' ' << n;
                const auto type = word == "equip" ? IChoiceButton::ButtonType::Equip
                                  : word == "item" ? IChoiceButton::ButtonType::Item
                                                   : IChoiceButton::ButtonType::Skill;
                done = buttons.GetChoiceButton(type).Pick(n);
                // The pick is followed by one frame of the shop window, since no game loop runs
                // here to give it one. This happens for a refused pick and in a reward room too.
                shopWindow.Frame();
            } else {
                // Words are checked only when their turn comes, so the actions before an unknown
                // one have already been applied and printed.
                throw CLI::ValidationError("actions", "unknown action " + word +
                                                          " (choose N, skip, touch, buy N, sell, leave, equip|item|skill N)");
            }
            // A refused action doesn't end the run; the state is shown and the next word is tried.
            std::cout << (done ? "\n" : ": refused\n");
            Show();
        }
        std::cout << (walking.returned ? "back to walking" : "still in the room") << ": gold " << Adventurer().GetMoney()
                  << " (earned " << counts.earned << ", used " << counts.used << ")\n";
    }

private:
    qb::Player& Adventurer() { return playerManager.GetPlayer(); }

    // Starts the adventurer's run. Job, difficulty and maniac level reach the new run through the
    // preference store, so they must be written before StartNewRun is called.
    void StartRun(const EconomyOptions& economy) {
        const auto job = ParseEnum<Defs::JOB_TYPE>(economy.job, "--job");
        const auto difficulty = ParseEnum<Defs::DIFFICULTY_TYPE>(economy.difficulty, "--difficulty");
        preferences.SetInt(qb::Player::KEY_SETTING_JOB, static_cast<int32_t>(job));
        preferences.SetInt(qb::Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(difficulty));
        preferences.SetInt(qb::Player::KEY_SETTING_MANIAC_LEVEL, economy.maniacLevel);
        playerManager.StartNewRun({preferences, catalogues.GetRelicData(), catalogues.GetItemData(), objManager,
                                   randomFunc, counts});
        // ChangeMoney takes a difference, not a total: with 100 gold at the start and --money 250
        // it is given 150.
        if (economy.money) Adventurer().ChangeMoney(*economy.money - Adventurer().GetMoney());
        // Clears whatever the setup counted, so the totals cover the room alone. Assigning in
        // place matters, because the player manager was constructed with this very object.
        counts = GoldCounts{};
    }

    // Opens the room the options ask for. The parser lets at most one of the three through, so the
    // order of the branches decides nothing; with none given the run ends in an error.
    void Enter(const EconomyOptions& economy) {
        if (!economy.enemy.empty()) {
            const EnemyParameter& record = catalogues.GetEnemyData().At(ParseEnum<Defs::ENEMYS>(economy.enemy, "--enemy"));
            // The enemy is never fought. It is built at its record's own rank only to tell the
            // reward manager who was defeated.
            auto enemy = std::make_shared<Enemy>(
                record, record.Rank, EnemyContext{catalogues.GetAttackData(), maniac, random, turns, nullptr});
            std::cout << "defeated " << enemy->GetName(language.CurrentLanguage()) << " (rank " << enemy->GetRank() << ")\n";
            rewards.RewardStart(enemy);
        } else if (economy.treasureRank) {
            rewards.RewardStart(randomFunc.GetRandomObj(*economy.treasureRank, Defs::TREASURE_OBJ_NUM, true));
        } else if (economy.shopRank) {
            shop.ShopStart(randomFunc.GetRandomObj(*economy.shopRank, Defs::SHOP_OBJ_NUM, false));
        } else {
            throw CLI::ValidationError("economy", "give one of --enemy, --treasure or --shop");
        }
    }

    // Prints the state as the screens and the player hold it now. The reward, shop and overlay
    // parts appear only while those are up. The numbers in front of rewards, goods and slots are
    // the ones that choose, buy and equip, item or skill take.
    void Show() {
        const Defs::LANGUAGE lang = language.CurrentLanguage();
        std::cout << "  gold " << Adventurer().GetMoney() << '\n';
        if (rewardUI.IsEntered()) {
            std::cout << "  reward (" << rewards.GetRewardLists().size() << " more to come):\n";
            const auto& list = rewardUI.GetButtons();
            for (size_t i = 0; i < list.size(); ++i) std::cout << "    " << i << ": " << Describe(*list[i], lang) << '\n';
        }
        if (shopWindow.IsOpen()) {
            std::cout << "  shop:\n";
            const auto& goods = shopWindow.GetGoods();
            for (size_t i = 0; i < goods.size(); ++i) {
                const auto n = static_cast<int32_t>(i);
                std::cout << "    " << i << ": " << Describe(*goods[i].obj, lang) << ", " << goods[i].price << " gold"
                          << (shopWindow.IsSoldMarked(n) ? " (sold)" : shopWindow.IsUsable(n) ? "" : " (not buyable)")
                          << '\n';
            }
        }
        if (overlay.IsActive()) std::cout << "  overlay: " << overlay.GetGuideText() << '\n';
        ShowGroup("equip", IChoiceButton::ButtonType::Equip, lang);
        ShowGroup("item", IChoiceButton::ButtonType::Item, lang);
        ShowGroup("skill", IChoiceButton::ButtonType::Skill, lang);
        if (!Adventurer().GetCharacterRelics().empty()) {
            std::cout << "  relics:";
            for (const auto& relic : Adventurer().GetCharacterRelics()) std::cout << ' ' << relic->GetName(lang);
            std::cout << '\n';
        }
        std::cout << "  HP " << Adventurer().GetHP() << '/' << Adventurer().GetHPMax() << ", ATK " << Adventurer().GetBasicAtk()
                  << ", DEF " << Adventurer().GetBasicDef() << '\n';
    }

    // One line for a group of slots, for example "item: [0 NAME, sells for 30] [1 -] (pick any to
    // sell)". Empty slots are printed as "-" so the numbering stays that of the slots; they are
    // recognised by IsValid, and the object itself is used without a null test.
    void ShowGroup(const char* name, IChoiceButton::ButtonType type, Defs::LANGUAGE lang) {
        const auto& group = buttons.GetGroup(type);
        std::cout << "  " << name << ':';
        for (int32_t n = 0; n < group.SlotCount(); ++n) {
            const auto obj = group.GetSlotObj(n);
            std::cout << " [" << n << ' ' << (obj->IsValid() ? obj->GetName(lang) : "-");
            if (const auto value = group.GetSellValueLabel(n)) std::cout << ", sells for " << *value;
            std::cout << ']';
        }
        // In ordinary use there is no hint. Any mode other than the two named below gets the
        // selling text.
        if (group.GetMode() != IChoiceButton::UIMode::use)
            std::cout << " ("
                      << (group.GetMode() == IChoiceButton::UIMode::discard        ? "pick one to give up"
                          : group.GetMode() == IChoiceButton::UIMode::shop_replace ? "pick one to sell in exchange"
                                                                                   : "pick any to sell")
                      << ')';
        std::cout << '\n';
    }

    // Members are built in the order declared here, whatever the constructor's list says, and many
    // take references to earlier ones. The folder must precede the catalogues and texts, the
    // language the game strings, and the counts the player manager; moving one can hand an unbuilt
    // object to another.
    std::filesystem::path folder;
    CatalogueStore catalogues;
    TextStore textStore;
    FixedLanguageSource language;
    GameString texts;
    RandomSource random;
    GoldCounts counts;
    NoTrophies trophies;
    NoTurns turns;
    MemoryPreferenceStore preferences;
    PlayerManager playerManager{counts};
    ManiacManager maniac{playerManager};
    PlayerObjManager objManager{playerManager, trophies};
    // Relics and language are passed as functions, so each draw sees the adventurer's relics at
    // that moment. The written return type keeps the list a reference; without it the lambda would
    // return a copy.
    RandomFunc randomFunc{{catalogues.GetItemData(), catalogues.GetSkillData(), catalogues.GetEquipData(),
                           catalogues.GetRelicData()},
                          random,
                          maniac,
                          [this]() -> const RandomFunc::RelicList& { return Adventurer().GetCharacterRelics(); },
                          [this] { return language.CurrentLanguage(); }};
    RewardFunc rewardFunc{catalogues.GetStatusChangeData(), random,
                          [this]() -> const RewardFunc::RelicList& { return Adventurer().GetCharacterRelics(); }};
    // One overlay serves both screens and both managers, so the touch action works in either kind
    // of room.
    HeadlessTouchScreenUI overlay;
    HeadlessRewardChoiceUI rewardUI{overlay};
    HeadlessShopWindow shopWindow{overlay};
    NoUse gate;
    ChoiceButtonGroups buttons{playerManager, objManager, gate};
    Walking walking;
    RewardManager rewards{{playerManager, objManager, randomFunc, rewardFunc, rewardUI, overlay, buttons, walking, texts,
                           nullptr}};
    ShopManager shop{{playerManager, objManager, maniac, shopWindow, overlay, buttons, texts}, walking};
};

}  // namespace

void RegisterEconomy(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand(
        "economy",
        "the rewards of a won fight, a treasure or a shop on the catalogues, headlessly, with the actions given in order: "
        "choose N, skip, touch (the overlay), buy N, sell (the Sell button), leave, equip|item|skill N (a slot)");
    // Shared because the options write into it during parsing, after this function has returned;
    // the callback's copy keeps it alive until then. The common options are held by reference and
    // must outlive the parsing.
    auto economy = std::make_shared<EconomyOptions>();
    command->add_option("--job", economy->job, "warrior, rogue, priest or tourist")->capture_default_str();
    command->add_option("--difficulty", economy->difficulty, "normal, hard or maniac")->capture_default_str();
    command->add_option("--maniac", economy->maniacLevel, "maniac level (maniac difficulty only)")
        ->check(CLI::Range(0, Defs::MANIAC_LEVEL_MAX));
    command->add_option("--money", economy->money, "the adventurer's gold at the start")->check(CLI::NonNegativeNumber);
    auto* enemy = command->add_option("--enemy", economy->enemy, "the rewards of a won fight against this enemy");
    auto* treasure = command->add_option("--treasure", economy->treasureRank, "a treasure room of this rank")
                         ->check(CLI::PositiveNumber);
    auto* shop = command->add_option("--shop", economy->shopRank, "a shop room of this rank")->check(CLI::PositiveNumber);
    // An exclusion works in both directions, so these two lines cover all three pairs.
    enemy->excludes(treasure)->excludes(shop);
    treasure->excludes(shop);
    // Positional: "--shop 2 buy 0 leave" leaves "buy", "0" and "leave" here.
    command->add_option("actions", economy->actions, "what the player does, in order");
    command->callback([&options, economy] {
        Session session(options, *economy);
        session.Run(*economy);
    });
}

}  // namespace qb::cli
