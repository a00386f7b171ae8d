/*
 * Plays the menu's screens through, from key presses to the text and marks on the display. Each
 * test queues its keys and checks in the host's script, in the order they are to happen, and then
 * calls `RunMenu`, which runs the whole program against that script; so this call comes last.
 * `Open` counts from the first item and fits only a main menu with its cursor at the top.
 */
#include "menu/screens.h"

#include "menu/menu_program.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using Tops = std::vector<int>;

/// Drives the whole menu program; the script begins in the main menu.
class ScreensTest : public GraphicsTest {
public:
    void RunMenu() { EXPECT_EQ(RunAs("TRUMLIX", MenuProgramMain), 0); }

    void Open(int item) {
        for (int i = 0; i < item; ++i) {
            host.Press({DOWN_KEY});
        }
        host.Press({ENTER_KEY});
    }

    /// Exactly the mark with this top edge is red.
    void ThenExpectCursor(int top) {
        // The check runs after this helper has returned, hence the copies. A mark has a frame of 3
        // pixels, so a red centre that begins at 152 belongs to the top edge 149.
        host.Then([this, top] {
            Tops red;
            for (int y = 100; y < 400; ++y) {
                if (IsFilled(display, Rect::At({172, y + 3}, 7, 7), RED)) {
                    red.push_back(y);
                }
            }
            EXPECT_EQ(red, Tops{top});
        });
    }

    void ThenExpectLines(int firstRow, const std::vector<const char*>& lines) {
        host.Then([this, firstRow, lines] {
            int row = firstRow;
            for (const std::string line : lines) {
                EXPECT_TRUE(ShowsText(display, {row, 27}, line + "  ")) << ScreenText(display);
                row += 4;
            }
        });
    }

    void ThenExpectMainMenu() {
        host.Then([this] { EXPECT_TRUE(ShowsBigText(display, {160, 50}, "EINSTELLUNGEN")); });
        ThenExpectLines(20, {"SPIEL STARTEN", "SPIELERVERHÄLTNIS", "NAME DER SPIELER",
                             "PROGRAMMINFORMATIONEN", "PUNKTETABELLE", "SPIEL BEENDEN"});
        ThenExpectCursor(149);
    }
};

TEST_F(ScreensTest, TheMainMenuWrapsIgnoresOtherKeysAndEndsTheProgram) {
    // If these keys were kept, the cursor would go from 149 up to 307, back to 149 and on to 181,
    // and the first check would fail.
    for (const Key typedDuringTheIntro : {UP_KEY, DOWN_KEY, DOWN_KEY}) {
        machine.keys.Put(typedDuringTheIntro);
    }
    host.Press({ESCAPE_KEY, {'P'}, {0, 'M'}});
    ThenExpectMainMenu();
    for (const int top : {181, 213, 245, 277, 307, 149}) {
        host.Press({DOWN_KEY});
        ThenExpectCursor(top);
    }
    host.Press({UP_KEY, ENTER_KEY});
    RunMenu();
    EXPECT_FALSE(machine.poweredOff);
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
}

TEST_F(ScreensTest, EachScreenDiscardsTheKeysTypedBeforeItWasDrawn) {
    for (const int item : {1, 2, 3}) {
        Open(item);
        // Takes the place of the Enter just queued, so that Escape arrives together with the key
        // that opens the screen. If Escape were kept, the main menu would be back at the next
        // check.
        host.script.back() = [&] {
            machine.keys.Put(ENTER_KEY);
            machine.keys.Put(ESCAPE_KEY);
        };
        host.Then([&] { EXPECT_FALSE(ShowsText(display, {20, 27}, "SPIEL STARTEN")); });
        host.Press({ESCAPE_KEY});
    }
    RunMenu();
}

TEST_F(ScreensTest, TheSeatSetupLastsAndLabelsTheNames) {
    Open(1);
    ThenExpectCursor(165);
    // Enter switches a seat between MENSCH and COMPUTER. Only seat 1 begins as MENSCH; Up from
    // there wraps to seat 4, at 165 + 3 * 32 = 261.
    host.Press({ENTER_KEY, UP_KEY, ENTER_KEY});
    ThenExpectCursor(261);
    host.Press({UP_KEY, ENTER_KEY, ENTER_KEY, UP_KEY, ENTER_KEY});
    const std::vector seats = {"SPIELER 1 (BLAU)  - COMPUTER", "SPIELER 2 (GRUEN) - MENSCH",
                               "SPIELER 3 (LILA)  - COMPUTER", "SPIELER 4 (ROT)   - MENSCH"};
    ThenExpectLines(22, seats);
    host.Press({ESCAPE_KEY});
    ThenExpectMainMenu();
    Open(1);
    ThenExpectLines(22, seats);
    host.Press({ESCAPE_KEY});
    Open(2);
    ThenExpectLines(20, {"COMPUTER 1: SPIELER 1", "MENSCH 2:   SPIELER 2", "COMPUTER 3: SPIELER 3",
                         "MENSCH 4:   SPIELER 4"});
    RunMenu();
}

TEST_F(ScreensTest, AnEmptiedNameGetsItsDefaultBackAndABlankOneDoesNot) {
    Open(2);
    // The name holds 15 characters, so what is typed after "SPIELER 1" is cut off behind "Jörg ".
    host.Press({ENTER_KEY}).Type(" Jörg Müller").Press({ENTER_KEY, DOWN_KEY});
    host.Press({ENTER_KEY, ESCAPE_KEY, DOWN_KEY});
    host.Press({ENTER_KEY, ESCAPE_KEY, ENTER_KEY, {' '}, ENTER_KEY});
    ThenExpectCursor(213);
    // The emptied name stays empty while the screen is open and has its default when the screen is
    // opened again.
    ThenExpectLines(24, {"COMPUTER 2:"});
    host.Press({ESCAPE_KEY});
    Open(2);
    ThenExpectLines(20, {"MENSCH 1:   SPIELER 1 Jörg ", "COMPUTER 2: SPIELER 2", "COMPUTER 3:"});
    RunMenu();
}

TEST_F(ScreensTest, OnlyEnterAndEscapeLeaveTheRules) {
    for (const Key leave : {ENTER_KEY, ESCAPE_KEY}) {
        Open(3);
        host.Press({{' '}, UP_KEY}).Then([&] {
            EXPECT_TRUE(ShowsBigText(display, {0, 0}, "DER COMPUTER WUERFELT FUER  "));
            EXPECT_TRUE(ShowsBigText(display, {198, 435}, "VIEL SPASS NOCH "));
        });
        host.Press({leave});
        ThenExpectMainMenu();
    }
    RunMenu();
}

TEST_F(ScreensTest, TheScoreTableStandsAloneUntilAnyKey) {
    Open(4);
    // The listing begins with the topmost row that holds text, so rows 1 to 21 must be empty.
    host.Then([&] { EXPECT_TRUE(ScreenText(display).starts_with("22,35 PUNKTETABELLE\n")); });
    host.Press({UP_KEY});
    ThenExpectMainMenu();
    RunMenu();
}

}  // namespace
}  // namespace trumlix
