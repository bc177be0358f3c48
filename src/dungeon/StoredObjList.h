#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "player/Player.h"
#include "player/PlayerObj.h"

namespace qb {

// A shop's goods or a treasure's objects in their stored form. The list mixes kinds, so each object is
// stored with its own members and a member "kind": "Equip", "Item", "Skill" or "Relic".
class StoredObjList {
public:
    using ObjList = std::vector<std::shared_ptr<PlayerObj>>;

    // A growth option (or any other kind) cannot be stored and raises NotImplementedError.
    static nlohmann::json ToJson(const ObjList& objs);
    // Each object finds its catalogue record again; `owner` names the list in error messages.
    static ObjList FromJson(const nlohmann::json& j, const Player::Catalogues& catalogues, std::string_view owner);
};

}  // namespace qb
