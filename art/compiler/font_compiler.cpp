/*
 * Parses the bands of two fonts into tables of 256 glyphs and writes these out as C++ definitions.
 * `ParseFont` runs once for each font, with that font's height. `CompileFonts` then requires a
 * complete small table, fills the gaps of the tall one from it and passes both to `Definition`. A
 * fault in a band throws through `Require`, so no partial source is returned.
 */
#include "art/compiler/font_compiler.h"

#include <array>

#include "game/platform/font.h"

namespace trumlix::art {
namespace {

constexpr std::size_t GLYPHS_PER_BAND = 8;

/// One number for each row; no rows when the font lacks the glyph.
using Glyph = std::vector<int>;
using Font = std::array<Glyph, 256>;

int ParseGlyphRow(const std::string& pixels, const Line& row) {
    row.Require(pixels.size() == GLYPH_WIDTH && pixels.find_first_not_of("#.") == std::string::npos,
                "expected eight of '#' and '.', not '" + pixels + "'");
    int bits = 0;
    for (const char pixel : pixels) {
        // The leftmost pixel ends in the highest bit: "#.#....." gives 160 and ".......#" gives 1.
        bits = bits * 2 + (pixel == '#' ? 1 : 0);
    }
    return bits;
}

Font ParseFont(const std::vector<Block>& bands, std::size_t height) {
    Font font;
    for (const auto& [head, rows] : bands) {
        head.Require(head.words.size() > 1 && head.words.front() == "codes", "expected 'codes XX'");
        const std::size_t first = ParseUnsigned(head, head.words[1], 16);
        // The range is tested first because `font[first]` is read in the same condition. One glyph
        // can answer for the band, since each row adds to all eight.
        head.Require(first < font.size() && first % GLYPHS_PER_BAND == 0 && font[first].empty(),
                     "expected a multiple of 8 that no other band has");
        head.Require(rows.size() == height, "expected " + std::to_string(height) + " rows");
        for (const Line& row : rows) {
            row.Require(row.words.size() == GLYPHS_PER_BAND, "expected eight glyphs");
            for (std::size_t i = 0; i < GLYPHS_PER_BAND; ++i) {
                font[first + i].push_back(ParseGlyphRow(row.words[i], row));
            }
        }
    }
    return font;
}

std::string Definition(const std::string& name, const Font& font) {
    std::string source = "decltype(" + name + ") " + name + " = {\n";
    for (const Glyph& glyph : font) {
        for (const int row : glyph) {
            source += std::to_string(row) + ',';
        }
        source += '\n';
    }
    return source + "};\n";
}

}  // namespace

std::string CompileFonts(const std::vector<Block>& small, const std::vector<Block>& tall) {
    const Font smallFont = ParseFont(small, SMALL_GLYPH_HEIGHT);
    Font tallFont = ParseFont(tall, TALL_GLYPH_HEIGHT);
    // A missing code belongs to no line, so the last band lends its place; `back()` must not run
    // on an empty list.
    const Line lastBand = small.empty() ? Line{"the small font", {}} : small.back().head;
    for (std::size_t code = 0; code < smallFont.size(); ++code) {
        lastBand.Require(!smallFont[code].empty(), "no band has code " + std::to_string(code));
        if (tallFont[code].empty()) {
            for (const int row : smallFont[code]) {
                // Rows 5, 9 become 5, 5, 9, 9.
                tallFont[code].insert(tallFont[code].end(), 2, row);
            }
        }
    }
    return "#include \"game/platform/font.h\"\nnamespace trumlix {\n" +
           Definition("SMALL_FONT", smallFont) + Definition("TALL_FONT", tallFont) + "}\n";
}

}  // namespace trumlix::art
