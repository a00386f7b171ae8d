/*
 * Splits a text source into blocks whose lines each know their place, so that later parsers can
 * report a fault through `Line::Require` without the file at hand.
 */
#include "art/compiler/source.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace trumlix::art {

void Line::Require(bool condition, const std::string& message) const {
    if (!condition) {
        throw SourceError(place + ": " + message);
    }
}

std::vector<Block> ReadBlocks(std::istream& text, const std::string& fileName) {
    std::vector<Block> blocks;
    int number = 0;
    for (std::string characters; std::getline(text, characters);) {
        std::istringstream words(characters);
        // Counted before any line is skipped, so places match the file's real line numbers.
        const Line line{fileName + ':' + std::to_string(++number),
                        {std::istream_iterator<std::string>(words), {}}};
        if (line.words.empty() || characters.starts_with('#')) {
            continue;
        }
        // Only a space makes a row; a tab starts a new block. An indented "#" is a pixel, not a
        // comment.
        if (characters.starts_with(' ')) {
            line.Require(!blocks.empty(), "a row without a directive above it");
            blocks.back().rows.push_back(line);
        } else {
            blocks.push_back({line, {}});
        }
    }
    return blocks;
}

std::size_t ParseUnsigned(const Line& line, const std::string& word, int base) {
    // The 16-bit type makes 65536 an error instead of a large size.
    unsigned short number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number, base);
    line.Require(error == std::errc{} && stop == end, "'" + word + "' is not a number");
    return number;
}

}  // namespace trumlix::art
