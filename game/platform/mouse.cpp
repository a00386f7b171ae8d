/*
 * Every mouse operation is a numbered call that takes a set of registers and returns a changed
 * copy, while the lasting state stays in the driver. The named methods fill in the number and pick
 * out the results.
 */
#include "game/platform/mouse.h"

#include <algorithm>

namespace trumlix {
namespace {

enum MouseFunction : std::uint16_t { RESET, SHOW, HIDE, READ };

}  // namespace

MouseRegisters Mouse::MouseCall(MouseRegisters registers) {
    if (!driver_.present) {
        // The number comes back untouched, so MouseReset sees the 0 it sent and returns false.
        return registers;
    }
    switch (registers.ax) {
        case RESET:
            driver_.showCounter = -1;
            driver_.centred = true;
            registers.ax = 0xFFFF;
            registers.bx = 3;  // The number of buttons.
            break;
        case SHOW:
            // From -2 one call leads only to -1, so each hide needs its own show; at 0 further
            // shows are lost.
            driver_.showCounter = std::min(driver_.showCounter + 1, 0);
            break;
        case HIDE:
            --driver_.showCounter;
            break;
        case READ: {
            waiter_.Poll();
            driver_.pressUnread = false;
            const MouseDriver::Sample sample = driver_.sample;
            // A default sample is the middle of the screen. The buttons still come from the real
            // one.
            const MouseDriver::Sample place = driver_.centred ? MouseDriver::Sample{} : sample;
            registers.bx = static_cast<std::uint16_t>(sample.buttons);
            registers.cx = static_cast<std::uint16_t>(place.x);
            registers.dx = static_cast<std::uint16_t>(place.y);
            break;
        }
        default:
            break;
    }
    return registers;
}

bool Mouse::MouseReset() {
    return MouseCall({.ax = RESET}).ax != 0;
}

void Mouse::MouseShow() {
    MouseCall({.ax = SHOW});
}

void Mouse::MouseHide() {
    MouseCall({.ax = HIDE});
}

MouseReading Mouse::MouseRead() {
    const MouseRegisters out = MouseCall({.ax = READ});
    return {out.bx, {out.cx, out.dx}};
}

}  // namespace trumlix
