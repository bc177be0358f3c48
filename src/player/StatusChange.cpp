/*
 * Supplies the name of a growth option and refuses the requests it has no answer for: code that
 * handles a PlayerObj must not ask this kind for an identifier, description or stored form.
 */
#include "player/StatusChange.h"

#include <nlohmann/json.hpp>

#include "rules/NotImplementedError.h"

namespace qb {

// Any language other than English gets the Japanese name.
std::string StatusChange::GetName(Defs::LANGUAGE language) const {
    return language == Defs::LANGUAGE::en ? "Status UP" : "能力値上昇";
}

int32_t StatusChange::GetID() const { throw NotImplementedError("StatusChange::GetID: a growth option has no identifier"); }

std::string StatusChange::GetInstruction(Defs::LANGUAGE) const {
    throw NotImplementedError("StatusChange::GetInstruction: a growth option has no description");
}

nlohmann::json StatusChange::ToJson() const {
    throw NotImplementedError("StatusChange::ToJson: a growth option is never stored");
}

}  // namespace qb
