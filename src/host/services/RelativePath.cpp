/*
 * Rebuilds a path from its steps between '/' marks, so doubled and trailing slashes and "." steps
 * vanish.
 */
#include "host/services/RelativePath.h"

#include <filesystem>

namespace qb {

std::optional<std::string> NormalizeRelativePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return std::nullopt;
    const std::filesystem::path asPath{std::string(path)};
    if (path.front() == '/' || asPath.is_absolute() || asPath.has_root_name() || asPath.has_root_directory())
        return std::nullopt;

    std::string normal;
    size_t start = 0;
    // After the last step start becomes size() + 1, which ends the loop; start == size() is still
    // valid for substr and gives an empty step.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step == "..") return std::nullopt;
        if (!step.empty() && step != ".") {
            if (!normal.empty()) normal += '/';
            normal += step;
        }
        start = end + 1;
    }
    if (normal.empty()) return std::nullopt;
    return normal;
}

}  // namespace qb
