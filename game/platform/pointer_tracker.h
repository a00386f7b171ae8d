#pragma once

#include <cstdint>

#include "game/platform/host.h"
#include "game/platform/machine.h"

namespace trumlix {

/// A host's side of the mouse driver: turns movements and presses into the state that programs
/// poll. A tap can be shorter than one poll, so each press is held for a moment where it was made.
class PointerTracker {
public:
    static constexpr std::chrono::milliseconds HOLD_TIME{50};

    explicit PointerTracker(MouseDriver& driver) : driver_(driver) {}

    void Move(Point position);
    void Press(std::uint16_t button, Point position, Instant now);
    void Release(std::uint16_t button);

    /// Lets go of a press that has been held long enough.
    void Update(Instant now);

private:
    void Publish();

    MouseDriver& driver_;
    Point position_{SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2};
    std::uint32_t buttons_ = 0;
    Point heldPosition_;
    std::uint32_t heldButtons_ = 0;
    Instant heldUntil_;
};

}  // namespace trumlix
