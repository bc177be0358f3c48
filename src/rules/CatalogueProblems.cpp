/*
 * Formats record paths and problem lines, and throws the collected lines as one DataFileError.
 */
#include "rules/CatalogueProblems.h"

#include "rules/DataFileError.h"

namespace qb {

std::string RecordPath(std::string_view list, size_t index, std::string_view name) {
    std::string path(list);
    path += '[' + std::to_string(index) + ']';
    // A nameless record is shown by its index alone, without empty parentheses.
    if (!name.empty()) {
        path += " (";
        path += name;
        path += ')';
    }
    return path;
}

void CatalogueProblems::Add(std::string_view where, std::string_view what) {
    std::string line = file;
    line += ": ";
    if (!where.empty()) {
        line += where;
        line += ": ";
    }
    line += what;
    lines.push_back(std::move(line));
}

void CatalogueProblems::ThrowIfAny() const {
    // The error receives a copy, so the collector still has its lines afterwards.
    if (!lines.empty()) throw DataFileError(lines);
}

}  // namespace qb
