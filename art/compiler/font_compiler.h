#pragma once

#include <string>
#include <vector>

#include "art/compiler/source.h"

namespace trumlix::art {

/// Turns the `codes` blocks of the two fonts into the C++ source that defines them. The small font
/// must be complete; a glyph that the tall one lacks is the small one with each row doubled.
std::string CompileFonts(const std::vector<Block>& small, const std::vector<Block>& tall);

}  // namespace trumlix::art
