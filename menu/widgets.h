#pragma once

#include <string>
#include <string_view>

#include "game/platform/platform.h"

// The menu program's look. Every text is in code page 437.

namespace trumlix {

/// The colours of a text cell's pixel rows 0 to 1, 2 to 4 and 5 to 7.
struct Gradient {
    int top;
    int middle;
    int bottom;
};

constexpr Gradient SILVER{WHITE, GREY, DARK_GREY};
constexpr Gradient ICE{WHITE, LIGHT_CYAN, CYAN};

/// The column in which a centred text begins.
int CenteredColumn(std::string_view text);

void PrintCentered(Screen& screen, int row, std::string_view text);

/// Leaves the text colour white and the cursor at the start of the next row.
void DrawGradientText(Screen& screen, std::string_view text, Cell start, Gradient gradient);

/// A square mark: raised when the fill is grey, and pressed in otherwise.
void DrawBevelBox(Screen& screen, Rect box, int fill);

/// Draws in the `BigFont`, with XOR. The place of a character that it lacks stays empty.
void DrawBigText(Platform& platform, std::string_view text, Point corner);

/// Lets the user edit the text until Enter, or until Escape, which empties it.
std::string EditLine(Platform& platform, std::size_t maximumLength, Cell start, std::string text);

}  // namespace trumlix
