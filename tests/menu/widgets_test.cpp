/*
 * Checks the menu's drawing and input helpers one by one, down to single pixels. Drawing tests
 * call a helper and then compare the display, with `Pixels` turning a small box into a readable
 * pattern of colour digits. Editing tests queue their keys and checks in the host's script before
 * they call `Edit`, because the call returns only when a key has ended the input.
 */
#include "menu/widgets.h"

#include "game/platform/code_page.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

class WidgetsTest : public GraphicsTest {
public:
    /// The box's pixels as hexadecimal digits, with a blank behind each row.
    std::string Pixels(Rect box) const {
        std::string pixels;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                pixels += "0123456789ABCDEF"[PixelAt(display, {x, y})];
            }
            pixels += ' ';
        }
        return pixels;
    }

    std::string Edit(const std::string& text) { return EditLine(platform, 15, {20, 39}, text); }

    void ThenExpectLine(const std::string& text) {
        host.Then([this, text] { EXPECT_EQ(TextFrom(display, {20, 39}), ToCodePage(text)); });
    }

    Screen& screen = platform.screen;
};

TEST_F(WidgetsTest, CentredTextOfOddLengthBeginsInAnEvenColumn) {
    // The expected column is 41 - length / 2, with a half going to the even neighbour: 23 gives
    // 29.5 and so 30, 41 gives 20.5 and so 20.
    for (const auto& [length, column] :
         {std::pair{28U, 27}, {23, 30}, {39, 22}, {41, 20}, {80, 1}}) {
        EXPECT_EQ(CenteredColumn(std::string(length, 'x')), column) << length;
    }
    EXPECT_EQ(ErrorOf([&] { PrintCentered(screen, 1, std::string(81, 'x')); }), 5);
}

TEST_F(WidgetsTest, GradientTextHasThreeBandsAndRestoresThePalette) {
    // The red box reaches one pixel beyond the two cells, 272 to 287, on either side, so a stroke
    // outside them would show.
    screen.FillBox({271, 280, 288, 287}, RED);
    DrawGradientText(screen, ToCodePage("█ "), {36, 35}, ICE);
    EXPECT_EQ(Pixels({279, 280, 279, 287}), "F F B B B 3 3 3 ");
    EXPECT_EQ(Pixels({271, 280, 288, 280}), "4FFFFFFFF000000004 ");
    EXPECT_EQ(display.palette, DEFAULT_PALETTE);
    screen.PrintText({ToCodePage("█")});
    EXPECT_TRUE(IsFilled(display, {0, 288, 7, 295}, WHITE));
}

TEST_F(WidgetsTest, AMarkIsRaisedInGreyAndPressedInOtherwise) {
    const Rect box{169, 149, 175, 155};
    DrawBevelBox(screen, box, GREY);
    EXPECT_EQ(Pixels(box), "FFFFFF7 F777778 F777778 F777778 F777778 F777778 7888888 ");
    DrawBevelBox(screen, box, RED);
    // The frame takes 3 pixels on each side, which leaves a box of 7 a single red pixel in its
    // centre.
    EXPECT_EQ(Pixels(box), "FFFFFF7 F777778 F788778 F784F78 F77FF78 F777778 7888888 ");
    EXPECT_EQ(screen.ReadPixel({639, 479}), BLACK);
}

TEST_F(WidgetsTest, BigTextSkipsWhatItLacksAndErasesItself) {
    const std::string text = ToCodePage("az1Ä[b.:,");
    DrawBigText(platform, text, {10, 20});
    EXPECT_TRUE(ShowsBigText(display, {10, 20}, "AZ   B"));
    // Characters without a picture still take up a place, so the signs follow six places of 22
    // pixels: 10 + 6 * 22 = 142.
    for (const int sign : {0, 1, 2}) {
        EXPECT_TRUE(ShowsPicture(display, {142 + 22 * sign, 20}, 59 + sign));
    }
    DrawBigText(platform, text, {10, 20});
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
}

TEST_F(WidgetsTest, EditingTrimsErasesAndAppends) {
    ThenExpectLine("SPIELER 1_");
    host.Press({BACKSPACE_KEY, BACKSPACE_KEY, UP_KEY});
    ThenExpectLine("SPIELER_");
    host.Type("ä\t ").Press({ENTER_KEY});
    EXPECT_EQ(Edit("SPIELER 1  "), ToCodePage("SPIELERä\t "));
    EXPECT_EQ(TextFrom(display, {20, 39}), ToCodePage("SPIELERä\t"));
}

TEST_F(WidgetsTest, EditingStopsAtBothEndsAndEscapeEmptiesTheLine) {
    // Backspace does nothing on an empty line, and the sixteenth character, f, is dropped because
    // the line holds 15.
    host.Press({BACKSPACE_KEY}).Type("0123456789abcdef");
    ThenExpectLine("0123456789abcde_");
    host.Press({ESCAPE_KEY});
    EXPECT_EQ(Edit("   "), "");
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
}

}  // namespace
}  // namespace trumlix
