#pragma once

#include <optional>

#include "game/platform/key.h"
#include "game/platform/waiter.h"

namespace trumlix {

class Keyboard {
public:
    Keyboard(KeyRing& keys, Waiter& waiter) : keys_(keys), waiter_(waiter) {}

    /// Takes the next key from the type-ahead buffer, if there is one. Never waits.
    std::optional<Key> PollKey();

    /// Polls until there is a key; one that was typed before counts.
    Key WaitForKey();

    void DiscardPendingKeys();

private:
    KeyRing& keys_;
    Waiter& waiter_;
};

}  // namespace trumlix
