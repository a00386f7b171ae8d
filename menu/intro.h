#pragma once

#include "game/platform/platform.h"

namespace trumlix {

/// Switches to the graphics screen and plays the logo and the title. No key shortens it.
void IntroSequence(Platform& platform);

}  // namespace trumlix
