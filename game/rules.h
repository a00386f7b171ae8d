#pragma once

#include <bitset>
#include <cstddef>
#include <optional>

#include "game/game_record.h"

// What may move, what is captured and what the computer picks. Nothing here reads or draws.

namespace trumlix {

/// An index into `Pieces`, from 0 to 3.
using Piece = std::size_t;

/// The die that brings a piece out and grants another roll.
constexpr int SIX = 6;

/// The rolls that a stuck seat has to get a six.
constexpr int STUCK_ROLL_LIMIT = 3;

/// The track squares from one seat's start square to the next seat's.
constexpr int SEAT_DISTANCE = TRACK_LENGTH / 4;

bool HasWon(const Pieces& pieces);

/// Some piece is at home and the others fill the lane from its end, so only a six can help.
bool IsStuck(const Pieces& own);

/// A piece may pass any other, but may not overshoot the goal lane or land on its own colour.
bool CanMove(const Pieces& own, Piece piece, int die);

std::bitset<4> MovableMask(const Pieces& own, int die);

/// The lowest piece at that position.
std::optional<Piece> PieceAt(const Pieces& own, int position);

/// The piece that this die brings out: on a six with the start square free, the lowest at home.
std::optional<Piece> EnteringPiece(const Pieces& own, int die);

/// The first piece that can move, going round from `first`.
std::optional<Piece> FirstMovable(const Pieces& own, Piece first, int die);

/// The computer's choice: the piece furthest along that can move.
std::optional<Piece> FurthestMovable(const Pieces& own, int die);

struct Capture {
    Piece piece;
    Seat victimSeat;
    Piece victim;
};

/// The capture that the die compels. Of several, the lowest victim's number decides, then the
/// lowest own piece.
std::optional<Capture> CaptureScan(const GameRecord& record, Seat moverSeat, int die);

void SendHome(GameRecord& record, Seat seat, Piece piece);

/// Sends home every opponent's piece that shares a square with one of the mover's.
void CaptureSweep(GameRecord& record, Seat moverSeat);

}  // namespace trumlix
