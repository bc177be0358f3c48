#pragma once

#include <stdexcept>
#include <string>

namespace qb {

// An enumeration value that a rule's table has no row for.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace qb
