#pragma once

#include "game/mover.h"

namespace trumlix {

/// Waits for a left click on a piece that can move, and moves it; returns at once when there is
/// none. Escape ends the program.
void AwaitHumanMove(Mover& mover, int die);

}  // namespace trumlix
