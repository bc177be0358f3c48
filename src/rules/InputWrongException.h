#pragma once

#include <exception>

namespace qb {

// A broken data invariant met during play (a draw with no candidate, room frequencies short of 100,
// an index outside its slots). It carries nothing of its own; the operation that met it is abandoned.
class InputWrongException : public std::exception {
public:
    const char* what() const noexcept override { return "InputWrongException"; }
};

}  // namespace qb
