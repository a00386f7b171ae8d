/*
 * Runs a vertical choice: each arrow key moves the cursor and redraws all marks, which also turns
 * the old red one grey. The cursor outlives Choose, so a second call resumes where the first
 * ended.
 */
#include "menu/mark_list.h"

#include "game/platform/font.h"
#include "menu/widgets.h"

namespace trumlix {
namespace {

Rect MarkBox(MarkedLine line) {
    constexpr int LEFT = 169;
    constexpr int SIZE = 13;
    constexpr int ABOVE_THE_TEXT = 3;
    return Rect::At({LEFT, CellCorner({line.row, 1}).y - ABOVE_THE_TEXT - line.markLift}, SIZE,
                    SIZE);
}

}  // namespace

std::optional<std::size_t> MarkList::Choose(Platform& platform, OnEscape onEscape) {
    Draw(platform.screen);
    while (true) {
        const Key key = platform.keyboard.WaitForKey();
        if (key == ENTER_KEY) {
            return cursor_;
        }
        if (key == ESCAPE_KEY && onEscape == OnEscape::Leave) {
            return std::nullopt;
        }
        if (key == UP_KEY || key == DOWN_KEY) {
            // Adding size - 1 steps back without going below zero: of 3 lines, Up from 0 gives 2.
            // The list must not be empty, as its size is the divisor.
            cursor_ = (cursor_ + (key == DOWN_KEY ? 1 : lines_.size() - 1)) % lines_.size();
            Draw(platform.screen);
        }
    }
}

void MarkList::Draw(Screen& screen) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        DrawBevelBox(screen, MarkBox(lines_[i]), i == cursor_ ? RED : GREY);
    }
}

}  // namespace trumlix
