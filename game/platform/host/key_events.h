#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>

#include "game/platform/key.h"

namespace trumlix {

/// The key for a press that types no text: a control character or an extended key. Nothing for
/// any other, whose characters follow the user's layout and arrive as text input.
std::optional<Key> KeyWithoutText(const SDL_Keysym& press);

/// Fills the type-ahead buffer from SDL's key and text events. A held key repeats only while no key
/// is waiting: each roll reads just one, so a pile of repeats would keep an Escape from being seen.
class KeyTracker {
public:
    explicit KeyTracker(KeyRing& keys) : keys_(keys) {}

    void Press(const SDL_KeyboardEvent& press);
    void Release() { pressDropped_ = false; }
    void Type(std::string_view utf8);

private:
    KeyRing& keys_;
    bool pressDropped_ = false;  ///< Its text comes as the next event, and is dropped with it.
};

}  // namespace trumlix
