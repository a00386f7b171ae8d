/*
 * Redraws parts of the board in place. Positions come from one quarter: `SquarePosition` and
 * `DiePosition` pick a cell as BLAU would see it, and `TurnedFor` turns it to the seat and scales
 * it to pixels. `DrawPiece` and `DrawEmptySquare` differ in the pictures they offer; `DrawSquare`
 * filters by colour and range, then picks one by the kind of square.
 */
#include "game/board.h"

#include <cstdlib>

#include "game/platform/code_page.h"
#include "game/rules.h"

namespace trumlix {
namespace {

// Only BLAU's quarter of the board is written down, in cells of the 13 × 13 grid. The other three
// are the same quarter, turned about the centre.

constexpr int LAST_CELL = 12;

// In walking order. The next quarter starts at {1, 5} turned once, {7, 1}, right beside the last
// cell here.
constexpr std::array<Point, SEAT_DISTANCE> TRACK_QUARTER = {
    {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {6, 1}}};
constexpr Point FIRST_GOAL_CELL{2, 6};
constexpr Point DIE_CELL{3, 3};

/// The top-left pixel of what is to this seat what the cell is to BLAU.
Point TurnedFor(Seat seat, Point cell) {
    // Seat n turns n - 1 times, a quarter clockwise each: {1, 5} becomes {7, 1}, then {11, 7}.
    for (int turn = 1; turn < SeatNumber(seat); ++turn) {
        cell = {LAST_CELL - cell.y, cell.x};
    }
    return cell * BOARD_PITCH;
}

// The home blocks do not turn: each fills from its top-right square on, in the same order.
constexpr PerSeat<Point> HOME_CORNER_CELL = {{{{1, 1}, {10, 1}, {10, 10}, {1, 10}}}};
constexpr std::array<Point, 4> HOME_FILL_ORDER = {{{1, 0}, {0, 0}, {1, 1}, {0, 1}}};

}  // namespace

Point SquarePosition(Seat seat, int square) {
    if (square >= GOAL_FIRST) {
        return TurnedFor(seat, FIRST_GOAL_CELL + Point{square - GOAL_FIRST, 0});
    }
    // For BLAU, square 25 gives quarter 2 and step 4, the cell {5, 5} as LILA sees it. The square
    // must be at least 1, or the step turns negative and indexes outside the table.
    const auto [quarter, step] = std::div(square - START_SQUARE, SEAT_DISTANCE);
    return TurnedFor(SeatAfter(seat, quarter), TRACK_QUARTER[static_cast<std::size_t>(step)]);
}

Point DiePosition(Seat seat) {
    return TurnedFor(seat, DIE_CELL);
}

void Board::DrawPiece(int colourIndex, int square) {
    // Tested before `DrawSquare` filters by colour, so a piece beyond 44 ends the program whatever
    // its colour.
    if (square > GOAL_LAST) {
        RefuseSquare(colourIndex, square);
    }
    DrawSquare(colourIndex, square,
               {PieceOnStartPicture(colourIndex), PieceOnTrackPicture(colourIndex),
                PieceOnColourPicture(colourIndex)});
}

void Board::DrawEmptySquare(int colourIndex, int square) {
    DrawSquare(colourIndex, square,
               {EMPTY_START_PICTURE, EMPTY_TRACK_PICTURE, EmptyColourPicture(colourIndex)});
}

void Board::DrawHomeCorners(const PerSeat<int>& homeCount) {
    for (const Seat seat : ALL_SEATS) {
        int piecesLeft = homeCount[seat];
        if (piecesLeft < 0 || piecesLeft > 4) {
            continue;
        }
        for (const Point offset : HOME_FILL_ORDER) {
            Put((HOME_CORNER_CELL[seat] + offset) * BOARD_PITCH,
                piecesLeft > 0 ? PieceOnColourPicture(ColourIndex(seat))
                               : EmptyColourPicture(ColourIndex(seat)));
            // Runs on below 0 so that all four squares are redrawn: with 2 pieces the top two are
            // filled and the bottom two are cleared.
            --piecesLeft;
        }
    }
}

void Board::DrawDie(int face) {
    Put(DiePosition(moverSeat_), DiePicture(face));
}

void Board::ClearPreviousDie() {
    const Point position = DiePosition(PreviousSeat(moverSeat_));
    platform_.screen.FillBox(Rect::At(position, PICTURE_SIZE, PICTURE_SIZE), BLACK);
}

void Board::DrawSquare(int colourIndex, int square, SquarePictures pictures) {
    // A piece at home, at -100, is passed over here without a word.
    if (colourIndex != ColourIndex(moverSeat_) || square < START_SQUARE || square > GOAL_LAST) {
        return;
    }
    const Point position = SquarePosition(moverSeat_, square);
    // The goal must be tested first, since 41 would also pass the start test below.
    if (square >= GOAL_FIRST) {
        Put(position, pictures.goal);
    } else {
        // Squares 1, 11, 21 and 31 are the four seats' start squares.
        Put(position, square % SEAT_DISTANCE == START_SQUARE ? pictures.start : pictures.track);
    }
}

void Board::Put(Point position, int picture) {
    platform_.screen.PutImage(position, platform_.pictures[picture], PutAction::Copy);
}

void Board::RefuseSquare(int colourIndex, int square) {
    const std::string line = "FEHLER: WERT BEI SPIELER" + NumberText(colourIndex) +
                             " ÜBERSCHREITET 44 (" + NumberText(square) + " )!!!";
    platform_.screen.SetTextColor(LIGHT_RED);
    platform_.screen.LocateCursor(58);
    platform_.screen.PrintText({ToCodePage(line)}, Ending::LineBreak);
    platform_.host.Report(line);
    platform_.sound.Beep();
    // Must stay last: the function is declared not to return.
    EndProgram(EXIT_FAILURE);
}

}  // namespace trumlix
