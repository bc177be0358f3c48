/*
 * Supplies the tests of headless play with sessions over one shared set of data, and with helpers
 * that list and search the action ids of an answer.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/SceneNames.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"

namespace qb::test {

// The shipped data, loaded once for every test of headless play.
inline const play::PlayData& ShippedPlayData() {
    // Built on the first call and kept until the program ends, so sessions may go on using it.
    static const play::PlayData data(QB_DATA_DIR);
    return data;
}

inline play::PlaySession MakeSession(uint64_t seed, const std::string& lang = "en") {
    return play::PlaySession(ShippedPlayData(), play::PlayOptions{seed, lang, std::nullopt});
}

inline std::vector<std::string> Ids(const nlohmann::json& answer) {
    std::vector<std::string> ids;
    for (const auto& a : answer.at("actions")) ids.push_back(a.at("id").get<std::string>());
    return ids;
}

inline bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace qb::test
