#include "game/platform/code_page.h"

#include <algorithm>
#include <optional>

namespace trumlix {
namespace {

/// The characters of the codes 128 to 255.
constexpr std::string_view UPPER_HALF =
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩"
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::optional<char> CodeOf(std::string_view character) {
    if (character.size() == 1) {
        const bool ascii = static_cast<unsigned char>(character[0]) < 128;
        return ascii ? std::optional(character[0]) : std::nullopt;
    }
    // Of the symbols that share their codes with control characters only these two are on
    // keyboards as text; an arrow or a note would be mistaken for Escape or Enter.
    if (character == "¶") {
        return char{20};
    }
    if (character == "§") {
        return char{21};
    }
    const auto found = UPPER_HALF.find(character);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(128 +
                             std::ranges::count_if(UPPER_HALF.substr(0, found), BeginsCharacter));
}

}  // namespace

std::string ToCodePage(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        std::size_t length = 1;
        while (length < utf8.size() && !BeginsCharacter(utf8[length])) {
            ++length;
        }
        if (const auto code = CodeOf(utf8.substr(0, length))) {
            text += *code;
        }
        utf8.remove_prefix(length);
    }
    return text;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace trumlix
