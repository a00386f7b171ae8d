#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/platform/geometry.h"

namespace trumlix {

constexpr int GLYPH_WIDTH = 8;
constexpr int SMALL_GLYPH_HEIGHT = 8;
constexpr int TALL_GLYPH_HEIGHT = 16;

/// Code page 437, glyph after glyph, one byte a row with bit 7 leftmost. The build compiles both
/// from art/fonts/.
extern const std::array<std::uint8_t, 256 * SMALL_GLYPH_HEIGHT> SMALL_FONT;
extern const std::array<std::uint8_t, 256 * TALL_GLYPH_HEIGHT> TALL_FONT;

/// The top-left pixel of a text cell.
constexpr Point CellCorner(Cell cell, int glyphHeight = SMALL_GLYPH_HEIGHT) {
    return {(cell.column - 1) * GLYPH_WIDTH, (cell.row - 1) * glyphHeight};
}

/// Calls `visit(offset, ink)` for every pixel of the character's cell in the font of that height.
template <typename Visitor>
void ForEachGlyphPixel(char character, int glyphHeight, Visitor visit) {
    const std::uint8_t* font =
        glyphHeight == TALL_GLYPH_HEIGHT ? TALL_FONT.data() : SMALL_FONT.data();
    const std::uint8_t* rows = font + static_cast<unsigned char>(character) * glyphHeight;
    for (int y = 0; y < glyphHeight; ++y) {
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            visit(Point{x, y}, (rows[y] & (0x80 >> x)) != 0);
        }
    }
}

}  // namespace trumlix
