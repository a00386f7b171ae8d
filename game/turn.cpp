#include "game/turn.h"

#include "game/human_move.h"

namespace trumlix {
namespace {

void ShowRoll(Mover& mover, int die) {
    mover.board.DrawDie(die);
    mover.board.DrawHomeCorners(mover.record.homeCount);
    mover.platform.sound.PlayMusic("L08n0n0n0");
}

void MoveFirstMovable(Mover& mover, Piece first, int die) {
    if (const auto piece = FirstMovable(mover.Own(), first, die)) {
        mover.Advance(*piece, die);
    }
}

/// The first rule that applies makes the move. Only the last two leave a choice.
void MakeMove(Mover& mover, int die) {
    if (const auto entering = EnteringPiece(mover.Own(), die)) {
        mover.Enter(*entering);
    } else if (const auto onStart = PieceAt(mover.Own(), START_SQUARE)) {
        MoveFirstMovable(mover, *onStart, die);
    } else if (const auto capture = CaptureScan(mover.record, mover.seat, die)) {
        mover.Advance(capture->piece, die);
        SendHome(mover.record, capture->victimSeat, capture->victim);
    } else if (mover.record.seatStatus[mover.seat] == SEAT_HUMAN) {
        AwaitHumanMove(mover, die);
    } else if (const auto furthest = FurthestMovable(mover.Own(), die)) {
        mover.Advance(*furthest, die);
    }
}

}  // namespace

int RollDie(Platform& platform) {
    int die = 0;
    // Rounding leaves 0 and 6 half a face's share each, so the six is rarer. That is this game.
    while (die == 0) {
        platform.random.SeedRandom(SecondsSinceMidnight(platform.host.LocalNow()));
        die = RoundToInteger(platform.random.NextRandom() * 6);
    }
    return die;
}

void PlayTurn(Mover& mover, const RollSource& roll) {
    mover.board.ClearPreviousDie();
    // A win is noticed here, by the next seat, and not by the winner's own program.
    if (HasWon(mover.record.piecePos[PreviousSeat(mover.seat)])) {
        WriteWinRecord(mover.platform.files, mover.seat, mover.record);
    }

    int tries = 0;
    bool rollAgain = true;
    while (rollAgain) {
        CaptureSweep(mover.record, mover.seat);
        const int die = roll(mover.platform);
        ShowRoll(mover, die);
        mover.PollEscape();
        if (die != SIX && IsStuck(mover.Own())) {
            rollAgain = ++tries < STUCK_ROLL_LIMIT;
        } else {
            MakeMove(mover, die);
            rollAgain = die == SIX;
        }
    }
}

}  // namespace trumlix
