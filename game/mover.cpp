/*
 * Changes the record and redraws the square in the same call, so the two stay in step.
 */
#include "game/mover.h"

namespace trumlix {

void Mover::Enter(Piece piece) {
    record.piecePos[seat][piece] = START_SQUARE;
    board.DrawPiece(ColourIndex(seat), START_SQUARE);
    --record.homeCount[seat];
}

void Mover::Advance(Piece piece, int die) {
    int& position = record.piecePos[seat][piece];
    // Must precede the addition, while `position` still names the old square: 38 and a 5 give 43.
    board.DrawEmptySquare(ColourIndex(seat), position);
    position += die;
    board.DrawPiece(ColourIndex(seat), position);
}

void Mover::PollEscape() {
    if (platform.keyboard.PollKey() == ESCAPE_KEY) {
        platform.mouse.MouseHide();
        WriteEscapeRecord(platform.files, seat);
    }
}

}  // namespace trumlix
