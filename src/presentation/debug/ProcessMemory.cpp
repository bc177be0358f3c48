/*
 * Reads the process's resident page count from Linux's /proc and turns it into bytes with the
 * system's page size.
 */
#include "presentation/debug/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace qb::presentation {

int64_t ResidentMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace qb::presentation
