/*
 * Carries out a program's text and graphics operations on the machine's display, as character
 * cells in text mode and as pixels in graphics mode. Operations pass through BeginOperation, or
 * through BeginDrawing where they need graphics, before they check their arguments. Drawing
 * coordinates count from the viewport's corner, while text ignores the viewport. The object keeps
 * its own mode and row count beside the display's, so that TakeBack can restore them after a child
 * program, and HandOver returns to the mode found at the start.
 */
#include "game/platform/screen.h"

#include <algorithm>
#include <cstdlib>

#include "game/platform/error.h"
#include "game/platform/font.h"

namespace trumlix {
namespace {

bool IsOmittedOrWithin(std::optional<int> value, int lowest, int highest) {
    return !value || (*value >= lowest && *value <= highest);
}

int DefaultRows(ScreenMode mode) {
    return mode == ScreenMode::GraphicsScreen ? GRAPHICS_TALL_ROWS : TEXT_SCREEN_ROWS;
}

// Works on the bits of the colour numbers: screen 12 and picture 10 give 14 with Or, 8 with And
// and 6 with Xor. A second Xor with 10 brings back 12, so putting a picture twice removes it.
int Combine(PutAction action, int screen, int picture) {
    switch (action) {
        case PutAction::Or:
            return screen | picture;
        case PutAction::And:
            return screen & picture;
        case PutAction::InvertedCopy:
            return WHITE - picture;
        case PutAction::Xor:
            return screen ^ picture;
        case PutAction::Copy:
            break;
    }
    return picture;
}

}  // namespace

Screen::Screen(Machine& machine)
    : machine_(machine),
      display_(machine.display),
      modeAtStart_(display_.mode),
      mode_(display_.mode),
      rows_(display_.rows),
      foreground_(InGraphics() ? WHITE : GREY) {}

void Screen::SetScreenMode(ScreenMode mode) {
    BeginOperation();
    // Asking for the current mode again keeps the picture, colours, cursor and viewport, all of
    // which SwitchMode would reset.
    if (mode != mode_) {
        SwitchMode(mode, DefaultRows(mode));
    }
}

void Screen::SetTextSize(int columns, int rows) {
    BeginOperation();
    RequireArgument(columns == TEXT_COLUMNS &&
                    (rows == DefaultRows(mode_) || (InGraphics() && rows == GRAPHICS_ROWS)));
    if (rows != rows_) {
        SwitchMode(mode_, rows);
    }
}

void Screen::ClearScreen() {
    BeginOperation();
    if (InGraphics()) {
        // FillBox clips to the viewport, so only the viewport is cleared, though the cursor goes
        // to the top of the whole screen.
        FillBox(WHOLE_SCREEN, BLACK);
    } else {
        display_.cells.fill({.background = static_cast<std::uint8_t>(background_)});
    }
    cursor_ = {};
}

void Screen::SetTextColor(std::optional<int> foreground, std::optional<int> background) {
    BeginOperation();
    if (InGraphics()) {
        RequireArgument(IsOmittedOrWithin(foreground, BLACK, WHITE) && !background);
    } else {
        RequireArgument(IsOmittedOrWithin(foreground, BLACK, WHITE + BLINKING) &&
                        IsOmittedOrWithin(background, BLACK, WHITE));
    }
    foreground_ = foreground.value_or(foreground_);
    // Backgrounds from 8 on fold back onto the first eight, so 9 becomes 1. The foreground keeps
    // its blinking part, which PrintCharacter splits off.
    background_ = background.value_or(background_) % 8;
}

void Screen::LocateCursor(std::optional<int> row, std::optional<int> column) {
    BeginOperation();
    RequireArgument(IsOmittedOrWithin(row, 1, rows_) && IsOmittedOrWithin(column, 1, TEXT_COLUMNS));
    // After a full line the column stands one past the last, so a column left out is brought back
    // into the line.
    cursor_ = {row.value_or(cursor_.row), column.value_or(std::min(cursor_.column, TEXT_COLUMNS))};
}

void Screen::PrintText(std::initializer_list<PrintItem> items, Ending ending) {
    BeginOperation();
    for (const PrintItem& item : items) {
        // An item that does not fit into the rest of the line starts on a new one. From column 5,
        // three characters end in column 7, hence the minus 1. An item longer than a whole line is
        // wrapped by PrintCharacter.
        if (cursor_.column > 1 && cursor_.column + std::ssize(item.text) - 1 > TEXT_COLUMNS) {
            BreakLine();
        }
        for (const char character : item.text) {
            PrintCharacter(character);
        }
    }
    if (ending == Ending::LineBreak) {
        BreakLine();
    }
}

void Screen::PutImage(Point corner, const PlanarImage& picture, PutAction action) {
    BeginDrawing();
    const Rect place = Rect::At(viewport_.TopLeft() + corner, picture.Width(), picture.Height());
    // A picture is never clipped, unlike lines and boxes: it fits the viewport entirely, or the
    // call fails before a pixel has changed.
    RequireArgument(corner.x >= 0 && corner.y >= 0 && place.right <= viewport_.right &&
                    place.bottom <= viewport_.bottom);
    for (int y = 0; y < place.Height(); ++y) {
        for (int x = 0; x < place.Width(); ++x) {
            std::uint8_t& pixel = display_.pixels[PixelIndex(place.TopLeft() + Point{x, y})];
            pixel = static_cast<std::uint8_t>(Combine(action, pixel, picture.ColourAt({x, y})));
        }
    }
}

void Screen::DrawLine(Point from, Point to, std::optional<int> colour) {
    BeginDrawing();
    const int attribute = DrawingColour(colour);
    const Point span = to + from * -1;
    // One step for each pixel along the longer axis leaves no gaps, and the minimum of 1 avoids
    // dividing by zero for a single point. From (0, 0) to (4, 2) there are four steps, and the
    // halves 0.5 and 1.5 round to 0 and 2, which gives the rows 0, 0, 1, 2, 2.
    const int steps = std::max({std::abs(span.x), std::abs(span.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const double part = static_cast<double>(step) / steps;
        Plot(from + Point{RoundToInteger32(span.x * part), RoundToInteger32(span.y * part)},
             attribute);
    }
}

void Screen::DrawBox(Rect box, std::optional<int> colour) {
    DrawLine(box.TopLeft(), {box.right, box.top}, colour);
    DrawLine(box.TopLeft(), {box.left, box.bottom}, colour);
    DrawLine({box.right, box.top}, box.BottomRight(), colour);
    DrawLine({box.left, box.bottom}, box.BottomRight(), colour);
}

void Screen::FillBox(Rect box, std::optional<int> colour) {
    BeginDrawing();
    const auto attribute = static_cast<std::uint8_t>(DrawingColour(colour));
    // Corners may come in any order; the clipping below needs them sorted. A box from -3 to 5 then
    // starts at 0 with width 6.
    box = box.Sorted();
    const int left = std::max(box.left, 0);
    const int width = std::min(box.right + 1, viewport_.Width()) - left;
    const int bottom = std::min(box.bottom, viewport_.Height() - 1);
    // The test of the width keeps a box that lies wholly beside the viewport from reaching the
    // pixel index.
    for (int y = std::max(box.top, 0); y <= bottom && width > 0; ++y) {
        std::fill_n(&display_.pixels[PixelIndex(viewport_.TopLeft() + Point{left, y})], width,
                    attribute);
    }
}

void Screen::DrawPoint(Point point, int colour) {
    BeginDrawing();
    Plot(point, DrawingColour(colour));
}

// A point outside the viewport gives -1 and is no error.
int Screen::ReadPixel(Point point) {
    BeginDrawing();
    const Point onScreen = viewport_.TopLeft() + point;
    return viewport_.Contains(onScreen) ? display_.pixels[PixelIndex(onScreen)] : -1;
}

void Screen::SetViewport(Rect corners, std::optional<int> fill, std::optional<int> border) {
    BeginDrawing();
    const Rect viewport = corners.Sorted();
    RequireArgument(viewport.Width() > 1 && viewport.Height() > 1 &&
                    WHOLE_SCREEN.Contains(viewport.TopLeft()) &&
                    WHOLE_SCREEN.Contains(viewport.BottomRight()) && fill.value_or(0) >= 0 &&
                    border.value_or(0) >= 0);
    // The corners are screen coordinates and the border lies one pixel outside them, so both are
    // drawn with the whole screen as viewport. The new viewport must be set last, or it would
    // shift the fill and cut off the border.
    viewport_ = WHOLE_SCREEN;
    if (fill) {
        FillBox(viewport, fill);
    }
    if (border) {
        DrawBox(viewport.Inset(-1), border);
    }
    viewport_ = viewport;
}

void Screen::SetPaletteColor(int attribute, PaletteValue value) {
    BeginOperation();
    // The mask refuses values with bits beyond the range 0 to 63 of each colour part.
    RequireArgument(attribute >= BLACK && attribute <= WHITE && (value & ~Rgb(63, 63, 63)) == 0);
    display_.palette[static_cast<std::size_t>(attribute)] = value;
}

// When the child left mode and rows alone, its output stays and this program's cursor and colours
// still hold. Otherwise the screen is cleared and they are reset.
void Screen::TakeBack() {
    if (display_.mode != mode_ || display_.rows != rows_) {
        SwitchMode(mode_, rows_);
    }
}

void Screen::HandOver() {
    if (!used_) {
        return;
    }
    if (mode_ != modeAtStart_) {
        // This clears the screen. If the mode is unchanged, the last picture stays and only the
        // palette is put back.
        SwitchMode(modeAtStart_, DefaultRows(modeAtStart_));
    } else if (std::exchange(display_.palette, DEFAULT_PALETTE) != DEFAULT_PALETTE) {
        machine_.drawnOn = true;
    }
    machine_.RaiseFrame();
}

// The palette is reset at the first operation and not on construction, so a program that never
// uses the screen leaves it as it was.
void Screen::BeginOperation() {
    if (!std::exchange(used_, true)) {
        display_.palette = DEFAULT_PALETTE;
    }
    machine_.drawnOn = true;
}

void Screen::BeginDrawing() {
    BeginOperation();
    RequireArgument(InGraphics());
}

void Screen::SwitchMode(ScreenMode mode, int rows) {
    display_.pixels.fill(BLACK);
    display_.cells.fill({});
    display_.palette = DEFAULT_PALETTE;
    // The display's copy and the own one must change together, as TakeBack takes a difference for
    // a child's doing.
    display_.mode = mode_ = mode;
    display_.rows = rows_ = rows;
    machine_.drawnOn = true;
    cursor_ = {};
    foreground_ = WHITE;
    background_ = BLACK;
    viewport_ = WHOLE_SCREEN;
}

// An omitted colour means the current foreground. One above WHITE counts as WHITE, but a negative
// one is an error.
int Screen::DrawingColour(std::optional<int> colour) const {
    const int attribute = colour.value_or(foreground_);
    RequireArgument(attribute >= BLACK);
    return std::min<int>(attribute, WHITE);
}

// Drops points outside the viewport, so lines may run past its edges.
void Screen::Plot(Point point, int colour) {
    const Point onScreen = viewport_.TopLeft() + point;
    if (viewport_.Contains(onScreen)) {
        display_.pixels[PixelIndex(onScreen)] = static_cast<std::uint8_t>(colour);
    }
}

void Screen::PrintCharacter(char character) {
    // The break waits until another character comes. A text that ends exactly in the last column
    // therefore gets no empty line after it when a line break follows.
    if (cursor_.column > TEXT_COLUMNS) {
        BreakLine();
    }
    const auto colour = static_cast<std::uint8_t>(foreground_ % BLINKING);
    if (InGraphics()) {
        const int height = SCREEN_HEIGHT / rows_;
        const Point corner = CellCorner(cursor_, height);
        ForEachGlyphPixel(character, height, [&](Point offset, bool ink) {
            // Pixels without ink are painted black, so a character fully replaces what was in its
            // cell.
            display_.pixels[PixelIndex(corner + offset)] = ink ? colour : std::uint8_t{BLACK};
        });
    } else {
        display_.cells[CellIndex(cursor_)] = {
            character, colour, static_cast<std::uint8_t>(background_), foreground_ >= BLINKING};
    }
    ++cursor_.column;
}

// Nothing scrolls: on the last row the cursor returns to column 1 of the same row, and further
// text overwrites it.
void Screen::BreakLine() {
    cursor_ = {std::min(cursor_.row + 1, rows_), 1};
}

}  // namespace trumlix
