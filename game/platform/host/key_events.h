#pragma once

#include <SDL.h>

#include <optional>

#include "game/platform/key.h"

namespace trumlix {

/// The key for a press that types no text: a control character or an extended key. Nothing for
/// any other, whose characters follow the user's layout and arrive as text input.
std::optional<Key> KeyWithoutText(const SDL_Keysym& press);

}  // namespace trumlix
