/*
 * Keys are taken from the ring one at a time, after polling the waiter; waiting and discarding
 * repeat that step.
 */
#include "game/platform/keyboard.h"

namespace trumlix {

std::optional<Key> Keyboard::PollKey() {
    waiter_.Poll();
    return keys_.Take();
}

Key Keyboard::WaitForKey() {
    while (true) {
        if (const auto key = PollKey()) {
            return *key;
        }
        waiter_.WaitForInput();
    }
}

void Keyboard::DiscardPendingKeys() {
    while (PollKey()) {
    }
}

}  // namespace trumlix
