#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trumlix {

/// Asks again and again until the condition holds; throws, naming `what`, when it never does.
void Await(const std::string& what, const std::function<bool()>& condition);

/// A program in a process group of its own, which does not outlive this object.
class RunningProgram {
public:
    /// Its standard output and error go to the file.
    RunningProgram(std::vector<std::string> command, std::string outputFile);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    pid_t Id() const { return id_; }
    std::string Output() const;

    /// Once it has ended: its exit code, or 128 plus the signal that killed it.
    std::optional<int> ExitCode();
    int AwaitExit();

    /// Like `Await`, but throws at once, with the program's output, when the program has ended.
    void AwaitWhileRunning(const std::string& what, const std::function<bool()>& condition);

    /// The living processes of its group, itself included.
    std::vector<pid_t> Group() const;

    long OpenDescriptors() const;

private:
    std::string outputFile_;
    pid_t id_;
    std::optional<int> exitCode_;
};

/// Runs a command to its end and returns its output; throws when it fails.
std::string RunCommand(const std::vector<std::string>& command);

/// A process's line in /proc/ID/stat from its third field, the state, on; empty when it is gone.
std::vector<std::string> ProcessStat(pid_t process);

}  // namespace trumlix
