/*
 * Carries out file operations below one root folder and reports failures to the log. Each public
 * operation first passes its path through Resolve, which yields a full path under the root or logs
 * a refusal; a refused path ends the operation before the disk is touched. WriteAtomic builds on
 * the helpers here: WriteAll fills a temporary file, a rename puts it in place, and SyncFolder
 * flushes the folder entry, as it also does after Rename.
 */
#include "host/services/LocalFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "host/services/RelativePath.h"

namespace qb {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // Continues where the last write stopped: if 4096 of 10000 bytes were taken, the next call
        // offers the remaining 5904 from offset 4096.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // An interrupted call that returns an error has written nothing, so done still holds
            // and the same range is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut: the folder entry itself is flushed.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing the folder is a best effort: the rename has already happened, so a failure here
    // does not turn the operation into a failed one.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalFileSystem::LocalFileSystem(std::filesystem::path rootFolder, ILog& logSink)
    : root(std::move(rootFolder)), log(logSink) {}

std::optional<std::filesystem::path> LocalFileSystem::Resolve(const std::string& path, const char* operation) const {
    const auto relative = NormalizeRelativePath(path);
    if (!relative) {
        log.Error(std::string("[LocalFileSystem] ") + operation + " refused for \"" + path +
                  "\": only paths inside the data folder are allowed (relative, without \"..\")");
        return std::nullopt;
    }
    return root / *relative;
}

void LocalFileSystem::ReportFailure(const char* operation, const std::string& path, const std::string& reason) const {
    log.Error(std::string("[LocalFileSystem] ") + operation + " failed for \"" + path + "\": " + reason);
}

bool LocalFileSystem::Exists(const std::string& path) const {
    const auto full = Resolve(path, "Exists");
    std::error_code ec;
    // With an error code the check does not throw; a path whose state cannot be determined counts
    // as not existing.
    return full && std::filesystem::exists(*full, ec);
}

std::optional<std::vector<uint8_t>> LocalFileSystem::Read(const std::string& path) const {
    const auto full = Resolve(path, "Read");
    if (!full) return std::nullopt;
    std::error_code ec;
    // A missing file or a folder gives nothing without a log line; only a file that is there but
    // cannot be read is reported.
    if (!std::filesystem::is_regular_file(*full, ec)) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        ReportFailure("Read", path, ErrnoText());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    char chunk[4096];
    // The last read usually comes up short and fails, yet it has delivered bytes, hence the gcount
    // test. A file of 10000 bytes arrives as 4096, 4096 and 1808; the next read gives 0 and ends
    // the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    // Reaching the end also sets the fail state, so only bad() tells a real read error from a
    // normal finish.
    if (in.bad()) {
        ReportFailure("Read", path, "the file could not be read to its end");
        return std::nullopt;
    }
    return bytes;
}

bool LocalFileSystem::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    const auto target = Resolve(path, "WriteAtomic");
    if (!target) return false;
    const std::filesystem::path temp = TempPathFor(target->string());

    // O_TRUNC empties a temporary file left by an interrupted write. Mode 0600 lets only the owner
    // read and write a newly created file, and the rename carries that mode over to the target.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        ReportFailure("WriteAtomic", path, "cannot create the temporary file: " + ErrnoText());
        return false;
    }
    // errno is taken before close() or unlink() can change it.
    const auto fail = [&](const std::string& step, int error) {
        ::unlink(temp.c_str());
        ReportFailure("WriteAtomic", path, step + ": " + std::strerror(error) + " (the previous file is unchanged)");
        return false;
    };
    const auto failAndClose = [&](const std::string& step) {
        const int error = errno;
        ::close(fd);
        return fail(step, error);
    };
    if (!WriteAll(fd, bytes)) return failAndClose("writing the temporary file");
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // pointing at incomplete content.
    if (::fsync(fd) != 0) return failAndClose("flushing the temporary file");
    // A failed close goes to fail and not to failAndClose, since the descriptor must not be closed
    // a second time: its number may already belong to another file.
    if (::close(fd) != 0) return fail("closing the temporary file", errno);
    if (::rename(temp.c_str(), target->c_str()) != 0) return fail("renaming the temporary file into place", errno);
    SyncFolder(target->parent_path());
    return true;
}

bool LocalFileSystem::Remove(const std::string& path) {
    const auto full = Resolve(path, "Remove");
    if (!full) return false;
    std::error_code ec;
    // Removing a missing file sets no error, so it ends in true. A folder that is not empty does
    // set one.
    std::filesystem::remove(*full, ec);
    if (ec) {
        ReportFailure("Remove", path, ec.message());
        return false;
    }
    return true;
}

bool LocalFileSystem::Rename(const std::string& from, const std::string& to) {
    const auto source = Resolve(from, "Rename");
    const auto target = Resolve(to, "Rename");
    if (!source || !target) return false;
    std::error_code ec;
    // An existing file at the target is replaced, so a caller that wants to keep it has to pick a
    // free name first.
    std::filesystem::rename(*source, *target, ec);
    if (ec) {
        // The inner quotes complete the ones ReportFailure adds, giving: Rename failed for "a" to
        // "b".
        ReportFailure("Rename", from + "\" to \"" + to, ec.message());
        return false;
    }
    SyncFolder(target->parent_path());
    return true;
}

bool LocalFileSystem::CreateFolder(const std::string& path) {
    const auto full = Resolve(path, "CreateFolder");
    if (!full) return false;
    std::error_code ec;
    std::filesystem::create_directories(*full, ec);
    // A folder that already exists counts as success, since the call sets no error for it and the
    // check then passes.
    if (ec || !std::filesystem::is_directory(*full, ec)) {
        ReportFailure("CreateFolder", path, ec ? ec.message() : "a file of that name is in the way");
        return false;
    }
    return true;
}

}  // namespace qb
