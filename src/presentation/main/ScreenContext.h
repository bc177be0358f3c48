#pragma once

#include <cstdint>
#include <random>

#include "flow/HeadlessGame.h"
#include "persistence/GameEnvironment.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "presentation/text/Localized.h"

namespace qb::presentation {

// What every part of the main scene reads from: the session that holds the one composition of the
// rules, its data, the registry of localizing elements and the cosmetic random source (shake,
// particles, flicker, the enemy information window's sample), which the rules never draw from.
struct ScreenContext {
    play::PlaySession& session;
    LCContainer& localize;
    std::mt19937& cosmetic;

    const play::PlayData& Data() const { return session.Data(); }
    HeadlessGame::MainScene* Main() const { return session.Game().Main(); }
    GameEnvironment Options() const { return GameEnvironment(session.Preferences(), session.Device()); }
    Defs::LANGUAGE Language() const {
        return Options().GetValue(GameEnvironment::EnvID::language) == static_cast<int32_t>(Defs::LANGUAGE::en)
                   ? Defs::LANGUAGE::en
                   : Defs::LANGUAGE::jp;
    }
    bool Option(GameEnvironment::EnvID id) const { return Options().GetValue(id) != 0; }
    // A uniform real in -1..1 from the cosmetic source.
    float CosmeticSigned() const { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(cosmetic); }
};

}  // namespace qb::presentation
