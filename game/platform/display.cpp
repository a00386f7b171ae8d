/*
 * Turns a Display into 640 × 480 pixels of the form 0x00RRGGBB. RenderDisplay widens the sixteen
 * palette entries once, then looks up each pixel's colour, from the stored attributes or, on the
 * text screen, by drawing each cell's glyph. HasBlinkingText tells whether the blink phase can
 * change the result.
 */
#include "game/platform/display.h"

#include <algorithm>

#include "game/platform/font.h"

namespace trumlix {
namespace {

using Picture = std::span<std::uint32_t, SCREEN_PIXELS>;
using TrueColours = std::array<std::uint32_t, 16>;

void RenderText(const Display& display, const TrueColours& colours, bool blinkVisible,
                Picture picture) {
    // The rows take 25 × 16 = 400 lines, which leaves 40 above and below. No cell reaches these
    // margins, so the fill blackens them whatever the palette holds.
    constexpr int TOP_MARGIN = (SCREEN_HEIGHT - TEXT_SCREEN_ROWS * TALL_GLYPH_HEIGHT) / 2;
    std::ranges::fill(picture, 0);
    for (int row = 1; row <= TEXT_SCREEN_ROWS; ++row) {
        for (int column = 1; column <= TEXT_COLUMNS; ++column) {
            const TextCell cell = display.cells[CellIndex({row, column})];
            const Point corner =
                CellCorner({row, column}, TALL_GLYPH_HEIGHT) + Point{0, TOP_MARGIN};
            const bool visible = blinkVisible || !cell.blinks;
            ForEachGlyphPixel(cell.character, TALL_GLYPH_HEIGHT, [&](Point offset, bool ink) {
                picture[PixelIndex(corner + offset)] =
                    colours[ink && visible ? cell.foreground : cell.background];
            });
        }
    }
}

}  // namespace

std::uint32_t TrueColour(PaletteValue value) {
    // Scales 0 to 63 onto 0 to 255, rounded to the nearest: 42 gives (42 × 255 + 31) / 63 = 170.
    const auto widened = [value](int shift) { return ((value >> shift & 63) * 255 + 31) / 63; };
    return widened(0) << 16 | widened(8) << 8 | widened(16);
}

bool HasBlinkingText(const Display& display) {
    return display.mode == ScreenMode::TextScreen &&
           std::ranges::any_of(display.cells, &TextCell::blinks);
}

void RenderDisplay(const Display& display, bool blinkVisible, Picture picture) {
    TrueColours colours{};
    std::ranges::transform(display.palette, colours.begin(), TrueColour);
    if (display.mode == ScreenMode::TextScreen) {
        RenderText(display, colours, blinkVisible, picture);
    } else {
        // An attribute must be below 16, as the lookup does not check it.
        std::ranges::transform(display.pixels, picture.begin(),
                               [&](std::uint8_t attribute) { return colours[attribute]; });
    }
}

}  // namespace trumlix
