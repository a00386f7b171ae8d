#pragma once

#include <cstdint>

#include "game/platform/machine.h"
#include "game/platform/waiter.h"

namespace trumlix {

struct MouseRegisters {
    std::uint16_t ax = 0;  ///< The function's number on the way in.
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
    std::uint16_t bp = 0;
    std::uint16_t si = 0;
    std::uint16_t di = 0;
    std::uint16_t flags = 0;
};

struct MouseReading {
    int buttons = 0;
    Point position;
};

/// A program's side of the mouse driver.
class Mouse {
public:
    Mouse(MouseDriver& driver, Waiter& waiter) : driver_(driver), waiter_(waiter) {}

    /// Calls function 0 to 3 of the driver. Any other number, or no driver, changes no register.
    MouseRegisters MouseCall(MouseRegisters registers);

    /// Hides and centres the pointer. False when there is no driver.
    bool MouseReset();

    /// Raises the show counter, but not above 0, where the pointer is visible.
    void MouseShow();

    /// Lowers the show counter.
    void MouseHide();

    /// The buttons that are down now, and where.
    MouseReading MouseRead();

private:
    MouseDriver& driver_;
    Waiter& waiter_;
};

}  // namespace trumlix
