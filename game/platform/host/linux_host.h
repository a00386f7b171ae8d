#pragma once

#include <memory>
#include <string_view>

#include "game/platform/host.h"
#include "game/platform/host/process.h"
#include "game/platform/host/shared_machine.h"
#include "game/platform/platform.h"

namespace trumlix {

class Desktop;

/// The real host. The first program started creates the machine and serves its window whenever it
/// waits; a child finds the machine and only waits.
class LinuxHost : public Host {
public:
    /// Throws when there is no display, or another game runs in the current directory.
    LinuxHost();
    ~LinuxHost() override;

    Machine& GetMachine() const { return shared_.Get(); }

    Instant Now() override;
    LocalTime LocalNow() override;
    void WaitUntil(Instant deadline) override;
    void WaitForInput() override;
    ChildResult RunChild(const std::vector<std::string>& command) override;
    void Report(std::string_view line) override;

private:
    /// Sleeps no longer than the limit, and wakes for a signal or the doorbell.
    void Doze(Duration limit);

    /// The owner serves the window, a child tells the owner of new frames. True on new input.
    bool Serve();

    bool AwaitSuccess(const ChildProcess& child);

    Signals signals_;
    SharedMachine shared_;
    Descriptor directoryLock_;
    std::unique_ptr<Desktop> desktop_;  ///< Only in the owner.
    std::uint32_t announcedFrame_;
};

/// The whole of a program's `main`: runs it on the real host and returns its exit code.
int RunOnLinux(std::string_view name, const ProgramMain& programMain);

}  // namespace trumlix
