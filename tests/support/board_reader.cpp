/*
 * Finds out from the pixels alone which pieces, die faces and home blocks a board shows, so that a
 * display can be held against a game record. `TRACK` and `LOOKS` hold the layout and the picture
 * numbers; `SquareCorner` turns a seat's own square number into a pixel, and the other functions
 * compare pictures there. Squares 1 to 40 are the track, counted from the seat's start, and 41 to
 * 44 its goal.
 */
#include "tests/support/board_reader.h"

#include <algorithm>
#include <vector>

#include "tests/support/display_reader.h"

namespace trumlix {
namespace {

constexpr std::array<Point, 40> TRACK = {{
    {35, 175},  {70, 175},  {105, 175}, {140, 175}, {175, 175}, {175, 140}, {175, 105}, {175, 70},
    {175, 35},  {210, 35},  {245, 35},  {245, 70},  {245, 105}, {245, 140}, {245, 175}, {280, 175},
    {315, 175}, {350, 175}, {385, 175}, {385, 210}, {385, 245}, {350, 245}, {315, 245}, {280, 245},
    {245, 245}, {245, 280}, {245, 315}, {245, 350}, {245, 385}, {210, 385}, {175, 385}, {175, 350},
    {175, 315}, {175, 280}, {175, 245}, {140, 245}, {105, 245}, {70, 245},  {35, 245},  {35, 210},
}};

// The picture numbers depend on the ground below a piece: `onColour` serves the goal and the home
// block, `onStart` the four start squares of the track, whichever seat starts there.
struct SeatLook {
    Point firstGoal;
    Point goalStep;
    Point home;
    Point die;
    int onTrack;
    int onColour;
    int onStart;
    int emptyColour;
};

constexpr PerSeat<SeatLook> LOOKS = {{{
    {{70, 210}, {35, 0}, {35, 35}, {105, 105}, 5, 6, 27, 12},
    {{210, 70}, {0, 35}, {350, 35}, {315, 105}, 1, 2, 25, 10},
    {{350, 210}, {-35, 0}, {350, 350}, {315, 315}, 7, 8, 28, 13},
    {{210, 350}, {0, -35}, {35, 350}, {105, 315}, 3, 4, 26, 11},
}}};

/// For each count, the pieces on the top-left, top-right, bottom-left and bottom-right square.
constexpr std::array<std::string_view, 5> HOME_PATTERNS = {"....", ".x..", "xx..", "xx.x", "xxxx"};

bool ShowsEmptySquare(const Display& display, Seat seat, int square) {
    // Squares 1, 11, 21 and 31 are the start squares. 41 passes this test too, but a goal square
    // takes its picture from `LOOKS` instead.
    const int onTrack = square % 10 == 1 ? 24 : 9;
    return ShowsPicture(display, SquareCorner(seat, square),
                        square > 40 ? LOOKS[seat].emptyColour : onTrack);
}

}  // namespace

Point SquareCorner(Seat seat, int square) {
    if (square > 40) {
        return LOOKS[seat].firstGoal + LOOKS[seat].goalStep * (square - 41);
    }
    // Seat 2's square 1 is index 10, the corner {245, 35}; its square 40 is 49 % 40 = 9, the place
    // just before.
    return TRACK.at(static_cast<std::size_t>((square - 1 + 10 * (SeatNumber(seat) - 1)) % 40));
}

Point DieCorner(Seat seat) {
    return LOOKS[seat].die;
}

int ShownDie(const Display& display, Seat seat) {
    for (int face = 1; face <= 6; ++face) {
        if (ShowsPicture(display, DieCorner(seat), 13 + face)) {
            return face;
        }
    }
    return 0;
}

int ShownHomeCount(const Display& display, Seat seat) {
    const SeatLook& look = LOOKS[seat];
    std::string pattern;
    for (const Point offset : {Point{0, 0}, Point{35, 0}, Point{0, 35}, Point{35, 35}}) {
        if (ShowsPicture(display, look.home + offset, look.onColour)) {
            pattern += 'x';
        } else if (ShowsPicture(display, look.home + offset, look.emptyColour)) {
            pattern += '.';
        }
    }
    // The index of the pattern is the count. A square that shows neither picture adds no
    // character, so the pattern is too short to match and the result is -1.
    const auto* found = std::ranges::find(HOME_PATTERNS, pattern);
    return found == HOME_PATTERNS.end() ? -1 : static_cast<int>(found - HOME_PATTERNS.begin());
}

bool ShowsPiece(const Display& display, Seat seat, int square) {
    const SeatLook& look = LOOKS[seat];
    const int onTrack = square % 10 == 1 ? look.onStart : look.onTrack;
    return ShowsPicture(display, SquareCorner(seat, square), square > 40 ? look.onColour : onTrack);
}

std::string WrongSquares(const Display& display, const GameRecord& record) {
    std::string wrong;
    const auto check = [&](bool right, Seat seat, int square) {
        if (!right) {
            wrong += " square " + std::to_string(square) + " of seat " +
                     std::to_string(SeatNumber(seat));
        }
    };
    // Holds corners rather than square numbers, since the same place has another number for each
    // seat: 11 for seat 1 is 1 for seat 2.
    std::vector<Point> occupied;
    for (const Seat seat : ALL_SEATS) {
        for (const int square : record.piecePos[seat]) {
            if (square != AT_HOME) {
                check(ShowsPiece(display, seat, square), seat, square);
                occupied.push_back(SquareCorner(seat, square));
            }
        }
    }
    for (const Seat seat : ALL_SEATS) {
        // Squares 1 to 10 of four seats cover the 40 places of the track exactly once.
        for (const int square : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 42, 43, 44}) {
            if (std::ranges::count(occupied, SquareCorner(seat, square)) == 0) {
                check(ShowsEmptySquare(display, seat, square), seat, square);
            }
        }
    }
    return wrong;
}

}  // namespace trumlix
