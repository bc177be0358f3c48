#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "text/ILanguageSource.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// The job descriptions of the settings scene, one per job, in the language of the moment. The screen
// element that shows them asks GetStr whenever the chosen job changes.
class JobText {
public:
    // One identifier per job, named like the job ("warrior", ...), in job order.
    static std::span<const TextSlot> Slots();

    JobText(const TextTable& table, const ILanguageSource& language);

    // The description of job `num`; a number outside the jobs is a not-implemented error.
    const std::string& GetStr(int32_t num) const;

private:
    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb
