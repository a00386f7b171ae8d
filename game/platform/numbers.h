#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trumlix {

/// The nearest integer, an exact half going to the even neighbour; error 6 when it does not fit.
std::int16_t RoundToInteger(double value);
std::int32_t RoundToInteger32(double value);

/// The digits behind a blank or a minus sign. A float keeps at most seven significant digits.
std::string NumberText(int value);
std::string NumberText(float value);

/// The digits of a value that is not negative, filled up to the width with leading zeros.
std::string ZeroPadded(int value, std::size_t width);

/// The decimal, "&H" hexadecimal or "&O" octal number with which the text begins, or else 0.
/// Never fails: a number too large for a double is infinite.
double ParseNumber(std::string_view text);

/// Orders by unsigned bytes, and a text before every longer one that begins with it.
std::strong_ordering CompareText(std::string_view a, std::string_view b);

/// A linear congruential generator of 24 bits.
class RandomGenerator {
public:
    /// Replaces the upper 16 bits of the state; the lowest eight stay as they are.
    void SeedRandom(double seed);

    /// The next value in [0, 1).
    float NextRandom();

private:
    std::uint32_t state_ = 0x050000;
};

}  // namespace trumlix
