#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/platform/geometry.h"

namespace trumlix {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr std::size_t SCREEN_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;
constexpr Rect WHOLE_SCREEN = Rect::At({0, 0}, SCREEN_WIDTH, SCREEN_HEIGHT);

constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_SCREEN_ROWS = 25;
constexpr int GRAPHICS_ROWS = 60;       ///< With the 8 × 8 font.
constexpr int GRAPHICS_TALL_ROWS = 30;  ///< With the 8 × 16 font.

enum class ScreenMode : std::uint8_t { TextScreen, GraphicsScreen };

/// The colour attributes, named for what the default palette shows.
enum Colour : int {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    GREY,
    DARK_GREY,
    LIGHT_BLUE,
    LIGHT_GREEN,
    LIGHT_CYAN,
    LIGHT_RED,
    LIGHT_MAGENTA,
    YELLOW,
    WHITE,
};

/// Added to a foreground colour of the text screen, makes it blink.
constexpr int BLINKING = 16;

/// A palette entry: red + 256 × green + 65536 × blue, each from 0 to 63.
using PaletteValue = std::uint32_t;
using Palette = std::array<PaletteValue, 16>;

constexpr PaletteValue Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | green << 8 | blue << 16;
}

constexpr Palette DEFAULT_PALETTE = {
    Rgb(0, 0, 0),    Rgb(0, 0, 42),   Rgb(0, 42, 0),   Rgb(0, 42, 42),
    Rgb(42, 0, 0),   Rgb(42, 0, 42),  Rgb(42, 21, 0),  Rgb(42, 42, 42),
    Rgb(21, 21, 21), Rgb(21, 21, 63), Rgb(21, 63, 21), Rgb(21, 63, 63),
    Rgb(63, 21, 21), Rgb(63, 21, 63), Rgb(63, 63, 21), Rgb(63, 63, 63),
};

/// One cell of the text screen.
struct TextCell {
    char character = ' ';
    std::uint8_t foreground = GREY;
    std::uint8_t background = BLACK;
    bool blinks = false;

    bool operator==(const TextCell&) const = default;
};

constexpr std::size_t PixelIndex(Point p) {
    const int index = p.y * SCREEN_WIDTH + p.x;
    return static_cast<std::size_t>(index);
}

constexpr std::size_t CellIndex(Cell cell) {
    const int index = (cell.row - 1) * TEXT_COLUMNS + cell.column - 1;
    return static_cast<std::size_t>(index);
}

/// What the monitor shows: the cells in the text screen, the pixels in the graphics screen.
struct Display {
    ScreenMode mode = ScreenMode::TextScreen;
    int rows = TEXT_SCREEN_ROWS;
    Palette palette = DEFAULT_PALETTE;
    std::array<TextCell, TEXT_COLUMNS * TEXT_SCREEN_ROWS> cells{};
    std::array<std::uint8_t, SCREEN_PIXELS> pixels{};
};

/// A palette entry as 0x00RRGGBB with eight bits each.
std::uint32_t TrueColour(PaletteValue value);

/// Whether the picture depends on the blink phase.
bool HasBlinkingText(const Display& display);

/// Renders the display in true colour. The text screen, 400 pixels high, is centred.
void RenderDisplay(const Display& display, bool blinkVisible,
                   std::span<std::uint32_t, SCREEN_PIXELS> picture);

}  // namespace trumlix
