#pragma once

#include "game/game_record.h"
#include "game/platform/platform.h"

namespace trumlix {

/// Selects a seat's pictures; it is not the seat's number.
constexpr int ColourIndex(Seat seat) {
    return PerSeat<int>{{3, 1, 4, 2}}[seat];
}

/// The top-left pixel of the seat's square 1 to 44.
Point SquarePosition(Seat seat, int square);

Point DiePosition(Seat seat);

/// Redraws single squares of the board that is on the screen, for one mover.
class Board {
public:
    Board(Platform& platform, Seat moverSeat) : platform_(platform), moverSeat_(moverSeat) {}

    /// Both draw only the mover's colour, and only on its squares 1 to 44. A piece beyond them
    /// ends the program with an error line.
    void DrawPiece(int colourIndex, int square);
    void DrawEmptySquare(int colourIndex, int square);

    /// Draws the four home blocks; one whose count is not 0 to 4 stays as it is.
    void DrawHomeCorners(const PerSeat<int>& homeCount);

    void DrawDie(int face);
    void ClearPreviousDie();

private:
    struct SquarePictures {
        int start;
        int track;
        int goal;
    };

    void DrawSquare(int colourIndex, int square, SquarePictures pictures);
    void Put(Point position, int picture);
    [[noreturn]] void RefuseSquare(int colourIndex, int square);

    Platform& platform_;
    Seat moverSeat_;
};

}  // namespace trumlix
