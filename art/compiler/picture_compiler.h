#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/compiler/source.h"

namespace trumlix::art {

/// Turns `inks`, `shape` and `picture` blocks into the bytes of the picture files, by file name.
std::map<std::string, std::string> CompilePictures(const std::vector<Block>& blocks);

}  // namespace trumlix::art
