#pragma once

#include <string>
#include <string_view>

// On the screen, from the keyboard and in files, a text is one byte per character in code page
// 437. The sources and the desktop speak UTF-8.

namespace trumlix {

/// Converts UTF-8 to code page 437, dropping every character that it lacks.
std::string ToCodePage(std::string_view utf8);

/// The text with a to z turned into A to Z; umlauts and all else stay.
std::string UpperCase(std::string_view text);

}  // namespace trumlix
