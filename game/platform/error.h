#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace trumlix {

enum class ErrorNumber {
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    FieldOverflow = 50,
    BadFileNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    DeviceIoError = 57,
    DiskFull = 61,
    BadRecordNumber = 63,
    BadFileName = 64,
    TooManyFiles = 67,
    PermissionDenied = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

/// The failure of a platform operation. `what()` is its cause, or empty when none is known.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(ErrorNumber number, const std::string& cause = {})
        : std::runtime_error(cause), number_(number) {}

    ErrorNumber Number() const { return number_; }

    /// The cause in brackets behind a blank, to follow a message; empty when none is known.
    std::string CauseSuffix() const;

private:
    ErrorNumber number_;
};

/// Raises error 5 unless the condition holds.
void RequireArgument(bool condition);

/// The error for a file operation that the system refused with this `errno` value.
RunTimeError FileError(std::string_view fileName, int systemError);

/// "name: reason", with the system's words for this `errno` value.
std::string SystemCause(std::string_view name, int systemError);

}  // namespace trumlix
