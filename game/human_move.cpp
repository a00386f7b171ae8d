#include "game/human_move.h"

namespace trumlix {
namespace {

bool HasHitBox(int square) {
    return square >= START_SQUARE && square < GOAL_LAST;
}

/// The square's picture, less its left column and its top row.
Rect SquareHitBox(Seat seat, int square) {
    return Rect::At(SquarePosition(seat, square) + Point{1, 1}, PICTURE_SIZE - 1, PICTURE_SIZE - 1);
}

/// Only in a damaged record can a piece move that cannot be clicked; nobody is kept waiting for it.
bool HasChoice(const Pieces& own, int die) {
    for (Piece piece = 0; piece < own.size(); ++piece) {
        if (CanMove(own, piece, die) && HasHitBox(own[piece])) {
            return true;
        }
    }
    return false;
}

std::optional<Piece> ClickedPiece(Seat seat, const Pieces& own, Point click) {
    for (Piece piece = 0; piece < own.size(); ++piece) {
        if (HasHitBox(own[piece]) && SquareHitBox(seat, own[piece]).Contains(click)) {
            return piece;
        }
    }
    return std::nullopt;
}

/// Moves the piece under the click if it can move, and tells whether it did.
bool TakeHumanMove(Mover& mover, int die, Point click) {
    const std::optional<Piece> piece = ClickedPiece(mover.seat, mover.Own(), click);
    if (!piece) {
        return false;
    }
    mover.platform.mouse.MouseHide();
    if (!CanMove(mover.Own(), *piece, die)) {
        return false;
    }
    mover.Advance(*piece, die);
    return true;
}

}  // namespace

void AwaitHumanMove(Mover& mover, int die) {
    if (!HasChoice(mover.Own(), die)) {
        return;
    }
    Platform& platform = mover.platform;
    while (true) {
        mover.PollEscape();
        platform.mouse.MouseShow();
        // The button's state counts, not its press: one that is held down is a click in every pass.
        const MouseReading mouse = platform.mouse.MouseRead();
        if (mouse.buttons == LEFT_BUTTON && TakeHumanMove(mover, die, mouse.position)) {
            return;
        }
        platform.waiter.WaitForInput();
    }
}

}  // namespace trumlix
