/*
 * Holds a folder tree as two flat collections: a map from normal path to bytes and a set of folder
 * paths. The calls here that take a path normalise it first and give up if that fails, so lookups
 * and inserts agree on one spelling. A write or rename below the root needs the parent folder in
 * the set already, made by CreateFolder or PutFile. The fault flags act on Read, WriteAtomic,
 * Remove and Rename; the direct-access helpers for tests ignore them.
 */
#include "host/null/MemoryFileSystem.h"

#include "host/services/RelativePath.h"

namespace qb {

bool MemoryFileSystem::ParentExists(const std::string& normalPath) const {
    // A path without a slash sits in the root, which needs no entry of its own; for "saves/a.bin"
    // the set must hold "saves".
    const size_t slash = normalPath.rfind('/');
    return slash == std::string::npos || folders.count(normalPath.substr(0, slash)) != 0;
}

bool MemoryFileSystem::Exists(const std::string& path) const {
    const auto p = NormalizeRelativePath(path);
    return p && (files.count(*p) != 0 || folders.count(*p) != 0);
}

std::optional<std::vector<uint8_t>> MemoryFileSystem::Read(const std::string& path) const {
    const auto p = NormalizeRelativePath(path);
    if (!p || readsFail) return std::nullopt;
    const auto it = files.find(*p);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemoryFileSystem::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    const auto p = NormalizeRelativePath(path);
    if (!p || !ParentExists(*p) || folders.count(*p) != 0) return false;

    // A one-shot fault wins over the standing one and is spent here, after the path checks, so a
    // call refused for its path leaves it armed for the next write.
    const WriteFault fault = nextWriteFault != WriteFault::none ? nextWriteFault : everyWriteFault;
    nextWriteFault = WriteFault::none;
    const std::string temp = TempPathFor(*p);
    switch (fault) {
        case WriteFault::beforeWriting: return false;
        case WriteFault::midway:
            // The half is rounded down: 5 bytes leave 2 in the temporary file. The target keeps
            // its old content in each of the fault cases.
            files[temp] = std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
            return false;
        case WriteFault::beforeRename: files[temp] = bytes; return false;
        case WriteFault::none: break;
    }
    // A temporary file left by an earlier failed write must not outlive a successful one.
    files.erase(temp);
    files[*p] = bytes;
    ++completedWrites;
    return true;
}

bool MemoryFileSystem::Remove(const std::string& path) {
    const auto p = NormalizeRelativePath(path);
    if (!p) return false;
    // A missing file counts as removed, even while removesFail is set.
    if (files.count(*p) == 0) return true;
    if (removesFail) return false;
    files.erase(*p);
    return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    const auto source = NormalizeRelativePath(from);
    const auto target = NormalizeRelativePath(to);
    if (!source || !target || renamesFail || !ParentExists(*target)) return false;
    const auto it = files.find(*source);
    if (it == files.end() || folders.count(*target) != 0) return false;
    // Taking the bytes out and erasing the source before assigning the target means that renaming
    // a file onto itself keeps its content. An existing target is replaced.
    std::vector<uint8_t> bytes = std::move(it->second);
    files.erase(it);
    files[*target] = std::move(bytes);
    return true;
}

bool MemoryFileSystem::CreateFolder(const std::string& path) {
    const auto p = NormalizeRelativePath(path);
    if (!p) return false;
    // Like create_directories: every folder on the way is made; a file in the way fails it.
    size_t slash = 0;
    while (true) {
        // Each pass takes a longer prefix: "a/b/c" gives "a", then "a/b", then the whole path once
        // no slash is left and npos is the length. Folders made before a file blocks the way stay.
        slash = p->find('/', slash + 1);
        const std::string step = p->substr(0, slash);
        if (files.count(step) != 0) return false;
        folders.insert(step);
        if (slash == std::string::npos) return true;
    }
}

void MemoryFileSystem::ClearFaults() {
    nextWriteFault = WriteFault::none;
    everyWriteFault = WriteFault::none;
    renamesFail = removesFail = readsFail = false;
}

void MemoryFileSystem::PutFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const auto p = NormalizeRelativePath(path);
    if (!p) return;
    const size_t slash = p->rfind('/');
    if (slash != std::string::npos) CreateFolder(p->substr(0, slash));
    files[*p] = bytes;
}

void MemoryFileSystem::PutFile(const std::string& path, std::string_view text) {
    PutFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::string> MemoryFileSystem::FileText(const std::string& path) const {
    const auto p = NormalizeRelativePath(path);
    if (!p) return std::nullopt;
    const auto it = files.find(*p);
    if (it == files.end()) return std::nullopt;
    return std::string(it->second.begin(), it->second.end());
}

std::vector<std::string> MemoryFileSystem::FilePaths() const {
    std::vector<std::string> out;
    // The map is ordered by path, so the result is sorted; leftover temporary files are listed
    // too.
    for (const auto& [path, bytes] : files) out.push_back(path);
    return out;
}

bool MemoryFileSystem::FolderExists(const std::string& path) const {
    const auto p = NormalizeRelativePath(path);
    return p && folders.count(*p) != 0;
}

}  // namespace qb
