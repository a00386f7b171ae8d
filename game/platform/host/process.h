#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "game/platform/host/descriptor.h"

namespace trumlix {

/// Makes Ctrl-C and Ctrl-\ harmless, and turns the signals that matter into input on a descriptor,
/// so that they never interrupt anything. Must exist before any library starts a thread.
class Signals {
public:
    Signals();

    /// Readable when the process is asked to end, and when a child has ended.
    int Arrivals() const { return arrivals_.Number(); }

    /// Takes the signals that have arrived, and tells whether one of them asks the process to end.
    bool TakeEndRequest() const;

private:
    Descriptor arrivals_;
};

class ChildProcess {
public:
    /// Starts the program at the path `command[0]`, with no shell and no search, in this process's
    /// environment plus one entry. Throws `std::system_error` when it cannot be started.
    ChildProcess(std::vector<std::string> command, std::string environmentEntry);

    /// Nothing while the child runs; then, once, whether it ended with exit code 0.
    std::optional<bool> PollSuccess() const;

    void AskToEnd() const;

private:
    pid_t id_ = 0;
};

/// Opens /dev/null on each standard stream that is closed. Its number would otherwise go to the
/// machine or a file, which the next error line would then overwrite.
void OccupyStandardStreams();

/// Holds the current directory against a second game; throws when another holds it already.
Descriptor LockCurrentDirectory();

/// Discards what is written to the standard error stream for as long as it lives.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();

private:
    Descriptor saved_;
};

}  // namespace trumlix
