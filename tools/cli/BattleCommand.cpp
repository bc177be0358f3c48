/*
 * Adds a command that fights one enemy of the catalogue without a screen and prints the fight as
 * text. Registering it only binds the options; the fight starts from the callback, once the
 * command line has been parsed. FightOne then builds the catalogues, texts, player and battle by
 * hand, with small stand-alone listeners in place of a whole run. The driver presses fight turn
 * after turn, while the presentation's log is copied to the output and the counts are gathered for
 * the closing line.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "CliOptions.h"
#include "battle/BattleManager.h"
#include "battle/BattlePlayerSource.h"
#include "battle/HeadlessBattle.h"
#include "battle/HeadlessBattlePresentation.h"
#include "battle/ModalAnimeCounter.h"
#include "host/services/RandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerManager.h"
#include "play/PlayData.h"
#include "rules/CatalogueStore.h"
#include "rules/DataFolder.h"
#include "text/FixedLanguageSource.h"
#include "text/GameString.h"
#include "text/TextStore.h"

namespace qb::cli {

namespace {

// The initial values are also the defaults shown in the help for the options that capture them.
struct BattleOptions {
    std::string enemy = "Slime";
    std::string difficulty = "hard";
    int32_t maniacLevel = 0;
    int32_t hp = Defs::PLAYER_HP_START;
    int32_t atk = Defs::PLAYER_ATK_START;
    int32_t def = Defs::PLAYER_DEF_START;
    int32_t turns = 100;
    bool screens = false;
};

// The counts of one battle, printed at its end.
struct BattleCounts final : IRunStatisticsSink {
    // The battle reports into these through the sink's methods, and FightOne reads them once the
    // fight is over.
    int32_t dealt = 0, taken = 0, blocked = 0, turns = 0;
    void EnemyDefeated() override {}
    // A negative amount counts as 0 here and in the damage taken, so it cannot lower the total.
    // Blocked damage is added as it comes.
    void DamageDealed(int32_t v) override { dealt += std::max(0, v); }
    void DamageTaken(int32_t v) override { taken += std::max(0, v); }
    void BattleTurnPassed() override { ++turns; }
    void DamageBlocked(int32_t v) override { blocked += v; }
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
};

// A battle on its own: no rewards follow and no dungeon is cleared.
struct StandAlone final : IBattleOutcomeListener, IDungeonClearQuery {
    void EnterRewardState(std::shared_ptr<Enemy>) override {}
    void DefeatBoss() override {}
    void OnGameOver() override {}
    // Remembered only so that the closing line can mention it; no second fight is started.
    void SetLastBossSecondForm() override { secondForm = true; }
    bool isGameClearedOnEvent() const override { return false; }
    bool secondForm = false;
};

// A name is tried first, then a number, which is cast only after it is known to be a defined
// enemy.
Defs::ENEMYS ParseEnemy(const std::string& text) {
    if (const auto named = Defs::FromString<Defs::ENEMYS>(text)) return *named;
    try {
        const int32_t value = std::stoi(text);
        // Text that is no number and a number too large for an int both make stoi throw. Both are
        // swallowed, so they end in the same message as an undefined number.
        if (Defs::IsDefined<Defs::ENEMYS>(value)) return static_cast<Defs::ENEMYS>(value);
    } catch (const std::exception&) {
    }
    // This is one of CLI11's own parse errors, so a caller that handles those also handles a wrong
    // enemy, although it is found only when the callback runs.
    throw CLI::ValidationError("--enemy", "no enemy is named or numbered " + text);
}

// The objects are declared in the order in which they depend on each other, so each exists before
// the ones built from it and is destroyed after them. Keep that order when adding a collaborator.
void FightOne(const CliOptions& options, const BattleOptions& battleOptions) {
    const std::filesystem::path folder = options.DataFolder();
    const CatalogueStore catalogues(folder);
    const TextStore textStore(play::PlayData::TextFolderFor(folder));
    // Any language other than "jp" gives English.
    FixedLanguageSource language(options.lang == "jp" ? Defs::LANGUAGE::jp : Defs::LANGUAGE::en);
    const GameString texts(textStore.GameStringTable(), language);
    const auto difficulty = Defs::FromString<Defs::DIFFICULTY_TYPE>(battleOptions.difficulty);
    if (!difficulty) throw CLI::ValidationError("--difficulty", "expected normal, hard or maniac");
    // The maniac level counts only on maniac difficulty: hard with --maniac 5 is fought at level
    // 0.
    const FixedRunDifficulty run(*difficulty, *difficulty == Defs::DIFFICULTY_TYPE::maniac ? battleOptions.maniacLevel : 0);
    const ManiacManager maniac(run);
    // The battle and the enemy draw from this one generator, so an extra draw in either shifts the
    // later results of both.
    RandomSource random(options.seed);

    BattleCounts counts;
    PlayerManager players(counts);
    BattlePlayerSource player(players);
    // Set before the battle is built, so that the fight starts with the values from the command
    // line.
    players.GetPlayer().characterStatus.SetData(battleOptions.hp, battleOptions.atk, battleOptions.def);
    // Shared by the presentation and the driver, which must both be given the same counter.
    ModalAnimeCounter modal;
    HeadlessBattlePresentation presentation(modal);
    presentation.SetLogScreens(battleOptions.screens);
    StandAlone standAlone;
    // The same stand-alone object fills two roles, listening for the outcome and answering whether
    // the dungeon is cleared.
    BattleManager battle(BattleManager::Collaborators{player, presentation, standAlone, standAlone, random, maniac,
                                                      language, texts, &counts, nullptr, nullptr});
    // The battle needs the presentation to be built and the presentation needs the battle as its
    // controller, so this second half of the link is made afterwards, before the fight starts.
    presentation.AttachController(battle);
    HeadlessBattle driver(battle, presentation, modal, player);

    // An unknown enemy throws here, before anything is printed.
    const EnemyParameter& record = catalogues.GetEnemyData().At(ParseEnemy(battleOptions.enemy));
    // The enemy's context refers to the battle, so the enemy can be made only after it.
    auto enemy = std::make_shared<Enemy>(record, record.Rank,
                                         EnemyContext{catalogues.GetAttackData(), maniac, random, battle, &counts});
    const Defs::LANGUAGE lang = language.CurrentLanguage();
    std::cout << "seed " << random.GetSeed() << ": " << enemy->GetName(lang) << " (HP " << enemy->GetHPMax() << ", ATK "
              << enemy->GetBasicAtk() << ", DEF " << enemy->GetBasicDef() << ") against the adventurer (HP "
              << battleOptions.hp << ", ATK " << battleOptions.atk << ", DEF " << battleOptions.def << ")\n";

    const auto& log = presentation.GetView().GetLog();
    // Counts the log lines already printed, so each flush writes only the new ones: with 3 shown
    // and 5 in the log, it prints the lines at 3 and 4. This relies on the log only growing.
    size_t shown = 0;
    auto flush = [&] {
        for (; shown < log.size(); ++shown) std::cout << "  " << log[shown] << '\n';
    };
    // Flushed before the first turn, so that what the start of the battle logs does not appear
    // under turn 1.
    driver.Start(enemy);
    flush();
    // Stops at the turn limit or as soon as the outcome is no longer ongoing, whichever comes
    // first.
    for (int32_t turn = 1; turn <= battleOptions.turns && driver.GetOutcome() == HeadlessBattle::Outcome::ongoing; ++turn) {
        // Read and printed before the press, since it is the attack announced for the turn about
        // to be played.
        const AttackParameter& shows = enemy->NextAttack();
        std::cout << "turn " << turn << ": " << enemy->GetName(lang) << " shows "
                  << (lang == Defs::LANGUAGE::en ? shows.NameEN : shows.Name) << '\n';
        driver.PressFight();
        flush();
        std::cout << "  -> adventurer HP " << players.GetPlayer().GetHP() << ", " << enemy->GetName(lang) << " HP "
                  << enemy->GetHP() << '\n';
    }
    const auto outcome = driver.GetOutcome();
    // A fight still ongoing when the turns run out is reported as undecided.
    const char* word = outcome == HeadlessBattle::Outcome::won    ? "won"
                       : outcome == HeadlessBattle::Outcome::lost ? "lost"
                                                                  : "undecided";
    // The number of turns comes from the battle's own reports, not from the loop above.
    std::cout << word << " after " << counts.turns << (counts.turns == 1 ? " turn" : " turns") << ": damage dealt "
              << counts.dealt << ", taken " << counts.taken << ", blocked " << counts.blocked
              << (standAlone.secondForm ? "; the second form follows" : "") << '\n';
}

}  // namespace

void RegisterBattle(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand("battle", "fight one enemy of the catalogue headlessly, pressing fight each turn");
    // The options are bound to these fields and parsed after this function has returned. The
    // callback's copy of the pointer keeps the fields alive until then, while the common options
    // are held by reference and must outlive the parsing.
    auto battleOptions = std::make_shared<BattleOptions>();
    command->add_option("--enemy", battleOptions->enemy, "the enemy, by name (Slime) or number")->capture_default_str();
    command->add_option("--difficulty", battleOptions->difficulty, "normal, hard or maniac")->capture_default_str();
    command->add_option("--maniac", battleOptions->maniacLevel, "maniac level (maniac difficulty only)")
        ->check(CLI::Range(0, Defs::MANIAC_LEVEL_MAX));
    // HP must be above 0, whereas ATK and DEF may be 0; a value out of range is refused before the
    // fight begins.
    command->add_option("--hp", battleOptions->hp, "the adventurer's HP")->check(CLI::PositiveNumber)->capture_default_str();
    command->add_option("--atk", battleOptions->atk, "the adventurer's ATK")->check(CLI::NonNegativeNumber)->capture_default_str();
    command->add_option("--def", battleOptions->def, "the adventurer's DEF")->check(CLI::NonNegativeNumber)->capture_default_str();
    command->add_option("--turns", battleOptions->turns, "give up after this many turns")->check(CLI::PositiveNumber)->capture_default_str();
    command->add_flag("--screens", battleOptions->screens, "also show the screen updates");
    command->callback([&options, battleOptions] { FightOne(options, *battleOptions); });
}

}  // namespace qb::cli
