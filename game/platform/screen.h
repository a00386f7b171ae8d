#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/platform/machine.h"
#include "game/platform/numbers.h"
#include "game/platform/pictures.h"

namespace trumlix {

/// How a picture's pixel is combined with the screen's.
enum class PutAction { Or, And, InvertedCopy, Copy, Xor };

enum class Ending { None, LineBreak };

/// A text, or a number that is printed with its sign's place before it and a blank behind it.
struct PrintItem {
    PrintItem(const char* characters) : text(characters) {}
    PrintItem(std::string_view characters) : text(characters) {}
    PrintItem(std::string characters) : text(std::move(characters)) {}
    PrintItem(int number) : text(NumberText(number) + ' ') {}

    std::string text;
};

/// One program's use of the machine's display, which it takes over as it finds it. The cursor,
/// the text colours and the viewport are the program's own.
///
/// An argument out of range is error 5, as is drawing in the text screen; such a call changes
/// nothing. Drawing is relative to the viewport and clipped to it, and a colour above 15 is 15.
class Screen {
public:
    explicit Screen(Machine& machine);

    /// A mode or size that is in force changes nothing; any other clears the screen.
    void SetScreenMode(ScreenMode mode);
    void SetTextSize(int columns, int rows);

    void ClearScreen();

    /// An omitted value stays. Only the text screen has a background, and `BLINKING`.
    void SetTextColor(std::optional<int> foreground, std::optional<int> background = {});

    /// An omitted value stays.
    void LocateCursor(std::optional<int> row, std::optional<int> column = {});

    /// Prints one opaque cell for each byte, control characters included. An item that does not
    /// fit into the row begins the next one. The screen never scrolls.
    void PrintText(std::initializer_list<PrintItem> items, Ending ending = Ending::None);

    /// The whole picture must lie inside the viewport.
    void PutImage(Point corner, const PlanarImage& picture, PutAction action);

    /// Without a colour these three draw in the text colour.
    void DrawLine(Point from, Point to, std::optional<int> colour = {});
    void DrawBox(Rect box, std::optional<int> colour = {});
    void FillBox(Rect box, std::optional<int> colour = {});

    void DrawPoint(Point point, int colour);

    /// The pixel's attribute, or -1 outside the viewport.
    int ReadPixel(Point point);

    /// The corners are screen pixels. The border lies one pixel outside the viewport.
    void SetViewport(Rect corners, std::optional<int> fill = {}, std::optional<int> border = {});

    void SetPaletteColor(int attribute, PaletteValue value);

    /// After a child program: sets this program's mode again if the child left another.
    void TakeBack();

    /// At the program's end: leaves the default palette, and the mode found at its start.
    void HandOver();

private:
    /// Every operation begins with one of these two. A program's first resets the palette.
    void BeginOperation();
    void BeginDrawing();

    void SwitchMode(ScreenMode mode, int rows);
    bool InGraphics() const { return mode_ == ScreenMode::GraphicsScreen; }
    int DrawingColour(std::optional<int> colour) const;
    void Plot(Point point, int colour);
    void PrintCharacter(char character);
    void BreakLine();

    Machine& machine_;
    Display& display_;
    const ScreenMode modeAtStart_;
    ScreenMode mode_;
    int rows_;
    bool used_ = false;
    Cell cursor_;  ///< Stays behind the last column of a full row until more is printed.
    int foreground_;
    int background_ = BLACK;
    Rect viewport_ = WHOLE_SCREEN;
};

}  // namespace trumlix
