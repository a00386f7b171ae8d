#pragma once

#include <algorithm>
#include <ostream>

#include "game/game_record.h"

namespace trumlix {

constexpr int H = AT_HOME;
constexpr Pieces ALL_HOME = {H, H, H, H};

/// A record of computer seats with true home counts. The pieces are those of the mover and then
/// of the next, the opposite and the previous seat.
inline GameRecord RecordFor(Seat mover, Pieces own, Pieces next = ALL_HOME,
                            Pieces opposite = ALL_HOME, Pieces previous = ALL_HOME) {
    GameRecord record;
    Seat seat = mover;
    for (const Pieces& pieces : {own, next, opposite, previous}) {
        record.piecePos[seat] = pieces;
        record.homeCount[seat] = static_cast<int>(std::ranges::count(pieces, AT_HOME));
        seat = NextSeat(seat);
    }
    return record;
}

inline std::ostream& operator<<(std::ostream& out, const GameRecord& record) {
    for (const Seat seat : ALL_SEATS) {
        out << "\n  seat " << SeatNumber(seat) << ':';
        for (const int position : record.piecePos[seat]) {
            out << ' ' << position;
        }
        out << ", home " << record.homeCount[seat] << ", status " << record.seatStatus[seat];
    }
    return out;
}

}  // namespace trumlix
