#pragma once

#include <string>

#include "game/game_record.h"
#include "game/platform/display.h"

// The board as a player sees it, written down square by square and without the game's own code.

namespace trumlix {

/// The top-left pixel of the seat's square 1 to 44.
Point SquareCorner(Seat seat, int square);

Point DieCorner(Seat seat);

/// The face on the seat's die square, or 0 when it shows none.
int ShownDie(const Display& display, Seat seat);

/// The number of pieces in the seat's home block, or -1 when it shows no proper pattern.
int ShownHomeCount(const Display& display, Seat seat);

bool ShowsPiece(const Display& display, Seat seat, int square);

/// The track and goal squares that do not show what the record says; empty when all do.
std::string WrongSquares(const Display& display, const GameRecord& record);

}  // namespace trumlix
