/*
 * Serves job descriptions from a shared text table, whose slot list is built here at compile time
 * with the job's number as its row, in the language the source reports at each call.
 */
#include "text/JobText.h"

#include <array>
#include <stdexcept>

#include "rules/NotImplementedError.h"

namespace qb {

namespace {

constexpr std::array<TextSlot, Defs::JOB_TYPE_COUNT> MakeJobSlots() {
    std::array<TextSlot, Defs::JOB_TYPE_COUNT> slots{};
    for (int32_t job = 0; job < Defs::JOB_TYPE_COUNT; ++job) {
        slots[static_cast<size_t>(job)] = TextSlot{job, Defs::ToString(static_cast<Defs::JOB_TYPE>(job)), 0, false};
    }
    return slots;
}

constexpr std::array<TextSlot, Defs::JOB_TYPE_COUNT> JOB_SLOTS = MakeJobSlots();

}  // namespace

std::span<const TextSlot> JobText::Slots() { return JOB_SLOTS; }

JobText::JobText(const TextTable& textTable, const ILanguageSource& languageSource)
    : table(textTable), language(languageSource) {
    // Compares the address of the slot list, not its contents, so a table made from an equal copy
    // is refused too.
    if (table.Slots().data() != Slots().data()) {
        throw std::logic_error("JobText needs the job description table, given " + table.FileName());
    }
}

const std::string& JobText::GetStr(int32_t num) const {
    // Checked before the lookup so that the error names the job.
    if (!Defs::IsDefined<Defs::JOB_TYPE>(num)) {
        throw NotImplementedError("JobText.GetStr: no description for job " + std::to_string(num));
    }
    return table.Get(num, language.CurrentLanguage());
}

}  // namespace qb
