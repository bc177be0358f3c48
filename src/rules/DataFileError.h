#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

// A data file that cannot be used: every problem found in it, each naming the file, the record path,
// the field, what was found and what was expected, e.g.
// "EnemyData.json: EnemyParameterList[12].AttackPatternFrequency: 3 entries, AttackPattern has 4".
class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(std::vector<std::string> problemList)
        : std::runtime_error(Join(problemList)), problems(std::move(problemList)) {}

    const std::vector<std::string>& Problems() const { return problems; }

private:
    static std::string Join(const std::vector<std::string>& list) {
        std::string out;
        for (const auto& p : list) {
            if (!out.empty()) out += '\n';
            out += p;
        }
        return out;
    }
    std::vector<std::string> problems;
};

}  // namespace qb
