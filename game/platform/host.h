#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/clock.h"

namespace trumlix {

using Duration = std::chrono::nanoseconds;
using Instant = std::chrono::time_point<std::chrono::steady_clock, Duration>;

/// How a child program fared.
struct ChildResult {
    int startError = 0;      ///< The `errno` value when it could not be started.
    bool succeeded = false;  ///< It ran and ended with exit code 0.
};

/// The outside world of a program: Linux in the shipped programs, a script in the tests.
/// Keys and clicks reach the `Machine`, and its frames the window, during the calls that wait.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual Instant Now() = 0;
    virtual LocalTime LocalNow() = 0;

    /// Returns at the deadline, or once the machine is off. A past deadline only serves the window.
    virtual void WaitUntil(Instant deadline) = 0;

    /// Rests between two passes of a poll loop: until there may be new input, and never for long.
    virtual void WaitForInput() = 0;

    /// Runs the program at the path `command[0]` on the same machine and waits for its end.
    virtual ChildResult RunChild(const std::vector<std::string>& command) = 0;

    /// Writes one line of UTF-8 to the standard error stream.
    virtual void Report(std::string_view line) = 0;
};

}  // namespace trumlix
