/*
 * Draws the lettering, boxes and input line that the menu's screens are built from. Small text
 * goes through DrawGradientText, which prints it and then recolours its pixels; EditLine redraws
 * its line that way after each change. Large text is put together from loaded pictures, so
 * DrawBigText needs them in memory. Widths are counted in bytes, which is why text must already be
 * in the code page.
 */
#include "menu/widgets.h"

#include "game/platform/code_page.h"
#include "game/platform/font.h"

namespace trumlix {
namespace {

constexpr int BIG_FONT_PITCH = 22;

int BandColour(Gradient gradient, int pixelRow) {
    if (pixelRow < 2) {
        return gradient.top;
    }
    return pixelRow < 5 ? gradient.middle : gradient.bottom;
}

/// One colour along the left and top edges, the other along the bottom and right.
void DrawBevel(Screen& screen, Rect box, int topLeftColour, int bottomRightColour) {
    // Each pair of lines stops one pixel short of the two corners where the colours meet. Those
    // corners, bottom left and top right, are set in grey below.
    screen.DrawLine(box.TopLeft(), {box.left, box.bottom - 1}, topLeftColour);
    screen.DrawLine(box.TopLeft(), {box.right - 1, box.top}, topLeftColour);
    screen.DrawLine({box.left + 1, box.bottom}, box.BottomRight(), bottomRightColour);
    screen.DrawLine({box.right, box.top + 1}, box.BottomRight(), bottomRightColour);
    screen.DrawPoint({box.left, box.bottom}, GREY);
    screen.DrawPoint({box.right, box.top}, GREY);
}

std::optional<int> BigFontPicture(char character) {
    switch (character) {
        case '.':
            return FULL_STOP_PICTURE;
        case ':':
            return COLON_PICTURE;
        case ',':
            return COMMA_PICTURE;
        default:
            const bool isLetter = character >= 'A' && character <= 'Z';
            return isLetter ? std::optional(LetterPicture(character)) : std::nullopt;
    }
}

}  // namespace

int CenteredColumn(std::string_view text) {
    // Columns count from 1: 40 characters begin in column 41 - 20 = 21 and end in column 60, with
    // 20 columns free on either side of an 80-column row.
    return RoundToInteger(41 - static_cast<double>(text.size()) / 2);
}

void PrintCentered(Screen& screen, int row, std::string_view text) {
    screen.LocateCursor(row, CenteredColumn(text));
    screen.PrintText({text});
}

void DrawGradientText(Screen& screen, std::string_view text, Cell start, Gradient gradient) {
    // The text is printed in a colour that shows black for now, then recoloured pixel by pixel.
    constexpr Colour STENCIL = RED;
    // From here until the palette is restored, anything else on the screen in this colour shows
    // black too.
    screen.SetPaletteColor(STENCIL, Rgb(0, 0, 0));
    screen.SetTextColor(STENCIL);
    screen.LocateCursor(start.row, start.column);
    screen.PrintText({text}, Ending::LineBreak);
    for (int x = 0; x < GLYPH_WIDTH * std::ssize(text); ++x) {
        for (int y = 0; y < SMALL_GLYPH_HEIGHT; ++y) {
            const Point pixel = CellCorner(start) + Point{x, y};
            // ReadPixel is compared with the colour's number, which the changed palette does not
            // touch. That is how ink is told from background.
            if (screen.ReadPixel(pixel) == STENCIL) {
                screen.DrawPoint(pixel, BandColour(gradient, y));
            }
        }
    }
    screen.SetPaletteColor(STENCIL, DEFAULT_PALETTE[STENCIL]);
    screen.SetTextColor(WHITE);
}

void DrawBevelBox(Screen& screen, Rect box, int fill) {
    DrawBevel(screen, box, WHITE, DARK_GREY);
    screen.SetViewport(box.Inset(2), fill, GREY);
    // The viewport was set just to fill the box. Without this reset, later drawing would still be
    // tied to it.
    screen.SetViewport(WHOLE_SCREEN);
    if (fill != GREY) {
        DrawBevel(screen, box.Inset(2), DARK_GREY, WHITE);
    }
}

void DrawBigText(Platform& platform, std::string_view text, Point corner) {
    for (const char character : UpperCase(text)) {
        // XOR mixes with whatever is already there, so the text needs a black background to keep
        // its own colours.
        if (const auto picture = BigFontPicture(character)) {
            platform.screen.PutImage(corner, platform.pictures[*picture], PutAction::Xor);
        }
        corner.x += BIG_FONT_PITCH;
    }
}

std::string EditLine(Platform& platform, std::size_t maximumLength, Cell start, std::string text) {
    Screen& screen = platform.screen;
    const auto showWith = [&](const char* tail) {
        DrawGradientText(screen, text + tail, start, SILVER);
    };
    // Without a character other than a blank, the search gives npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    showWith("_");
    while (true) {
        const Key key = platform.keyboard.WaitForKey();
        if (key == ENTER_KEY) {
            // The blank wipes the underscore that served as cursor.
            showWith(" ");
            return text;
        }
        if (key == ESCAPE_KEY) {
            screen.LocateCursor(start.row, start.column);
            screen.PrintText({std::string(20, ' ')}, Ending::LineBreak);
            return {};
        }
        if (key == BACKSPACE_KEY) {
            if (!text.empty()) {
                text.pop_back();
                // The underscore takes the place of the deleted character, and the blank wipes the
                // old underscore.
                showWith("_ ");
            }
        } else if (!key.IsExtended() && text.size() < maximumLength) {
            // Characters are added at the end alone. Once the text is full they are ignored, while
            // Backspace, tested earlier, still works.
            text += key.character;
            showWith("_");
        }
    }
}

}  // namespace trumlix
