#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "presentation/main/DrawnMainSceneScreens.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Player.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"
#include "presentation/ScreenTestSupport.h"
#include "presentation/hands/HandsUI.h"

namespace qb::presentation::test {

// The drawn main scene with the hands, and the rules' screens put where a test wants them: a shop of
// chosen goods, a reward list, the rest event, presses of exactly so many fixed steps.
class HandsFixture : public ScreenFixture {
protected:
    // A run begun by this request; with `quiet` the tips are off, so that no tip covers the windows.
    void StartWith(uint64_t seed, const std::string& lang, const nlohmann::json& request, bool quiet) {
        session = std::make_unique<play::PlaySession>(Data(), WithDrawnScreens(play::PlayOptions{seed, lang, std::nullopt}));
        if (quiet) {
            ASSERT_TRUE(session->Handle({{"cmd", "set"}, {"key", "enableTips"}, {"value", 0}}).value("ok", false));
        }
        const nlohmann::json answer = session->Handle(request);
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        app.Scenes().Register(MainScreen::NAME, [this](ui::Application& a) { return std::make_unique<MainScreen>(a, *session); });
        app.Scenes().LoadScene(MainScreen::NAME);
        Frames(3);
        ASSERT_NE(Screen(), nullptr);
    }
    void StartQuiet(uint64_t seed, const std::string& lang) {
        StartWith(seed, lang, {{"cmd", "new"}, {"job", "warrior"}, {"difficulty", "normal"}}, true);
    }
    HandsUI& Hands() { return *Screen()->Hands(); }
    Player& ThePlayer() { return Main().managers.GetPlayer(); }
    GameManager& Game() { return Main().managers.GetGameManager(); }
    const CatalogueStore& Catalogues() { return Data().Catalogues(); }

    std::shared_ptr<PlayerObj> MakeItem(int32_t position) {
        return std::make_shared<Item>(Catalogues().GetItemData().At(position));
    }
    std::shared_ptr<PlayerObj> MakeSkill(int32_t id) {
        return std::make_shared<Skill>(Catalogues().GetSkillData().At(id), Main().managers.GetManiacManager());
    }
    std::shared_ptr<PlayerObj> MakeEquip(int32_t id) { return std::make_shared<Equip>(Catalogues().GetEquipData().At(id)); }
    // The first skill or equipment of this rarity in its catalogue.
    std::shared_ptr<PlayerObj> MakeRareSkill() {
        const auto& list = Catalogues().GetSkillData().SkillParameterList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Rarity == Defs::RARITY::Rare) return MakeSkill(static_cast<int32_t>(i));
        return MakeSkill(1);
    }
    void SetMoney(int32_t money) { ThePlayer().ChangeMoney(money - ThePlayer().GetMoney()); }

    void OpenShop(std::vector<std::shared_ptr<PlayerObj>> goods) {
        Game().EnterShopState(std::move(goods));
        Settle();
    }
    void OpenReward(std::vector<std::shared_ptr<PlayerObj>> list) {
        Game().EnterRewardState(std::move(list));
        Settle();
    }
    void OpenRest() {
        EventManager& events = Main().managers.GetEventManager();
        Game().EnterRandomEvent(events.CreateHealEvent(ThePlayer(), 3));
        Settle();
    }

    // Exactly one fixed step a frame.
    void Steps(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            host.PumpEvents(app);
            app.Frame(ui::Application::FIXED_STEP);
        }
    }
    ui::Vec2 CentreOf(ui::Node& node) {
        const ui::Rect r = node.LocalRect();
        return node.WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
    }
    // Holds a finger on the node for `steps` fixed steps, then lifts it (where it went down, or at `liftAt`).
    void Hold(ui::Node& node, int32_t steps, std::optional<ui::Vec2> liftAt = std::nullopt) {
        const ui::Vec2 p = CentreOf(node);
        host.InjectTouch(ui::PointerPhase::Down, p, 5);
        Steps(steps);
        if (liftAt) {
            host.InjectTouch(ui::PointerPhase::Move, *liftAt, 5);
            Steps(1);
        }
        host.InjectTouch(ui::PointerPhase::Up, liftAt.value_or(p), 5);
        Steps(1);
        Settle();
    }
};

}  // namespace qb::presentation::test
