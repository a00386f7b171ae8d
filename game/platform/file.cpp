/*
 * Reads and writes files at byte offsets and deletes files by name or pattern, turning each
 * refusal of the system into a RunTimeError. A File keeps the reason why it may not be written,
 * and WriteAt raises it before touching the stream. ReadAt and WriteAt both go through Seek, so no
 * call depends on where the last one stopped.
 */
#include "game/platform/file.h"

#include <fnmatch.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/platform/error.h"

namespace trumlix {
namespace {

std::vector<std::string> MatchingNames(const std::string& pattern) {
    // A name without wildcards is returned unchecked; if the file is missing, unlink reports it.
    if (pattern.find_first_of("*?") == std::string::npos) {
        return {pattern};
    }
    // The names are collected before the first one is deleted, so deleting does not disturb the
    // listing. A directory that cannot be opened yields no names, just like one without a match.
    std::vector<std::string> names;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(".", unreadable)) {
        const std::string name = entry.path().filename();
        // FNM_PERIOD keeps "*" and "?" from matching a leading dot, so "*" spares hidden files.
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

File::File(std::string name, std::FILE* stream, int writeRefusal)
    : name_(std::move(name)), stream_(stream), writeRefusal_(writeRefusal) {
    // Unbuffered, so that a write fails where it is made and not when the file is closed.
    std::setbuf(stream, nullptr);
}

File File::OpenForReading(const std::string& name) {
    // The "e" closes the stream in a program started by exec, so a child does not inherit it.
    std::FILE* stream = std::fopen(name.c_str(), "rbe");
    if (stream == nullptr) {
        throw FileError(name, errno);
    }
    return File(name, stream, EACCES);
}

File File::OpenForUpdate(const std::string& name) {
    // "r+" keeps the contents but needs an existing file. "w+" would empty one, so it is tried
    // only after ENOENT.
    if (std::FILE* stream = std::fopen(name.c_str(), "r+be")) {
        return File(name, stream, 0);
    }
    const int refusal = errno;
    if (refusal == ENOENT) {
        if (std::FILE* stream = std::fopen(name.c_str(), "w+be")) {
            return File(name, stream, 0);
        }
        // ENOENT while creating means that a directory on the path is missing, hence error 76 and
        // not 53.
        throw errno == ENOENT ? RunTimeError(ErrorNumber::PathNotFound, SystemCause(name, ENOENT))
                              : FileError(name, errno);
    }
    if (refusal == EACCES || refusal == EPERM) {
        if (std::FILE* stream = std::fopen(name.c_str(), "rbe")) {
            return File(name, stream, refusal);
        }
    }
    throw FileError(name, refusal);
}

std::size_t File::ReadAt(long offset, std::span<char> bytes) {
    Seek(offset);
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), stream_.get());
    // A short count is normal at the end of the file; only the stream's error flag marks a
    // failure.
    if (std::ferror(stream_.get()) != 0) {
        throw FileError(name_, errno);
    }
    return count;
}

void File::WriteAt(long offset, std::span<const char> bytes) {
    if (writeRefusal_ != 0) {
        throw FileError(name_, writeRefusal_);
    }
    Seek(offset);
    errno = ENOSPC;  // Stands for a short write for which the system gives no reason.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size()) {
        throw FileError(name_, errno);
    }
}

void File::Seek(long offset) {
    // Drops the error flag of an earlier call, which ReadAt would otherwise take for its own. The
    // fseek is also what C requires between reading and writing on an update stream.
    std::clearerr(stream_.get());
    if (std::fseek(stream_.get(), offset, SEEK_SET) != 0) {
        throw FileError(name_, errno);
    }
}

void DeleteFile(const std::string& name) {
    const std::vector<std::string> matches = MatchingNames(name);
    if (matches.empty()) {
        throw FileError(name, ENOENT);
    }
    // Stops at the first refusal; the matches before it stay deleted.
    for (const std::string& match : matches) {
        if (unlink(match.c_str()) != 0) {
            throw FileError(match, errno);
        }
    }
}

}  // namespace trumlix
