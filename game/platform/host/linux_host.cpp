/*
 * Runs a program on Linux, either as the owner of the shared machine, with a Desktop, or as a
 * child without one. The waiting calls alternate between Doze, which sleeps until a signal, the
 * doorbell or a time limit, and Serve, which exchanges input and pictures. The owner rings for new
 * input, a child for a new frame. Setting poweredOff, which both sides see, ends the waits.
 */
#include "game/platform/host/linux_host.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "game/platform/host/desktop.h"

namespace trumlix {
namespace {

using namespace std::chrono_literals;

/// SDL offers no descriptor to sleep on, so the owner looks for its events this often.
constexpr Duration OWNERS_LONGEST_DOZE = 8ms;

/// The doorbell wakes a child for new input; this only paces it through keys that have piled up.
constexpr Duration CHILDS_LONGEST_DOZE = 40ms;

/// A child that does not end when asked is left behind rather than killed: it may be writing.
constexpr Duration PATIENCE_WITH_A_CHILD = 1s;

std::unique_ptr<Desktop> OpenDesktop(Machine& machine) {
    const QuietStderr quiet;  // Sound and graphics libraries chatter while they look for devices.
    return std::make_unique<Desktop>(machine);
}

void WriteErrorLine(std::string_view line) {
    std::fputs((std::string(line) + '\n').c_str(), stderr);
}

}  // namespace

// shared_ has to be initialised first, as the other members depend on who owns the machine.
// announcedFrame_ starts at the current frame, so a child rings only once it has drawn something.
LinuxHost::LinuxHost()
    : shared_(SharedMachine::InheritOrCreate()),
      directoryLock_(shared_.IsOwner() ? LockCurrentDirectory() : Descriptor()),
      desktop_(shared_.IsOwner() ? OpenDesktop(GetMachine()) : nullptr),
      announcedFrame_(GetMachine().frame) {}

LinuxHost::~LinuxHost() = default;

Instant LinuxHost::Now() {
    return std::chrono::steady_clock::now();
}

LocalTime LinuxHost::LocalNow() {
    // Date and time come from a single reading, so they cannot disagree around midnight.
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const Duration sinceMidnight =
        local.tm_hour * 1h + local.tm_min * 1min + local.tm_sec * 1s + now.tv_nsec * 1ns;
    // A tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            SystemClockHundredths(sinceMidnight)};
}

void LinuxHost::WaitUntil(Instant deadline) {
    // One round comes before the deadline is checked, so even a past deadline takes in signals and
    // serves the window.
    Doze(0s);
    Serve();
    while (!GetMachine().poweredOff && Now() < deadline) {
        // Doze may return early, which is why the loop checks the clock again.
        Doze(deadline - Now());
        Serve();
    }
}

void LinuxHost::WaitForInput() {
    // Sleeps only if the window brought nothing new. For a child Serve returns false, so it dozes
    // each time.
    if (!Serve()) {
        Doze(Duration::max());
    }
}

ChildResult LinuxHost::RunChild(const std::vector<std::string>& command) {
    Serve();  // The last frame must be taken before the child draws over it.
    try {
        return {.succeeded = AwaitSuccess(ChildProcess(command, shared_.EnvironmentEntry()))};
    } catch (const std::system_error& error) {
        // A system_error thrown on the way becomes the startError of the result instead of
        // reaching the caller.
        return {.startError = error.code().value()};
    }
}

void LinuxHost::Report(std::string_view line) {
    WriteErrorLine(line);
}

void LinuxHost::Doze(Duration limit) {
    // The clamp turns a deadline that has just passed into 0, since ppoll rejects negative times.
    // It also keeps the length below one second, so tv_sec can stay 0: 8 ms is 8000000 ns.
    const Duration length =
        std::clamp<Duration>(limit, 0s, desktop_ ? OWNERS_LONGEST_DOZE : CHILDS_LONGEST_DOZE);
    const std::timespec timeout{.tv_sec = 0, .tv_nsec = length.count()};
    std::array<pollfd, 2> watched = {
        {{signals_.Arrivals(), POLLIN, 0}, {shared_.Doorbell(), POLLIN, 0}}};
    // A timeout gives 0 and an interruption -1; either way the callers look again in their own
    // loops.
    if (ppoll(watched.data(), watched.size(), &timeout, nullptr) <= 0) {
        return;
    }
    const auto& [signal, doorbell] = watched;
    // poll reports a hang-up or an error without being asked, so any bit besides POLLIN means that
    // the other end is gone.
    const bool ownerGone = (doorbell.revents & ~POLLIN) != 0;
    if (ownerGone || (signal.revents != 0 && signals_.TakeEndRequest())) {
        GetMachine().poweredOff = true;
    }
    shared_.Answer();
}

bool LinuxHost::Serve() {
    if (!desktop_) {
        const std::uint32_t frame = GetMachine().frame;
        // The exchange remembers the new number, so several frames drawn since the last call cause
        // one ring.
        if (std::exchange(announcedFrame_, frame) != frame) {
            shared_.Ring();
        }
        return false;
    }
    const bool newInput = desktop_->TakeInput(Now());
    if (newInput) {
        shared_.Ring();
    }
    desktop_->ShowOutput(Now());
    return newInput;
}

bool LinuxHost::AwaitSuccess(const ChildProcess& child) {
    // Empty until the machine goes off, so a running child has no time limit. It is then asked
    // once to end, and after one more second the result is false.
    std::optional<Instant> giveUp;
    while (!giveUp || Now() < *giveUp) {
        Doze(Duration::max());
        if (const std::optional<bool> success = child.PollSuccess()) {
            return *success;
        }
        // Keeps window and input alive while the child runs.
        Serve();
        if (GetMachine().poweredOff && !giveUp) {
            child.AskToEnd();
            giveUp = Now() + PATIENCE_WITH_A_CHILD;
        }
    }
    return false;
}

int RunOnLinux(std::string_view name, const ProgramMain& programMain) {
    OccupyStandardStreams();
    try {
        // Built inside the try, so a missing display is reported too. The host is destroyed before
        // the handler writes its line.
        LinuxHost host;
        return RunProgram(name, host.GetMachine(), host, programMain);
    } catch (const std::exception& failure) {
        WriteErrorLine(std::string(name) + ": " + failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace trumlix
