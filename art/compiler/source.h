#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace trumlix::art {

/// A fault in a source, as "file:line: message".
using SourceError = std::runtime_error;

/// A line of a source, split at its blanks.
struct Line {
    std::string place;  ///< "file:line"
    std::vector<std::string> words;

    /// Throws a `SourceError` for this line unless the condition holds.
    void Require(bool condition, const std::string& message) const;
};

/// A directive, which begins in the first column, and the indented rows below it.
struct Block {
    Line head;
    std::vector<Line> rows;
};

/// Reads the blocks of a source, passing over empty lines and those that begin with "#".
std::vector<Block> ReadBlocks(std::istream& text, const std::string& fileName);

/// The whole of the word as a number that is not negative.
std::size_t ParseUnsigned(const Line& line, const std::string& word, int base);

}  // namespace trumlix::art
