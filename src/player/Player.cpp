/*
 * Sets up the adventurer of a run and keeps its money, slots and event flags. A new run goes
 * through InitSetting, which turns the stored preferences into difficulty, maniac level, job and
 * start objects; a stored run goes through FromJson, which restores the same state without handing
 * out start objects. During play, ChangeMoney and ChangeHP report to the run statistics as they
 * apply a change. The statistics sink is held by reference and must outlive the player.
 */
#include "player/Player.h"

#include <algorithm>

#include "economy/RandomFunc.h"
#include "host/services/IPreferenceStore.h"
#include "persistence/IRunSetupStatisticsSink.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/StoredMember.h"
#include "player/PlayerObjManager.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {

Player::Player(IRunStatisticsSink& statisticsSink)
    : statistics(statisticsSink),
      playerItems(Defs::PLAYER_ITEM_MAX, std::make_shared<Item>()),
      playerSkills(Defs::PLAYER_SKILL_MAX, std::make_shared<Skill>()) {}

void Player::InitSetting(const NewRunContext& context) {
    // Clearing comes first, because the difficulty and job are written into the same statistics
    // further down and would otherwise be lost.
    context.setupStatistics.ClearAllData();

    const int32_t difficulty = context.preferences.GetInt(KEY_SETTING_DIFFICULTY, 0);
    // The number is checked before the cast, so a damaged preference stops the setup instead of
    // becoming a difficulty that no rule knows.
    if (!Defs::IsDefined<Defs::DIFFICULTY_TYPE>(difficulty))
        throw NotImplementedError("Player::InitSetting: difficulty " + std::to_string(difficulty) + " has no rule");
    Difficulty = static_cast<Defs::DIFFICULTY_TYPE>(difficulty);
    // A maniac run is level 1 at least: the selector shows 1 before it is ever touched (nothing is
    // stored then), and a level-0 clear would unlock nothing. A damaged level stays within 1 to 10.
    ManiacLV = Difficulty == Defs::DIFFICULTY_TYPE::maniac
                   ? std::clamp(context.preferences.GetInt(KEY_SETTING_MANIAC_LEVEL, 0), 1, Defs::MANIAC_LEVEL_MAX)
                   : 0;
    const int32_t job = context.preferences.GetInt(KEY_SETTING_JOB, 0);
    if (!Defs::IsDefined<Defs::JOB_TYPE>(job))
        throw NotImplementedError("Player::InitSetting: job " + std::to_string(job) + " has no start object");
    Job = static_cast<Defs::JOB_TYPE>(job);

    // The job's object is handed over before the curse is chosen, so the relic list passed to
    // GetElementalCurseRelic is read after the starter was added. When that choice yields nothing,
    // the run simply starts without a curse.
    context.objManager.AddStarter(MakeStartObject(context), *this);

    context.setupStatistics.SetDifficulty(Difficulty, ManiacLV);
    context.setupStatistics.SetJob(Job);

    // The level is compared directly here, whatever the difficulty says.
    if (ManiacLV >= CURSED_BY_ELEMENT_LEVEL)
        if (auto curse = context.randomFunc.GetElementalCurseRelic(GetCharacterRelics()))
            context.objManager.AddStarter(std::move(curse), *this);
}

std::shared_ptr<PlayerObj> Player::MakeStartObject(const NewRunContext& context) const {
    switch (Job) {
        case Defs::JOB_TYPE::warrior: return std::make_shared<Relic>(context.relics.At(Defs::RELICS::warrior));
        case Defs::JOB_TYPE::rogue: return std::make_shared<Relic>(context.relics.At(Defs::RELICS::rogue));
        case Defs::JOB_TYPE::priest: return std::make_shared<Relic>(context.relics.At(Defs::RELICS::priest));
        case Defs::JOB_TYPE::tourist: return std::make_shared<Item>(context.items.At(TOURIST_ITEM_POSITION));
    }
    // Reached only when Job holds a value without a case above; a new job needs its own case here
    // to be able to start a run.
    throw NotImplementedError("Player::InitSetting: this job has no start object");
}

// A negative val spends and a positive one earns. With 30 held and val -50, the sum is -20, 50 is
// reported as used, and the money ends at 0. Callers that need the full price paid must compare it
// with GetMoney first.
void Player::ChangeMoney(int32_t val) {
    Money += val;
    // The full amount is counted, even when the money is cut off at 0.
    if (val <= 0)
        statistics.GoldUsed(-val);
    else
        statistics.GoldEarned(val);
    Money = std::max(Money, 0);
}

bool Player::canActivateSkill(int32_t button_num) const {
    if (!canAct() || IsEffect(Defs::EFFECTS::silence)) return false;
    const auto skill = GetSkill(button_num);
    return skill && skill->IsValid() && skill->canActivate();
}

// Only a filled slot is required here: unlike for skills, neither canAct nor silence is asked.
bool Player::canActivateItem(int32_t button_num) const {
    const auto item = GetItem(button_num);
    return item && item->IsValid();
}

std::shared_ptr<Item> Player::GetItem(int32_t num) const {
    return ObjAs<Item>(playerItems.At(num));
}

std::shared_ptr<Skill> Player::GetSkill(int32_t num) const {
    return ObjAs<Skill>(playerSkills.At(num));
}

void Player::ChangeHP(int32_t val, Defs::DAMAGE_TYPE damageType) {
    // Healing gives a negative amount, which the statistics do not count.
    statistics.DamageTaken(std::min(-val, GetHP()));
    // The base rule runs last, since the amount recorded above needs the HP held before the hit:
    // with 12 HP and val -20 it is min(20, 12) = 12, not 20.
    Character::ChangeHP(val, damageType);
}

bool Player::HasEventFlag(Defs::EVENT_FLAG flag) const { return std::ranges::find(eventFlags, flag) != eventFlags.end(); }

nlohmann::json Player::ToJson() const {
    nlohmann::json j;
    WriteCharacterMembers(j);
    j["playerItems"] = playerItems.ToJson();
    j["playerSkills"] = playerSkills.ToJson();
    j["Money"] = Money;
    nlohmann::json flags = nlohmann::json::array();
    // Flags are stored as plain numbers, so renumbering the enum would change the meaning of
    // existing run files.
    for (const auto f : eventFlags) flags.push_back(static_cast<int32_t>(f));
    j["eventFlags"] = std::move(flags);
    j["Difficulty"] = static_cast<int32_t>(Difficulty);
    j["Job"] = static_cast<int32_t>(Job);
    j["ManiacLV"] = ManiacLV;
    return j;
}

// Builds a fresh player and overwrites its state member by member; if a read throws, the
// half-filled player is released and the caller's current one is unaffected. The result has no
// observers or listeners yet: PlayerManager::ReplacePlayer carries them over.
std::unique_ptr<Player> Player::FromJson(const nlohmann::json& j, const Catalogues& catalogues,
                                         IRunStatisticsSink& statistics) {
    constexpr const char* owner = "Player";
    auto player = std::make_unique<Player>(statistics);
    player->ReadCharacterMembers(j, catalogues.equips, catalogues.relics);
    player->playerItems = PlayerObjContainer::FromJson(StoredMember::Get(j, owner, "playerItems"), Defs::PLAYER_ITEM_MAX, "Player.playerItems", [&](const nlohmann::json& slot) {
        return std::make_shared<Item>(Item::FromJson(slot, catalogues.items));
    });
    player->playerSkills = PlayerObjContainer::FromJson(StoredMember::Get(j, owner, "playerSkills"), Defs::PLAYER_SKILL_MAX, "Player.playerSkills", [&](const nlohmann::json& slot) {
        return std::make_shared<Skill>(Skill::FromJson(slot, catalogues.skills));
    });
    player->Money = StoredMember::ReadInt(j, owner, "Money");
    const auto& flags = StoredMember::ReadList(j, owner, "eventFlags");
    for (size_t i = 0; i < flags.size(); ++i) {
        // The type test must come first, because get would convert a fraction such as 2.5 to 2 and
        // would throw the library's own error on a string.
        if (!flags[i].is_number_integer() || !Defs::IsDefined<Defs::EVENT_FLAG>(flags[i].get<int32_t>()))
            throw DataFileError({"Player.eventFlags[" + std::to_string(i) + "]: not an event flag"});
        player->eventFlags.push_back(static_cast<Defs::EVENT_FLAG>(flags[i].get<int32_t>()));
    }
    player->Difficulty = StoredMember::ReadEnum<Defs::DIFFICULTY_TYPE>(j, owner, "Difficulty");
    player->Job = StoredMember::ReadEnum<Defs::JOB_TYPE>(j, owner, "Job");
    player->ManiacLV = StoredMember::ReadInt(j, owner, "ManiacLV");
    return player;
}

}  // namespace qb
