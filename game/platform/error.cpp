/*
 * Translates errno values into the numbered errors that callers catch as RunTimeError, with the
 * file's name and the system's reason as the cause.
 */
#include "game/platform/error.h"

#include <cerrno>
#include <system_error>

namespace trumlix {
namespace {

// Several system errors share one number, and a value not listed, even 0, becomes DeviceIoError.
// ENOENT does not tell a missing file from a missing directory, so a caller that knows it was the
// directory raises PathNotFound itself, as File::OpenForUpdate does.
ErrorNumber FileErrorNumber(int systemError) {
    switch (systemError) {
        case ENOENT:
            return ErrorNumber::FileNotFound;
        case ENOTDIR:
            return ErrorNumber::PathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ErrorNumber::DiskFull;
        case ENAMETOOLONG:
        case EILSEQ:
        case EINVAL:
        case ELOOP:
            return ErrorNumber::BadFileName;
        case EMFILE:
        case ENFILE:
            return ErrorNumber::TooManyFiles;
        case EROFS:
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return ErrorNumber::PermissionDenied;
        case ENOMEDIUM:
        case ENODEV:
        case ENXIO:
            return ErrorNumber::DiskNotReady;
        case EMEDIUMTYPE:
        case EUCLEAN:
            return ErrorNumber::DiskMediaError;
        case EACCES:
        case EPERM:
        case EISDIR:
            return ErrorNumber::PathFileAccessError;
        case ENOMEM:
            return ErrorNumber::OutOfMemory;
        default:
            return ErrorNumber::DeviceIoError;
    }
}

}  // namespace

std::string RunTimeError::CauseSuffix() const {
    const std::string cause = what();
    // An empty cause stays empty, so that a message gets no bare brackets; "A: b" becomes " (A:
    // b)".
    return cause.empty() ? cause : " (" + cause + ")";
}

void RequireArgument(bool condition) {
    if (!condition) {
        throw RunTimeError(ErrorNumber::IllegalFunctionCall);
    }
}

// Returns the error instead of throwing it, so the throw stands at the caller.
RunTimeError FileError(std::string_view fileName, int systemError) {
    return RunTimeError(FileErrorNumber(systemError), SystemCause(fileName, systemError));
}

std::string SystemCause(std::string_view name, int systemError) {
    return std::string(name) + ": " + std::generic_category().message(systemError);
}

}  // namespace trumlix
