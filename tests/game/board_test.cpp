/*
 * Draws boards onto the test display and reads the result back with helpers that recognise pieces,
 * empty squares and home counts. Squares run from 1 to 44, and arguments outside what a board
 * accepts either change nothing or end the program with an error line.
 */
#include "game/board.h"

#include "game/platform/code_page.h"
#include "tests/support/board_reader.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using BoardTest = GraphicsTest;

TEST_F(BoardTest, EverySquareOfEverySeatHasItsPlaceAndItsPictures) {
    for (const Seat seat : ALL_SEATS) {
        Board board(platform, seat);
        for (int square = 1; square <= 44; ++square) {
            board.DrawPiece(ColourIndex(seat), square);
            EXPECT_TRUE(ShowsPiece(display, seat, square)) << SeatNumber(seat) << ' ' << square;
            board.DrawEmptySquare(ColourIndex(seat), square);
        }
    }
    GameRecord allHome;
    // Each piece was replaced by an empty square straight away, so the screen must match a game in
    // which every piece is still at home.
    allHome.piecePos.values.fill({AT_HOME, AT_HOME, AT_HOME, AT_HOME});
    EXPECT_EQ(WrongSquares(display, allHome), "");
}

TEST_F(BoardTest, OtherColoursAndSquaresOffTheBoardDrawNothing) {
    Board board(platform, Seat::Gruen);
    // Gruen's own index is 1, so 3 is another colour, while 0 and 45 lie just outside the squares
    // 1 to 44.
    board.DrawPiece(3, 5);
    board.DrawPiece(1, AT_HOME);
    board.DrawEmptySquare(1, 0);
    board.DrawEmptySquare(1, 45);
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
}

TEST_F(BoardTest, HomeBlocksShowTheirCountsAndIgnoreImpossibleOnes) {
    Board board(platform, Seat::Rot);
    board.DrawHomeCorners({{4, 3, 0, 1}});
    // 5 and -1 are ignored and leave the earlier 4 and 3 standing; the valid 2 still replaces 0 in
    // the same call.
    board.DrawHomeCorners({{5, -1, 2, 1}});
    const PerSeat<int> expected{{4, 3, 2, 1}};
    for (const Seat seat : ALL_SEATS) {
        EXPECT_EQ(ShownHomeCount(display, seat), expected[seat]);
    }
}

TEST_F(BoardTest, APieceBeyondTheGoalEndsTheProgramAsAFailure) {
    EXPECT_EQ(RunAs("GAME", [](Platform& game) { Board(game, Seat::Gruen).DrawPiece(1, 45); }), 1);
    const std::string line = "FEHLER: WERT BEI SPIELER 1 ÜBERSCHREITET 44 ( 45 )!!!";
    EXPECT_EQ(ScreenText(display), "58,1 " + ToCodePage(line) + '\n');
    EXPECT_EQ(host.reports, std::vector{line});
}

}  // namespace
}  // namespace trumlix
