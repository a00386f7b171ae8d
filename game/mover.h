#pragma once

#include "game/board.h"
#include "game/game_record.h"
#include "game/platform/platform.h"
#include "game/rules.h"

namespace trumlix {

/// The seat whose turn it is, and what it does to the record and the screen together.
struct Mover {
    Platform& platform;
    Seat seat;
    GameRecord& record;
    Board board{platform, seat};

    const Pieces& Own() const { return record.piecePos[seat]; }

    /// Brings a piece from home to the start square.
    void Enter(Piece piece);

    /// Moves a piece by the die, whatever stands on its target.
    void Advance(Piece piece, int die);

    /// Takes one key at most. On Escape, drops the game and ends the program.
    void PollEscape();
};

}  // namespace trumlix
