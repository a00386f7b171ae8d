/*
 * Numbers are converted to and from text here, rounded to integers with a range check, and drawn
 * from a small pseudo-random generator. Parsing does not fail: it reads the longest valid start of
 * the text and gives 0 when there is none.
 */
#include "game/platform/numbers.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "game/platform/code_page.h"
#include "game/platform/error.h"

namespace trumlix {
namespace {

template <typename Integer>
Integer RoundTo(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4. So 32767.4 still fits 16 bits, but 32767.5 does not.
    const double rounded = std::nearbyint(value);
    // Not-a-number fails both comparisons and so counts as an overflow too.
    const bool fits = rounded >= std::numeric_limits<Integer>::min() &&
                      rounded <= std::numeric_limits<Integer>::max();
    if (!fits) {
        throw RunTimeError(ErrorNumber::Overflow);
    }
    return static_cast<Integer>(rounded);
}

/// What counts of a number's text: no white space, and nothing from the first zero byte on.
std::string SignificantCharacters(std::string_view text) {
    // "1\r2" passes and becomes "12", while "\r12" yields nothing. Blank text also ends here, as
    // both searches then find nothing.
    if (text.find('\r') <= text.find_first_not_of(" \t\n")) {
        return {};  // A carriage return is skipped inside a number, but not in front of it.
    }
    std::string characters = UpperCase(text.substr(0, text.find('\0')));
    std::erase_if(characters,
                  [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return characters;
}

double ParseDigits(std::string_view text, std::size_t base) {
    const std::string_view digits = std::string_view("0123456789ABCDEF").substr(0, base);
    double value = 0;
    // The first character that is no digit in this base ends the number: in base 8, "19" gives 1.
    for (const char digit : text.substr(0, text.find_first_not_of(digits))) {
        value = value * static_cast<double>(base) + static_cast<double>(digits.find(digit));
    }
    return value;
}

double ParseDecimal(std::string_view text) {
    // Cutting the text first keeps strtod from reading "INF", "NAN" or "0X1F".
    std::string number(text.substr(0, text.find_first_not_of("+-.0123456789ED")));
    if (const auto exponent = number.find('D'); exponent != std::string::npos) {
        // strtod knows only E as the exponent's letter, so "1D3" is read as "1E3", which is 1000.
        number[exponent] = 'E';
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

std::int16_t RoundToInteger(double value) {
    return RoundTo<std::int16_t>(value);
}

std::int32_t RoundToInteger32(double value) {
    return RoundTo<std::int32_t>(value);
}

std::string NumberText(int value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string NumberText(float value) {
    std::array<char, 24> text{};
    // The sign is written separately, hence the absolute value; 0.5 becomes " 0.5".
    std::snprintf(text.data(), text.size(), "%c%.7G", value < 0 ? '-' : ' ', std::fabs(value));
    return text.data();
}

std::string ZeroPadded(int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // The comparison keeps the unsigned subtraction from wrapping when the digits are already
    // wider.
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

double ParseNumber(std::string_view text) {
    const std::string characters = SignificantCharacters(text);
    const std::string_view number = characters;
    if (number.starts_with("&H")) {
        return ParseDigits(number.substr(2), 16);
    }
    if (number.starts_with('&')) {
        // "&O17" and "&17" both give 15.
        return ParseDigits(number.substr(number.starts_with("&O") ? 2 : 1), 8);
    }
    return ParseDecimal(number);
}

std::strong_ordering CompareText(std::string_view a, std::string_view b) {
    return a <=> b;
}

void RandomGenerator::SeedRandom(double seed) {
    const auto bits = std::bit_cast<std::uint64_t>(seed);
    // Only the upper half of the seed's bits counts: 1.0 gives 0x3FF0. The state's low byte
    // survives, so equal seeds can still start different sequences.
    const auto mixed = static_cast<std::uint16_t>((bits >> 48) ^ (bits >> 32));
    state_ = (std::uint32_t{mixed} << 8) | (state_ & 0xFF);
}

float RandomGenerator::NextRandom() {
    constexpr std::uint32_t MODULUS = 1 << 24;
    // Wrapping at 32 bits does no harm, since the modulus divides 2^32.
    state_ = (state_ * 0xFD43FD + 0xC39EC3) % MODULUS;
    // A float holds every 24-bit state exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(state_) / MODULUS;
}

}  // namespace trumlix
