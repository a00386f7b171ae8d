/*
 * Wraps the host's waits: the blocking ones raise the frame first, so that finished drawing is
 * visible meanwhile, and the power flag is checked last, because it may change during the wait.
 */
#include "game/platform/waiter.h"

namespace trumlix {

void Waiter::Poll() {
    // This deadline has already passed, so the host does not block.
    host_.WaitUntil(Instant{});
    StopIfPoweredOff();
}

void Waiter::WaitUntil(Instant deadline) {
    machine_.RaiseFrame();
    host_.WaitUntil(deadline);
    StopIfPoweredOff();
}

void Waiter::WaitForInput() {
    machine_.RaiseFrame();
    host_.WaitForInput();
    StopIfPoweredOff();
}

ChildResult Waiter::WaitForChild(const std::vector<std::string>& command) {
    machine_.RaiseFrame();
    const ChildResult result = host_.RunChild(command);
    StopIfPoweredOff();
    return result;
}

void Waiter::StopIfPoweredOff() const {
    if (machine_.poweredOff) {
        throw PoweredOff{};
    }
}

}  // namespace trumlix
