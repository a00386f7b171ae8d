/*
 * Builds picture files from text blocks in two passes. The first stores shapes and inks by name
 * and sets the picture lines aside; the second composes and encodes these, so a definition may
 * stand below its use. For each layer word, `ParseLayer` resolves names and inks into colours and
 * `Paint` lays the result over the canvas, later layers on top. `Encode` then packs the finished
 * canvas into bit planes behind a header.
 */
#include "art/compiler/picture_compiler.h"

#include <span>
#include <string_view>

#include "game/platform/picture_format.h"

namespace trumlix::art {
namespace {

// A character's index is its colour number, which `Encode` takes from here, so the order matters:
// 'A' is 10. Lower-case letters are no colours and can serve as inks.
constexpr std::string_view COLOURS = "0123456789ABCDEF";
constexpr char TRANSPARENT = '.';

/// Rows of equal length, with one character for each pixel.
using Shape = std::vector<std::string>;

/// The colour's character for each ink's character.
using Inks = std::map<char, char>;

struct Library {
    std::map<std::string, Shape> shapes;
    std::map<std::string, Inks> inks;
};

struct Layer {
    Shape shape;  ///< With its inks replaced by colours.
    std::size_t x = 0;
    std::size_t y = 0;
};

bool IsColour(char c) {
    return COLOURS.find(c) != std::string_view::npos;
}

// `emplace` keeps an existing entry and returns false, so the second definition is the one
// reported. The caller must have checked that the head has a name.
template <typename Value>
void Define(std::map<std::string, Value>& known, const Line& head, Value value) {
    head.Require(known.emplace(head.words[1], std::move(value)).second,
                 "'" + head.words[1] + "' is defined twice");
}

template <typename Value>
const Value& LookUp(const std::map<std::string, Value>& known, const std::string& name,
                    const Line& user) {
    user.Require(known.contains(name), "'" + name + "' is not defined");
    return known.at(name);
}

Shape ParseShape(const Block& block) {
    block.head.Require(block.head.words.size() == 2 && !block.rows.empty(),
                       "expected 'shape NAME' and rows of pixels");
    Shape shape;
    for (const Line& row : block.rows) {
        // Added before the check, so that the first row is measured against itself and sets the
        // width for the rest. `ReadBlocks` drops lines without words, so `front()` exists.
        shape.push_back(row.words.front());
        row.Require(row.words.size() == 1 && shape.back().size() == shape.front().size(),
                    "expected a row of " + std::to_string(shape.front().size()) + " pixels");
    }
    return shape;
}

Inks ParseInks(const Line& head) {
    Inks inks;
    for (const std::string& word : std::span(head.words).subspan(2)) {
        head.Require(word.size() == 3 && word[1] == '=' && IsColour(word[2]),
                     "expected INK=COLOUR, not '" + word + "'");
        // "a=C" maps 'a' to 'C'; if an ink is repeated in the line, its last colour counts.
        inks[word[0]] = word[2];
    }
    return inks;
}

/// Takes the separator and all behind it off the text, and returns what was behind it.
std::string TakeSuffix(std::string& text, char separator) {
    const std::size_t found = text.find(separator);
    if (found == std::string::npos) {
        return {};
    }
    std::string suffix = text.substr(found + 1);
    text.resize(found);
    return suffix;
}

/// SHAPE[:INKS][@X,Y]
Layer ParseLayer(std::string word, const Library& library, const Line& head) {
    // The suffixes come off from the back: "hat:red@3,4" first loses "3,4", which splits into "3"
    // and "4", and then "red", leaving "hat" as the shape.
    std::string x = TakeSuffix(word, '@');
    const std::string y = TakeSuffix(x, ',');
    const std::string inksName = TakeSuffix(word, ':');
    const Inks inks = inksName.empty() ? Inks{} : LookUp(library.inks, inksName, head);

    // Copies the shape, so that recolouring this layer leaves the library's own for other layers.
    Layer layer{LookUp(library.shapes, word, head)};
    // Without a position the layer lies at 0,0. With only half of one, as in "@3", the empty half
    // fails in `ParseUnsigned`.
    if (!x.empty() || !y.empty()) {
        layer.x = ParseUnsigned(head, x, 10);
        layer.y = ParseUnsigned(head, y, 10);
    }
    for (std::string& row : layer.shape) {
        for (char& pixel : row) {
            // Colour characters and '.' pass unchanged, so an ink named by one of them is never
            // applied.
            if (pixel != TRANSPARENT && !IsColour(pixel)) {
                head.Require(inks.contains(pixel), "the ink '" + std::string(1, pixel) + "' of '" +
                                                       word + "' has no colour");
                pixel = inks.at(pixel);
            }
        }
    }
    return layer;
}

void Paint(Shape& canvas, const Layer& layer, const Line& head) {
    head.Require(layer.x + layer.shape.front().size() <= canvas.front().size() &&
                     layer.y + layer.shape.size() <= canvas.size(),
                 "a layer reaches beyond the picture");
    for (std::size_t y = 0; y < layer.shape.size(); ++y) {
        for (std::size_t x = 0; x < layer.shape[y].size(); ++x) {
            if (layer.shape[y][x] != TRANSPARENT) {
                canvas[layer.y + y][layer.x + x] = layer.shape[y][x];
            }
        }
    }
}

Shape Compose(const Line& head, const Library& library) {
    head.Require(head.words.size() > 2, "expected 'picture FILE LAYER...'");
    Shape canvas;
    for (const std::string& word : std::span(head.words).subspan(2)) {
        const Layer layer = ParseLayer(word, library, head);
        // The first layer sets the size, and its transparent pixels stay colour 0. It must lie at
        // 0,0, since any offset would push it over its own edge in `Paint`.
        if (canvas.empty()) {
            canvas.assign(layer.shape.size(), std::string(layer.shape.front().size(), '0'));
        }
        Paint(canvas, layer, head);
    }
    head.Require(ImageSize(canvas.front().size(), canvas.size()) <= PICTURE_SLOT_SIZE,
                 "the picture is too large for its slot");
    return canvas;
}

// Low byte first: 258 becomes the bytes 2 and 1. Bits above the sixteenth are lost.
std::string Word(std::size_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Encode(const Shape& picture) {
    const std::size_t width = picture.front().size();
    std::string image = Word(width) + Word(picture.size());
    // Keeps the four bytes of width and height and adds zero bytes, so the loop only has to set
    // bits.
    image.resize(ImageSize(width, picture.size()));
    for (std::size_t y = 0; y < picture.size(); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            for (std::size_t plane = 0; plane < IMAGE_PLANES; ++plane) {
                // Shifts first, then masks: colour '5' is binary 101 and sets its pixel in planes
                // 0 and 2 only.
                if ((COLOURS.find(picture[y][x]) >> plane & 1) != 0) {
                    const PlaneBit bit = LocatePlaneBit(width, x, y, plane);
                    image[bit.byte] =
                        static_cast<char>(static_cast<unsigned char>(image[bit.byte]) | bit.mask);
                }
            }
        }
    }
    // Seven bytes precede the image: the marker, two zero words and the image's length.
    return static_cast<char>(PICTURE_FILE_MARKER) + Word(0) + Word(0) + Word(image.size()) + image;
}

}  // namespace

std::map<std::string, std::string> CompilePictures(const std::vector<Block>& blocks) {
    Library library;
    std::vector<Line> pictures;
    for (const Block& block : blocks) {
        const Line& head = block.head;
        const std::string& directive = head.words.front();
        head.Require(head.words.size() > 1, "expected a directive and a name");
        head.Require(block.rows.empty() || directive == "shape", "only a shape has rows");
        if (directive == "shape") {
            Define(library.shapes, head, ParseShape(block));
        } else if (directive == "inks") {
            Define(library.inks, head, ParseInks(head));
        } else {
            head.Require(directive == "picture", "expected 'inks', 'shape' or 'picture'");
            pictures.push_back(head);
        }
    }
    std::map<std::string, std::string> files;
    for (const Line& head : pictures) {
        Define(files, head, Encode(Compose(head, library)));
    }
    return files;
}

}  // namespace trumlix::art
