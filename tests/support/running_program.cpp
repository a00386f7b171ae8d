#include "tests/support/running_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "game/platform/host/descriptor.h"
#include "tests/support/folder.h"

namespace trumlix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t Start(std::vector<std::string> command, const std::string& outputFile) {
    std::vector<char*> arguments(command.size() + 1, nullptr);
    for (std::size_t i = 0; i < command.size(); ++i) {
        arguments[i] = command[i].data();
    }
    const Descriptor output(
        Checked(open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), "open"));
    const pid_t id = Checked(fork(), "fork");
    setpgid(id, 0);  // On both sides, so that it holds whichever of them goes on first.
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output.Number(), STDOUT_FILENO);
        dup2(output.Number(), STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    return id;
}

}  // namespace

void Await(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 200s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what);
        }
        std::this_thread::sleep_for(10ms);
    }
}

RunningProgram::RunningProgram(std::vector<std::string> command, std::string outputFile)
    : outputFile_(std::move(outputFile)), id_(Start(std::move(command), outputFile_)) {}

RunningProgram::~RunningProgram() {
    for (int patience = 200; patience > 0 && !ExitCode(); --patience) {
        kill(id_, SIGTERM);
        std::this_thread::sleep_for(10ms);
    }
    kill(-id_, SIGKILL);
    if (!exitCode_) {
        waitpid(id_, nullptr, 0);
    }
}

std::string RunningProgram::Output() const {
    return ReadFile(outputFile_);
}

std::optional<int> RunningProgram::ExitCode() {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_;
}

int RunningProgram::AwaitExit() {
    Await("the end of a program", [&] { return ExitCode().has_value(); });
    return *exitCode_;
}

void RunningProgram::AwaitWhileRunning(const std::string& what,
                                       const std::function<bool()>& condition) {
    Await(what, [&] {
        if (ExitCode()) {
            throw std::runtime_error("ended during the wait for " + what + ": " + Output());
        }
        return condition();
    });
}

std::vector<pid_t> RunningProgram::Group() const {
    std::vector<pid_t> members;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const pid_t process = std::atoi(entry.path().filename().c_str());
        const std::vector<std::string> stat = ProcessStat(process);
        if (stat.size() > 2 && stat[0] != "Z" && stat[2] == std::to_string(id_)) {
            members.push_back(process);
        }
    }
    return members;
}

long RunningProgram::OpenDescriptors() const {
    return std::distance(fs::directory_iterator("/proc/" + std::to_string(id_) + "/fd"), {});
}

std::string RunCommand(const std::vector<std::string>& command) {
    RunningProgram program(command, "command.log");
    if (program.AwaitExit() != 0) {
        throw std::runtime_error(command.front() + " failed: " + program.Output());
    }
    return program.Output();
}

std::vector<std::string> ProcessStat(pid_t process) {
    const std::string line = ReadFile("/proc/" + std::to_string(process) + "/stat");
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    return {std::istream_iterator<std::string>(fields), {}};
}

}  // namespace trumlix
