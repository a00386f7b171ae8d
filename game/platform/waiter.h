#pragma once

#include "game/platform/host.h"
#include "game/platform/machine.h"

namespace trumlix {

/// Unwinds a program whose machine has been switched off.
struct PoweredOff {};

/// Every poll and every wait of a program passes through here. So these are the only places where
/// its drawing becomes visible, and the only ones that throw `PoweredOff`.
class Waiter {
public:
    Waiter(Machine& machine, Host& host) : machine_(machine), host_(host) {}

    Instant Now() const { return host_.Now(); }

    /// Lets new input in without waiting, and without showing a half-drawn picture.
    void Poll();

    void WaitUntil(Instant deadline);

    /// The rest between two passes of a poll loop.
    void WaitForInput();

    ChildResult WaitForChild(const std::vector<std::string>& command);

private:
    void StopIfPoweredOff() const;

    Machine& machine_;
    Host& host_;
};

}  // namespace trumlix
