#pragma once

#include <string>
#include <string_view>

#include "game/platform/display.h"
#include "game/platform/pictures.h"

// Reads back what a display shows.

namespace trumlix {

/// All delivered pictures, as the build made them.
const PictureTable& DeliveredPictures();

int PixelAt(const Display& display, Point point);

bool IsFilled(const Display& display, Rect box, int colour);

bool ShowsPicture(const Display& display, Point corner, int picture);

/// Whether these `BigFont` letters stand there.
bool ShowsBigText(const Display& display, Point corner, std::string_view text);

/// The text in code page 437 from that cell to the last mark in its row. In the graphics screen
/// the glyphs are recognised in any colour, and a cell that holds something else reads as "?".
std::string TextFrom(const Display& display, Cell start);

bool ShowsText(const Display& display, Cell start, std::string_view utf8);

/// The rows that are not empty as "row,column text", for comparing a whole screen.
std::string ScreenText(const Display& display);

}  // namespace trumlix
