#include <CLI/CLI.hpp>

#include "CliOptions.h"

namespace qb::cli {

void RegisterSim(CLI::App&, const CliOptions&) {}

}  // namespace qb::cli
