#pragma once

#include "game/platform/platform.h"

namespace trumlix {

/// The whole menu program: start-up, intro, and the main menu until the player ends it.
[[noreturn]] void MenuProgramMain(Platform& platform);

/// Shows one line for any run-time error, rings the bell and ends the program with exit code 1.
[[noreturn]] void FatalErrorHandler(Platform& platform, const RunTimeError& error);

}  // namespace trumlix
