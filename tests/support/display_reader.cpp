/*
 * Turns a display back into what a viewer would recognise: colours, pictures and text. Pictures
 * are compared pixel by pixel with the delivered files, which are loaded into a separate table at
 * the first use. Text is read cell by cell through `CharacterAt`, which handles both screen modes,
 * and stays in code page 437; `TextFrom` joins the cells of a row, and `ScreenText` lists the
 * rows.
 */
#include "tests/support/display_reader.h"

#include <algorithm>
#include <vector>

#include "game/platform/code_page.h"
#include "game/platform/font.h"

namespace trumlix {
namespace {

char CharacterAt(const Display& display, Cell cell) {
    if (display.mode == ScreenMode::TextScreen) {
        return display.cells[CellIndex(cell)].character;
    }
    std::array<std::uint8_t, SMALL_GLYPH_HEIGHT> rows{};
    Point corner = CellCorner(cell);
    for (std::uint8_t& row : rows) {
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            // On a background other than black each pixel counts as ink, so text there is not
            // recognised.
            const bool ink = PixelAt(display, corner + Point{x, 0}) != BLACK;
            // The leftmost pixel ends up in the highest bit: alone in its row it gives 1, doubled
            // seven times, which is 128.
            row = static_cast<std::uint8_t>(row * 2 + (ink ? 1 : 0));
        }
        ++corner.y;
    }
    // Code 0 is left out because code page 437 shows it as a blank too. An empty cell has to read
    // as a space, or `TextFrom` could not trim it.
    for (std::size_t code = 1; code < 256; ++code) {
        if (std::equal(rows.begin(), rows.end(), &SMALL_FONT[code * rows.size()])) {
            return static_cast<char>(code);
        }
    }
    return '?';
}

/// The files in the order of their numbers, written down without the game's own table.
std::vector<std::string> PictureFiles() {
    std::vector<std::string> files;
    for (const std::string name :
         {"GRUEN",  "GRUEN2", "ROT",    "ROT2",   "BLAU",   "BLAU2",  "LILA",
          "LILA2",  "LEER",   "LEER2",  "LEER3",  "LEER4",  "LEER5",  "1",
          "2",      "3",      "4",      "5",      "6",      "PFEIL4", "PFEIL3",
          "PFEIL2", "PFEIL1", "LEER10", "LEER11", "LEER12", "LEER13", "LEER14"}) {
        files.push_back(name + ".IKO");
    }
    // Number 29 has no file; the empty name keeps its place, so that POKAL.IKO is 30 and the
    // letters begin at 33.
    files.insert(files.end(), {"", "POKAL.IKO", "BALL.BLD", "ZEMARIS.BLD"});
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Adding the letter to a bare literal would only move a pointer; the string makes it a
        // join.
        files.push_back(letter + std::string(".BLD"));
    }
    files.insert(files.end(), {"PUNKT.BLD", "DPUNKT.BLD", "KOMMA.BLD"});
    return files;
}

}  // namespace

const PictureTable& DeliveredPictures() {
    static const PictureTable table = [] {
        PictureTable pictures;
        int picture = 0;
        for (const std::string& name : PictureFiles()) {
            ++picture;
            if (!name.empty()) {
                pictures.LoadPictureFile(PICTURE_DIR "/" + name, picture);
            }
        }
        return pictures;
    }();
    return table;
}

int PixelAt(const Display& display, Point point) {
    return display.pixels[PixelIndex(point)];
}

bool IsFilled(const Display& display, Rect box, int colour) {
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if (PixelAt(display, {x, y}) != colour) {
                return false;
            }
        }
    }
    return true;
}

bool ShowsPicture(const Display& display, Point corner, int picture) {
    const PlanarImage& image = DeliveredPictures()[picture];
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (PixelAt(display, corner + Point{x, y}) != image.ColourAt({x, y})) {
                return false;
            }
        }
    }
    return true;
}

bool ShowsBigText(const Display& display, Point corner, std::string_view text) {
    return std::ranges::all_of(text, [&](char letter) {
        // A is 65 and picture 33, Z is 90 and picture 58. Only capitals and blanks fit this rule:
        // a full stop, 46, would be compared with picture 14, a die face.
        const bool shown = letter == ' ' ? IsFilled(display, Rect::At(corner, 22, 29), BLACK)
                                         : ShowsPicture(display, corner, letter - 32);
        corner.x += 22;
        return shown;
    });
}

std::string TextFrom(const Display& display, Cell start) {
    std::string text;
    for (Cell cell = start; cell.column <= TEXT_COLUMNS; ++cell.column) {
        text += CharacterAt(display, cell);
    }
    // In a blank row nothing is found, and `npos` + 1 wraps to 0, so the whole text is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

bool ShowsText(const Display& display, Cell start, std::string_view utf8) {
    return std::ranges::all_of(ToCodePage(utf8), [&](char character) {
        return CharacterAt(display, {start.row, start.column++}) == character;
    });
}

std::string ScreenText(const Display& display) {
    std::string text;
    for (int row = 1; row <= display.rows; ++row) {
        const std::string line = TextFrom(display, {row, 1});
        if (const std::size_t indent = line.find_first_not_of(' '); indent != std::string::npos) {
            text += std::to_string(row) + ',' + std::to_string(indent + 1) + ' ' +
                    line.substr(indent) + '\n';
        }
    }
    return text;
}

}  // namespace trumlix
