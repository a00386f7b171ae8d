/*
 * Decides moves and captures from piece positions alone. Each seat counts the track from its own
 * start square, so positions of one seat compare directly, while those of two seats must first go
 * through SameSquare. The move queries change nothing; CaptureSweep and SendHome alter the record.
 */
#include "game/rules.h"

#include <algorithm>
#include <numeric>

namespace trumlix {
namespace {

constexpr Piece PIECE_COUNT = 4;

/// The next, the opposite and the previous seat, by their places after the mover.
constexpr std::array<int, 3> OPPONENT_PLACES = {1, 2, 3};

/// Whether the mover's position and that of the seat so many places on are one track square.
bool SameSquare(int own, int other, int places) {
    // The other seat starts this many squares further along the mover's count. With places 1, an
    // opponent on 5 meets the mover on 5 + SEAT_DISTANCE; beyond the end of the track, one full
    // round is taken off. Goal lanes are left out, since their numbers are no shared squares.
    const int lead = SEAT_DISTANCE * places;
    const auto mayMeet = [](int position) { return position != AT_HOME && position < GOAL_FIRST; };
    return mayMeet(own) && mayMeet(other) &&
           (other + lead == own || other + lead - TRACK_LENGTH == own);
}

bool IsOnTrack(int position) {
    return position >= START_SQUARE && position <= TRACK_LENGTH;
}

}  // namespace

bool HasWon(const Pieces& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0) == WIN_SUM;
}

bool IsStuck(const Pieces& own) {
    const auto atHome = std::ranges::count(own, AT_HOME);
    // With two pieces at home, the other two must stand on GOAL_FIRST + 2 or beyond. With all four
    // at home the seat is stuck too.
    return atHome > 0 && std::ranges::all_of(own, [atHome](int position) {
               return position == AT_HOME || position >= GOAL_FIRST + atHome;
           });
}

bool CanMove(const Pieces& own, Piece piece, int die) {
    const int target = own[piece] + die;
    // The lower bound refuses a piece whose sum is still short of the start square.
    return target >= START_SQUARE && target <= GOAL_LAST && !PieceAt(own, target);
}

std::bitset<4> MovableMask(const Pieces& own, int die) {
    std::bitset<4> mask;
    for (Piece piece = 0; piece < PIECE_COUNT; ++piece) {
        mask[piece] = CanMove(own, piece, die);
    }
    return mask;
}

std::optional<Piece> PieceAt(const Pieces& own, int position) {
    for (Piece piece = 0; piece < PIECE_COUNT; ++piece) {
        if (own[piece] == position) {
            return piece;
        }
    }
    return std::nullopt;
}

std::optional<Piece> EnteringPiece(const Pieces& own, int die) {
    return die == SIX && !PieceAt(own, START_SQUARE) ? PieceAt(own, AT_HOME) : std::nullopt;
}

std::optional<Piece> FirstMovable(const Pieces& own, Piece first, int die) {
    for (Piece step = 0; step < PIECE_COUNT; ++step) {
        // From first = 2 the order is 2, 3, 0, 1.
        const Piece piece = (first + step) % PIECE_COUNT;
        if (CanMove(own, piece, die)) {
            return piece;
        }
    }
    return std::nullopt;
}

std::optional<Piece> FurthestMovable(const Pieces& own, int die) {
    const std::bitset<4> movableMask = MovableMask(own, die);
    std::optional<Piece> furthest;
    for (Piece piece = 0; piece < PIECE_COUNT; ++piece) {
        // Blocked pieces are skipped before comparing, so one further ahead does not hide a
        // movable one behind it.
        if (movableMask[piece] && (!furthest || own[piece] > own[*furthest])) {
            furthest = piece;
        }
    }
    return furthest;
}

std::optional<Capture> CaptureScan(const GameRecord& record, Seat moverSeat, int die) {
    // The loop order is the priority, as the first match returns. If victim and own piece tie, the
    // seat next after the mover comes first.
    for (Piece victim = 0; victim < PIECE_COUNT; ++victim) {
        for (Piece piece = 0; piece < PIECE_COUNT; ++piece) {
            for (const int places : OPPONENT_PLACES) {
                const Seat seat = SeatAfter(moverSeat, places);
                const int target = record.piecePos[moverSeat][piece] + die;
                const int position = record.piecePos[seat][victim];
                if (IsOnTrack(position) && SameSquare(target, position, places)) {
                    return Capture{piece, seat, victim};
                }
            }
        }
    }
    return std::nullopt;
}

void SendHome(GameRecord& record, Seat seat, Piece piece) {
    record.piecePos[seat][piece] = AT_HOME;
    // The count rises on every call, so the piece must not be at home already.
    ++record.homeCount[seat];
}

void CaptureSweep(GameRecord& record, Seat moverSeat) {
    for (const int places : OPPONENT_PLACES) {
        const Seat seat = SeatAfter(moverSeat, places);
        for (const int own : record.piecePos[moverSeat]) {
            for (Piece victim = 0; victim < PIECE_COUNT; ++victim) {
                // A victim just sent home no longer matches the mover's other pieces, so it is
                // counted once.
                if (SameSquare(own, record.piecePos[seat][victim], places)) {
                    SendHome(record, seat, victim);
                }
            }
        }
    }
}

}  // namespace trumlix
