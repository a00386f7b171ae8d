/*
 * Merges the real state of the pointer with a press that is held for a while, and publishes both
 * as one sample for the driver. Press starts the hold, Release clears only the real button, and
 * Update ends the hold.
 */
#include "game/platform/pointer_tracker.h"

namespace trumlix {

void PointerTracker::Move(Point position) {
    position_ = position;
    driver_.centred = false;
    Publish();
}

void PointerTracker::Press(std::uint16_t button, Point position, Instant now) {
    buttons_ |= button;
    heldButtons_ |= button;
    heldPosition_ = position;
    heldUntil_ = now + HOLD_TIME;
    Move(position);
    driver_.pressUnread = driver_.showCounter == 0;
}

void PointerTracker::Release(std::uint16_t button) {
    buttons_ &= ~std::uint32_t{button};
    Publish();
}

void PointerTracker::Update(Instant now) {
    // On a busy computer, the program that shows the pointer may take longer to look.
    const bool awaited = driver_.pressUnread && driver_.showCounter == 0;
    // A press released after 10 ms still shows until an Update at 50 ms or later, and longer while
    // it is unread.
    if (heldButtons_ != 0 && now >= heldUntil_ && !awaited) {
        heldButtons_ = 0;
        Publish();
    }
}

void PointerTracker::Publish() {
    const Point place = heldButtons_ != 0 ? heldPosition_ : position_;
    driver_.sample = {static_cast<std::int16_t>(place.x), static_cast<std::int16_t>(place.y),
                      buttons_ | heldButtons_};
}

}  // namespace trumlix
