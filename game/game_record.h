#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/platform/record_files.h"

namespace trumlix {

/// The seats in the order of play, clockwise from the top left.
enum class Seat { Blau = 1, Gruen, Lila, Rot };

constexpr std::array<Seat, 4> ALL_SEATS = {Seat::Blau, Seat::Gruen, Seat::Lila, Seat::Rot};

constexpr int SeatNumber(Seat seat) {
    return static_cast<int>(seat);
}

/// The seat that plays so many places after this one.
constexpr Seat SeatAfter(Seat seat, int places) {
    return static_cast<Seat>((SeatNumber(seat) - 1 + places) % 4 + 1);
}

constexpr Seat NextSeat(Seat seat) {
    return SeatAfter(seat, 1);
}

constexpr Seat PreviousSeat(Seat seat) {
    return SeatAfter(seat, 3);
}

/// The name of the game program that plays the seat's turns.
inline std::string GameProgramName(Seat seat) {
    return "TRUMLIX" + std::to_string(SeatNumber(seat));
}

/// One value for each seat.
template <typename Value>
struct PerSeat {
    std::array<Value, 4> values{};

    bool operator==(const PerSeat&) const = default;
    constexpr Value& operator[](Seat seat) { return values[static_cast<std::size_t>(seat) - 1]; }
    constexpr const Value& operator[](Seat seat) const {
        return values[static_cast<std::size_t>(seat) - 1];
    }
};

// A position is counted from its owner's own start square: 1 to 40 on the track, then the lane.
constexpr int AT_HOME = -100;
constexpr int START_SQUARE = 1;
constexpr int TRACK_LENGTH = 40;
constexpr int GOAL_FIRST = 41;
constexpr int GOAL_LAST = 44;
constexpr int WIN_SUM = 41 + 42 + 43 + 44;

/// The positions of one seat's pieces.
using Pieces = std::array<int, 4>;

// A seat's status. A game program plays every value but SEAT_HUMAN as the computer.
constexpr int SEAT_COMPUTER = 0;
constexpr int SEAT_HUMAN = 1;
constexpr int STATUS_ABORTED = 2;
constexpr int STATUS_PREVIOUS_WON = 3;

/// The whole state of a running game, which passes from program to program in INFOS.DAT.
struct GameRecord {
    PerSeat<Pieces> piecePos;
    PerSeat<int> homeCount;  ///< Kept beside the positions and never recomputed from them.
    PerSeat<int> seatStatus;

    bool operator==(const GameRecord&) const = default;
};

/// Checks nothing: what the file lacks reads as 0, and a value beyond 16 bits is error 6.
GameRecord ReadGameRecord(RecordFiles& files);

/// Reads this one field, whatever the others hold.
int ReadSeatStatus(RecordFiles& files, Seat seat);

void WriteGameRecord(RecordFiles& files, const GameRecord& record);

/// Drops the game: writes zero bytes but for the mover's `STATUS_ABORTED`, and ends the program.
[[noreturn]] void WriteEscapeRecord(RecordFiles& files, Seat moverSeat);

/// Writes the final positions with the mover's `STATUS_PREVIOUS_WON`, and ends the program.
[[noreturn]] void WriteWinRecord(RecordFiles& files, Seat moverSeat, GameRecord record);

}  // namespace trumlix
