/*
 * Composes the game-over screen's texts and files the lost run. SetData builds the record through
 * DeathRecord, which reads the dungeon and battle state as they stand, then hands it to the
 * history with the statistics and the player. RetryLabel depends on the difficulty SetData stored,
 * so before the first SetData it gives the RetryOther text.
 */
#include "flow/GameOverResult.h"

namespace qb {

using ID = GameOverText::TextID;

std::string GameOverResult::DeathRecord() const {
    const Defs::LANGUAGE lang = parts.language.CurrentLanguage();
    const bool en = lang == Defs::LANGUAGE::en;
    const DungeonManager& dungeon = parts.dungeonManager;
    const DungeonParameter& place = parts.dungeonData.At(dungeon.DungeonID());
    const DungeonLevelParameter& level = parts.dungeonData.Level(dungeon.DungeonID(), dungeon.DungeonLevel());
    std::string record = parts.texts.Format(
        ID::DeathPlace, {en ? place.NameEN : place.Name, en ? level.NameEN : level.Name, dungeon.DungeonPosition()});

    // With no enemy the names stay empty and the sentence is still formatted, so the record has
    // its second part either way.
    const auto& enemy = parts.battleManager.GetEnemy();
    const std::string enemyName = enemy ? enemy->GetName(lang) : std::string();
    switch (parts.battleManager.GetPlayerDeadReason()) {
        case Defs::DAMAGE_TYPE::poison: record += parts.texts.Format(ID::DeathPoison, {enemyName}); break;
        case Defs::DAMAGE_TYPE::death: record += parts.texts.Format(ID::DeathMark, {enemyName}); break;
        // Any other reason counts as a blow, named after the attack NextAttack returns at this
        // moment.
        default: {
            std::string attackName;
            if (enemy) {
                const AttackParameter& attack = enemy->NextAttack();
                attackName = en ? attack.NameEN : attack.Name;
            }
            record += parts.texts.Format(ID::DeathAttack, {enemyName, attackName});
            break;
        }
    }
    return record;
}

const std::string& GameOverResult::RetryLabel() const {
    return parts.texts.Get(isNormal ? ID::RetryNormal : ID::RetryOther);
}

void GameOverResult::SetData() {
    recordText = DeathRecord();
    Player& player = parts.playerManager.GetPlayer();
    // Comes before AddData, so the history receives the player without skill effects.
    player.ClearSkillEffects();
    parts.history.AddData(parts.statistics.GetData(), player, false, recordText);
    isNormal = player.GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
    shown = true;
}

}  // namespace qb
