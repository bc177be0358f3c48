#include "flow/PlayerSaveTarget.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace qb {

nlohmann::json PlayerSaveTarget::Save() const { return players.GetPlayer().ToJson(); }

ISaveLoadTarget::AdoptStep PlayerSaveTarget::Load(const nlohmann::json& stored) {
    // Held through a shared_ptr because the step is a std::function, which must be copyable.
    auto loaded = std::make_shared<std::unique_ptr<Player>>(Player::FromJson(stored, objects, sink));
    return [this, loaded] {
        if (*loaded) players.ReplacePlayer(std::move(*loaded));
    };
}

}  // namespace qb
