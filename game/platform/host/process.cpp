/*
 * Signals reach the process as readable data on a descriptor, and children are spawned directly
 * and polled without blocking. The two halves depend on each other: the signals blocked here for
 * the descriptor must be unblocked again in a child, and an arriving SIGCHLD is dropped when read,
 * so a child's result comes only from polling it.
 */
#include "game/platform/host/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/signalfd.h>
#include <sys/wait.h>

#include <csignal>
#include <stdexcept>

namespace trumlix {
namespace {

Descriptor DivertSignals() {
    // The last two become error returns of the write that would have raised them.
    for (const int ignored : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) {
        std::signal(ignored, SIG_IGN);
    }
    // Inherited as ignored, it would lose the children's exit codes.
    std::signal(SIGCHLD, SIG_DFL);

    sigset_t diverted;
    sigemptyset(&diverted);
    for (const int signal : {SIGTERM, SIGHUP, SIGCHLD}) {
        sigaddset(&diverted, signal);
    }
    // Only a blocked signal stays pending for the signalfd; otherwise SIGTERM would simply end the
    // process. Threads started later inherit this mask.
    sigprocmask(SIG_BLOCK, &diverted, nullptr);
    return Descriptor(Checked(signalfd(-1, &diverted, SFD_NONBLOCK | SFD_CLOEXEC), "signalfd"));
}

}  // namespace

Signals::Signals() : arrivals_(DivertSignals()) {}

bool Signals::TakeEndRequest() const {
    bool requested = false;
    signalfd_siginfo signal{};
    // The descriptor is non-blocking, so the read fails once it is drained. The loop goes on after
    // an end request, or the descriptor would stay readable.
    while (read(arrivals_.Number(), &signal, sizeof signal) > 0) {
        requested = requested || signal.ssi_signo != SIGCHLD;
    }
    return requested;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::string environmentEntry) {
    // The extra null pointer ends the list, as posix_spawn requires.
    std::vector<char*> arguments(command.size() + 1, nullptr);
    for (std::size_t i = 0; i < command.size(); ++i) {
        arguments[i] = command[i].data();
    }
    std::vector<char*> environment = {environmentEntry.data()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.push_back(*entry);
    }
    environment.push_back(nullptr);

    // A signal mask survives exec, so without an empty one the child would start with SIGTERM
    // blocked.
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int error = posix_spawn(&id_, arguments.front(), nullptr, &attributes, arguments.data(),
                                  environment.data());
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns its error number instead of setting errno.
    if (error != 0) {
        throw std::system_error(error, std::generic_category());
    }
}

std::optional<bool> ChildProcess::PollSuccess() const {
    int status = 0;
    // A zero means that the child still runs. Any other result reaps it, so a later call gets -1
    // and reports false.
    const pid_t ended = waitpid(id_, &status, WNOHANG);
    if (ended == 0) {
        return std::nullopt;
    }
    return ended == id_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Valid only until PollSuccess gives a result, since reaping frees the id for another process.
void ChildProcess::AskToEnd() const {
    kill(id_, SIGTERM);
}

void OccupyStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) {
            // open takes the lowest free number, and the ascending order makes that the number of
            // this stream.
            open("/dev/null", O_RDWR);
        }
    }
}

Descriptor LockCurrentDirectory() {
    // The lock lasts as long as this descriptor is open, so the caller must keep it.
    Descriptor directory(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A file system that knows no locks is no reason not to play.
    if (flock(directory.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("In diesem Verzeichnis läuft schon ein Spiel.");
    }
    return directory;
}

QuietStderr::QuietStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
    if (saved_.Number() >= 0) {
        const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        dup2(nowhere.Number(), STDERR_FILENO);
    }
}

QuietStderr::~QuietStderr() {
    dup2(saved_.Number(), STDERR_FILENO);
}

}  // namespace trumlix
