#pragma once

#include "game/platform/platform.h"

namespace trumlix {

/// In the text screen: shows the title, tests the storage and the mouse, and loads all pictures.
/// Without a mouse it ends the program.
void StartUp(Platform& platform);

}  // namespace trumlix
