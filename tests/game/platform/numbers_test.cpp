/*
 * Pins down the number, text, random and clock functions with tables of inputs and exact results.
 * Rounding, number text and parsing also decide what the record files contain, so a change here
 * alters how saved data is written and read. Failures are checked by error number, 6 being an
 * overflow.
 */
#include "game/platform/numbers.h"

#include <cmath>

#include "game/platform/clock.h"
#include "game/platform/code_page.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using namespace std::literals;

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    // Exact halves go to the even side, so 2.5 gives 2, but 2.5001 gives 3. At the lower limit
    // -32768.5 rounds to -32768 and still fits.
    const std::vector<std::pair<double, int>> cases = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},         {-0.5, 0},
        {-2.5, -2}, {19.5, 20}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInteger(value), rounded) << value;
    }
    EXPECT_EQ(RoundToInteger32(100000.5), 100000);
}

TEST(Numbers, RoundingOutOfRangeIsAnOverflow) {
    // The range applies to the rounded value: 32767.5 goes to the even 32768, one too many for 16
    // bits.
    for (const double value : {32767.5, -32768.6, HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(ErrorOf([&] { RoundToInteger(value); }), 6) << value;
    }
    EXPECT_EQ(ErrorOf([] { RoundToInteger32(2147483647.5); }), 6);
}

TEST(Numbers, TextHasAPlaceForTheSign) {
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(-100), "-100");
    EXPECT_EQ(NumberText(680.0f), " 680");
    EXPECT_EQ(NumberText(-9999999.0f), "-9999999");
    EXPECT_EQ(NumberText(3.14159265f), " 3.141593");
}

TEST(Numbers, ParsingReadsWhatItCan) {
    // Blanks between digits are skipped, so " 1 2" is 12, and reading stops at the first character
    // that cannot continue the number. An exponent may be written with d, and one without digits
    // is ignored. &H starts a hexadecimal number, &O or a bare & an octal one: "&178" stops at the
    // 8 and gives 1 * 8 + 7 = 15.
    const std::vector<std::pair<std::string_view, double>> cases = {
        {"", 0},           {"    ", 0},        {"\0\0\0"sv, 0},   {"x1", 0},
        {" \r5", 0},       {"-100", -100},     {" 523    ", 523}, {" 1 2", 12},
        {"\t\n+1\r2", 12}, {"4  x5", 4},       {"1\0002"sv, 1},   {"-.5", -0.5},
        {"1.2.3", 1.2},    {"2e3", 2000},      {"25d-1", 2.5},    {"7E", 7},
        {"1-2", 1},        {"--1", 0},         {"&hFfz", 255},    {"&O17", 15},
        {"&178", 15},      {"&", 0},           {"0x1F", 0},       {"inf", 0},
        {"nan", 0},        {"9E999", HUGE_VAL}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseNumber(text), value) << text;
    }
}

TEST(Numbers, TextsAreOrderedByUnsignedBytesAndThenLength) {
    EXPECT_TRUE(std::is_eq(CompareText("\0H"sv, "\0H"sv)));
    EXPECT_TRUE(std::is_lt(CompareText("", "\0"sv)));
    // Ä is byte 0x8E, or 142, and comes after Z, which is 90; compared as signed chars it would be
    // negative and come first.
    EXPECT_TRUE(std::is_lt(CompareText("ZZ", ToCodePage("Ä"))));
}

TEST(Random, FollowsItsSequenceAndKeepsTheLowByteWhenSeeded) {
    // The numbers are multiples of 2 to the power of -24, which a float holds exactly, so scaling
    // gives back whole numbers to compare.
    constexpr float SCALE = 1 << 24;
    RandomGenerator plain;
    EXPECT_EQ(plain.NextRandom() * SCALE, 0xB49EC3);
    // The copy continues from the same state, so the two next numbers differ by the seeding alone.
    RandomGenerator seeded = plain;
    EXPECT_EQ(plain.NextRandom() * SCALE, 0x888E7A);
    seeded.SeedRandom(43200.5);
    EXPECT_EQ(seeded.NextRandom() * SCALE, 0xB7897A);
}

TEST(Clock, TextsArePaddedAndTheSecondsRounded) {
    const auto at = [](Duration time) {
        return LocalTime{987, 3, 7, static_cast<int>(time / 10ms)};
    };
    EXPECT_EQ(DateText(at(0s)), "03-07-0987");
    EXPECT_EQ(TimeText(at(12h + 34min + 56490ms)), "12:34:56");
    EXPECT_EQ(TimeText(at(12h + 34min + 56500ms)), "12:34:57");
    // Rounding 59.6 seconds up carries through the minutes into the hour, and half a second before
    // midnight it wraps to zero.
    EXPECT_EQ(TimeText(at(8h + 59min + 59600ms)), "09:00:00");
    EXPECT_EQ(TimeText(at(24h - 500ms)), "00:00:00");
    EXPECT_EQ(SecondsSinceMidnight(at(12h + 500ms)), 43200.5f);
}

TEST(Clock, MovesInSteps) {
    // The clock makes 91 steps in five seconds, about 54.9 ms each. Step 18 comes at 989 ms and
    // shows 98; step 19 comes just before 1044 ms and shows 104.
    EXPECT_EQ(SystemClockHundredths(1043ms), 98);
    EXPECT_EQ(SystemClockHundredths(1044ms), 104);
    EXPECT_EQ(SystemClockHundredths(5s - 1ns), 494);
    EXPECT_EQ(SystemClockHundredths(5s), 500);
    EXPECT_EQ(SystemClockHundredths(24h - 1ns), 8'639'994);
}

TEST(CodePage, ConvertsWhatItHasAndDropsTheRest) {
    EXPECT_EQ(ToCodePage("ÄÖÜäöüß"), "\x8E\x99\x9A\x84\x94\x81\xE1");
    EXPECT_EQ(ToCodePage("Ç╔▄▀■§"), "\x80\xC9\xDC\xDF\xFE\x15");
    // Characters that the code page lacks are dropped, and so is the unfinished UTF-8 sequence at
    // the end.
    EXPECT_EQ(ToCodePage("a€b←c🎲d\xC3"), "abcd");
}

}  // namespace
}  // namespace trumlix
