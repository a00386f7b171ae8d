/*
 * Draws through the program's screen calls and checks the pixels, the palette and the text that
 * result. Most tests start in graphics with 60 text rows, where a character cell is 8 x 8 pixels.
 * Coordinates and rectangles include their last pixel, which the counts in these tests rely on.
 * Arguments are either refused with error 5 and no effect, or clipped at the edges, depending on
 * the call.
 */
#include "game/platform/screen.h"

#include <algorithm>

#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using namespace std::literals;

/// 9 × 1 pixels: 1, 2, 4, 8, 15, 0, 0, 0, 6. The bits beyond the width are set, to be ignored.
constexpr auto STRIP = "\x09\0\x01\0\x88\x7F\x48\xFF\x28\xFF\x18\x7F"sv;

// Builds a picture file: a marker, four bytes, the length with its low byte first, then the image.
// The length is passed separately so that a test can state a wrong one.
std::string PictureFile(std::string_view image, std::size_t statedLength) {
    return "\xFD\1\2\3\4"s + static_cast<char>(statedLength % 256) +
           static_cast<char>(statedLength / 256) + std::string(image);
}

class ScreenTest : public MachineTest {
public:
    ScreenTest() { EnterGraphics(); }

    long Count(int colour) const { return std::ranges::count(display.pixels, colour); }

    // Reads through the program's own call, so positions are relative to the viewport and pixels
    // outside it give -1.
    std::vector<int> Row(Point start, int length) {
        std::vector<int> colours;
        for (Point pixel = start; pixel.x < start.x + length; ++pixel.x) {
            colours.push_back(screen.ReadPixel(pixel));
        }
        return colours;
    }

    Screen& screen = platform.screen;
    const PlanarImage strip = PlanarImage::FromBytes(STRIP).value();
};

TEST_F(ScreenTest, OnlyAnotherModeOrSizeClearsTheScreen) {
    screen.DrawPoint({5, 5}, GREEN);
    screen.SetPaletteColor(RED, 0);
    // Setting the mode and size that are already in use leaves both the pixels and the palette
    // alone.
    screen.SetScreenMode(ScreenMode::GraphicsScreen);
    screen.SetTextSize(80, 60);
    EXPECT_EQ(Count(GREEN), 1);
    EXPECT_EQ(display.palette[RED], 0U);

    screen.SetTextSize(80, 30);
    EXPECT_EQ(Count(GREEN), 0);
    EXPECT_EQ(display.palette, DEFAULT_PALETTE);
    screen.LocateCursor(2, 2);
    screen.PrintText({"\xDB"});
    // With 30 rows a cell is 16 pixels high, so row 2, column 2 covers x 8 to 15 and y 16 to 31.
    EXPECT_TRUE(IsFilled(display, {8, 16, 15, 31}, WHITE));
}

TEST_F(ScreenTest, PicturesCombineWithTheScreenByTheirAction) {
    // Each row has one untouched background pixel at either end. Where the picture has 4 on a
    // background of 3, Or gives 7, And gives 0, Xor gives 7 and InvertedCopy gives 15 - 4 = 11.
    const std::vector<std::pair<PutAction, std::vector<int>>> cases = {
        {PutAction::Or, {3, 3, 3, 7, 11, 15, 3, 3, 3, 7, 3}},
        {PutAction::And, {3, 1, 2, 0, 0, 3, 0, 0, 0, 2, 3}},
        {PutAction::InvertedCopy, {3, 14, 13, 11, 7, 0, 15, 15, 15, 9, 3}},
        {PutAction::Copy, {3, 1, 2, 4, 8, 15, 0, 0, 0, 6, 3}},
        {PutAction::Xor, {3, 2, 1, 7, 11, 12, 3, 3, 3, 5, 3}}};
    for (const auto& [action, row] : cases) {
        screen.FillBox(WHOLE_SCREEN, 3);
        screen.PutImage({101, 50}, strip, action);
        EXPECT_EQ(Row({100, 50}, 11), row);
    }
}

TEST_F(ScreenTest, ArgumentsOutOfRangeAreIllegalAndChangeNothing) {
    const std::vector<std::function<void()>> calls = {
        [&] {
            // The strip is 9 wide, so from 632 it would reach 640, one past the edge. Pictures are
            // refused, not clipped.
            screen.PutImage({632, 0}, strip, PutAction::Copy);
        },
        [&] {
            screen.PutImage({0, 480}, strip, PutAction::Copy);
        },
        [&] {
            screen.PutImage({-1, 0}, strip, PutAction::Copy);
        },
        [&] {
            screen.PutImage({0, -1}, strip, PutAction::Copy);
        },
        [&] { screen.SetTextSize(80, 25); },
        [&] { screen.SetTextColor(16); },
        [&] { screen.SetTextColor(1, 0); },
        [&] { screen.LocateCursor(61, 1); },
        [&] { screen.LocateCursor(1, 0); },
        [&] {
            // A viewport must be more than one pixel wide.
            screen.SetViewport({5, 5, 5, 9}, RED);
        },
        [&] {
            screen.SetViewport({5, 5, 640, 9}, RED);
        },
        [&] { screen.SetPaletteColor(16, 0); },
        [&] { screen.SetPaletteColor(1, 64); }};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(ErrorOf(calls[i]), 5) << "call " << i;
    }
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
    // The last place that fits: columns 631 to 639 in the bottom row.
    screen.PutImage({631, 479}, strip, PutAction::Copy);
    EXPECT_EQ(screen.ReadPixel({639, 479}), 6);
}

TEST_F(ScreenTest, LinesAndBoxesIncludeTheirEndsAndAreClipped) {
    // The corners may come in any order; 105 to 136 is 32 pixels each way.
    screen.FillBox({136, 136, 105, 105}, BLUE);
    EXPECT_TRUE(IsFilled(display, {105, 105, 136, 136}, BLUE));
    EXPECT_EQ(Count(BLUE), 32 * 32);

    // Clipping leaves 10 x 10 pixels, and the colour 99, beyond the range, is drawn as white. The
    // next box lies wholly off the screen and adds none.
    screen.FillBox({630, 470, 700, 700}, 99);
    screen.FillBox({-20, 0, -1, 9}, WHITE);
    EXPECT_EQ(Count(WHITE), 100);

    screen.SetTextColor(GREEN);
    // Lines take the text colour. Only x from 0 to 9 is visible here, which is 10 pixels; the
    // diagonal adds 5.
    screen.DrawLine({9, 3}, {-9, 3});
    screen.DrawLine({20, 20}, {24, 24});
    screen.DrawPoint({640, 0}, GREEN);
    EXPECT_EQ(Count(GREEN), 10 + 5);
    EXPECT_EQ(screen.ReadPixel({22, 22}), GREEN);
}

TEST_F(ScreenTest, AViewportFillsFramesShiftsAndClips) {
    // The frame lies one pixel outside the filled area, so it is an 11 x 11 square with 4 * 11 - 4
    // = 40 pixels.
    screen.SetViewport({179, 159, 171, 151}, RED, GREY);
    EXPECT_TRUE(IsFilled(display, {171, 151, 179, 159}, RED));
    EXPECT_TRUE(IsFilled(display, {170, 150, 180, 150}, GREY));
    // Drawing counts from the viewport's corner: 171 + 8 = 179 is its last column, and 9 is
    // already clipped.
    screen.DrawPoint({8, 0}, GREEN);
    screen.DrawPoint({9, 0}, GREEN);
    EXPECT_EQ(PixelAt(display, {179, 151}), GREEN);
    EXPECT_EQ(Row({7, 0}, 3), (std::vector<int>{RED, GREEN, -1}));
    // Clears the inside of the viewport and leaves the frame standing.
    screen.ClearScreen();
    EXPECT_EQ(Count(RED), 0);
    EXPECT_EQ(Count(GREY), 40);
}

TEST_F(ScreenTest, TextIsOpaqueAndAnItemThatDoesNotFitBeginsTheNextRow) {
    // Covers the cell between A and 45, whose blank must overwrite the blue.
    screen.FillBox({16, 8, 23, 15}, BLUE);
    screen.LocateCursor(2, 2);
    // Numbers get a place for the sign and a blank after them. The control characters in the text
    // are drawn as signs and do not move the cursor.
    screen.PrintText({"A", 45, -3, "\r\n\0B"sv}, Ending::LineBreak);
    screen.LocateCursor(std::nullopt, 77);
    // FI ends in column 78, so NEXT, which needs four, moves down as a whole.
    screen.PrintText({"FI", "NEXT"});
    screen.LocateCursor(6, 78);
    // END fills the row exactly to column 80; the line break then moves down one row, not two.
    screen.PrintText({"END"}, Ending::LineBreak);
    screen.PrintText({"X"});
    EXPECT_EQ(ScreenText(display), "2,2 A 45 -3 \r\n B\n3,77 FI\n4,1 NEXT\n6,78 END\n7,1 X\n");
}

TEST_F(ScreenTest, ThePaletteChangesWhatIsSeenAndNotWhatIsRead) {
    std::vector<std::uint32_t> seen(SCREEN_PIXELS);
    screen.DrawPoint({0, 0}, RED);
    screen.DrawPoint({1, 0}, BROWN);
    // A palette value holds blue, green and red from the high byte down, each from 0 to 63. Green
    // 21 becomes 21 * 255 / 63 = 0x55 and blue 63 becomes 0xFF.
    screen.SetPaletteColor(RED, 63 * 65536 + 21 * 256);
    RenderDisplay(display, true, std::span<std::uint32_t, SCREEN_PIXELS>(seen));
    EXPECT_EQ(seen[0], 0x0055FFU);
    EXPECT_EQ(seen[1], 0xAA5500U);
    EXPECT_EQ(screen.ReadPixel({0, 0}), RED);
}

TEST_F(ScreenTest, BlinkingTextGivesWayToItsBackground) {
    screen.SetScreenMode(ScreenMode::TextScreen);
    // 31 is white, 15, plus 16 for blinking. The background 9 shows as plain blue, 1.
    screen.SetTextColor(31, 9);
    screen.PrintText({"\xDB"});
    ASSERT_TRUE(HasBlinkingText(display));
    std::vector<std::uint32_t> seen(SCREEN_PIXELS);
    for (const bool visible : {true, false}) {
        RenderDisplay(display, visible, std::span<std::uint32_t, SCREEN_PIXELS>(seen));
        // The block fills its cell, so the background is seen only in the phase when the text is
        // hidden.
        EXPECT_EQ(seen[PixelIndex({0, 40})], visible ? 0xFFFFFFU : 0x0000AAU);
    }
}

TEST_F(ScreenTest, ADamagedPictureFileIsRefusedAndTheSlotKept) {
    const auto load = [&] { platform.pictures.LoadPictureFile("P", 3); };
    EXPECT_EQ(ErrorOf(load), 53);
    // Bytes after the stated length do not matter.
    WriteFile("P", PictureFile(STRIP, STRIP.size()) + "not read");
    load();

    // The strip has 12 bytes, so stating 13 promises more than the file holds and 11 cuts off the
    // last row's data. 12 + 509 = 521 bytes are too many for a slot, and 3 bytes cannot hold the
    // width and height.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"short header", "\xFD\0\0\0\0\0"s},
        {"wrong marker", "\xFC" + PictureFile(STRIP, 12).substr(1)},
        {"cut short", PictureFile(STRIP, 13)},
        {"longer than a slot", PictureFile(std::string(STRIP) + Zeros(509), 521)},
        {"no room for its size", PictureFile("\0\0\0"sv, 3)},
        {"too few rows", PictureFile(STRIP, 11)},
        {"huge size", PictureFile("\xFF\xFF\xFF\xFF", 4)}};
    for (const auto& [fault, bytes] : cases) {
        WriteFile("P", bytes);
        EXPECT_EQ(ErrorOf(load), 54) << fault;
        // The last pixel of the strip loaded before the loop shows that the failed load did not
        // touch the slot.
        EXPECT_EQ(platform.pictures[3].ColourAt({8, 0}), 6) << fault;
    }
}

}  // namespace
}  // namespace trumlix
