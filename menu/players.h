#pragma once

#include <string>

#include "game/game_record.h"

namespace trumlix {

/// The seats that humans play: bit k - 1 for seat k.
struct SeatMask {
    int bits = 1;

    bool IsHuman(Seat seat) const { return (bits & Bit(seat)) != 0; }
    void Toggle(Seat seat) { bits ^= Bit(seat); }

private:
    static int Bit(Seat seat) { return 1 << (SeatNumber(seat) - 1); }
};

constexpr std::size_t LONGEST_NAME = 15;

/// Who plays. It lasts until the menu program ends and is never stored.
struct Players {
    SeatMask seatMask;
    PerSeat<std::string> playerName;
};

}  // namespace trumlix
