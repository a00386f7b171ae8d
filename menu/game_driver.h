#pragma once

#include "game/platform/platform.h"
#include "menu/players.h"

namespace trumlix {

/// One game: draws the board, runs the four game programs in turn until a player leaves or a seat
/// has won, and after a win shows the victory screen and the score table.
void RunGame(Platform& platform, const Players& players);

}  // namespace trumlix
