// The installed programs in a real window, driven by real key and mouse events.

#include <gtest/gtest.h>

#include <csignal>
#include <regex>

#include "tests/support/board_reader.h"
#include "tests/support/display_reader.h"
#include "tests/support/installed_game.h"
#include "tests/support/records.h"

namespace trumlix {
namespace {

constexpr Point SMALL_DESKTOP{1024, 768};

// Checks the record byte by byte: 16 positions and 4 home counts of four characters make 80, four
// statuses of two make 88, and Zeros(40) completes the 128. A half-written file fails here.
void ExpectWholeRecord() {
    const std::string record = ReadFile("INFOS.DAT");
    EXPECT_TRUE(std::regex_match(record.substr(0, 88),
                                 std::regex(R"((-100| \d[\d ] ){16}( [0-4]  ){4}( [01]){4})")))
        << record;
    EXPECT_EQ(record.substr(88), Zeros(40));
}

/// Leaves a game program running that would wait for ever.
void PlayUntilBlauMustChoose(InstalledGame& game) {
    game.Start("TRUMLIX", 40);
    game.Choose(0);
    game.MovePointer({500, 240});
    game.AwaitBlausChoice();
    // The two are the menu and the game program it started.
    ASSERT_EQ(game.program->Group().size(), 2U);
}

TEST(Journey, AComputerGameEndsInVictoryAndItsResultOutlivesARestart) {
    InstalledGame game(SMALL_DESKTOP);
    game.Start("TRUMLIX", 40);
    game.AwaitMainMenu();
    const unsigned long window = game.desktop.GameWindow();
    // Noted before the game, so that after all its turns the same window and the same number of
    // open descriptors can be required.
    const long descriptors = game.program->OpenDescriptors();
    game.StartComputerGame();
    game.AwaitText({42, 35}, "PUNKTETABELLE");
    EXPECT_EQ(game.desktop.GameWindow(), window);
    EXPECT_EQ(game.program->OpenDescriptors(), descriptors);

    const std::string scores = ReadFile("PUNKTE.SAV");
    // The new result and ten empty records behind it, 11 times 128 bytes.
    ASSERT_EQ(scores.size(), 1408U);
    // Four characters take in the blank before a number of three digits, which is why the line
    // below has no blank after MIT.
    const std::string points = scores.substr(0, 4);
    const std::string winner = scores.substr(10, 9);
    const Display& victory = game.desktop.Look();
    EXPECT_EQ(TextFrom(victory, {38, 20}), winner + " GEWINNT DAS SPIEL MIT" + points + " PUNKTEN");
    EXPECT_TRUE(ShowsPicture(victory, {32, 0}, 30));
    InstalledGame::Press({"space"});
    game.Choose(5);
    EXPECT_EQ(game.program->AwaitExit(), 0);
    EXPECT_EQ(game.program->Output(), "");

    game.Start("TRUMLIX", 1);
    Await("the title", [&] { return IsFilled(game.desktop.Look(), {200, 40, 207, 55}, RED); });
    game.Choose(4);
    // The points and six blanks fill the column of ten. This is a new process, so the result can
    // only have come from the file.
    game.AwaitText({26, 13}, points + "      ║ " + winner);
    EXPECT_EQ(ReadFile("PUNKTE.SAV"), scores);
}

TEST(Journey, AHumanTypesANameTapsAPieceInAResizedWindowAndLeaves) {
    InstalledGame game({1920, 1440});  // Three times the screen, with no room for a title bar.
    game.Start("TRUMLIX", 20);
    game.Choose(2);
    EXPECT_EQ(game.desktop.WindowSize(), (Point{1280, 960}));
    game.AwaitText({20, 27}, "MENSCH 1:");
    // The euro sign does not get into the name and BackSpace takes back the x, which leaves Özäß.
    InstalledGame::Press({"Return", "Escape", "KP_Enter", "shift+odiaeresis", "EuroSign", "z",
                          "adiaeresis", "x", "BackSpace", "ssharp", "Return", "Escape"});
    game.AwaitMainMenu();
    const std::string window = std::to_string(game.desktop.GameWindow());
    // The new size is no whole multiple of 640 by 480, and its two sides are stretched by
    // different factors.
    RunCommand({"xdotool", "windowmove", window, "0", "0", "windowsize", window, "1500", "1010"});
    Await("the new size", [&] { return game.desktop.WindowSize() == Point{1500, 1010}; });
    game.MovePointer({500, 240});
    Await("the pointer to be hidden", [&] { return !game.desktop.PointerVisible(); });
    game.Choose(0);
    game.AwaitText({3, 6}, "Özäß ");

    const VisibleMove move = game.AwaitBlausChoice();
    // Read before the click, so that a changed file can prove the move if the piece has already
    // left its square.
    const std::string before = ReadFile("INFOS.DAT");
    // A corner of the hit box, where a click converted wrongly from the stretched window would
    // miss.
    game.MovePointer(SquareCorner(Seat::Blau, move.from) + Point{1, 31});
    RunCommand({"xdotool", "click", "1"});
    // The game goes on at once, so a slow look may find the piece captured again.
    Await("the move", [&] {
        return ShowsPiece(game.desktop.Look(), Seat::Blau, move.to) ||
               ReadFile("INFOS.DAT") != before;
    });

    game.AwaitBlausChoice();
    InstalledGame::Press({"Escape"});
    game.AwaitMainMenu();
    // The 80 bytes of positions and home counts are cleared; the 2 behind them is Blau's status
    // after Escape.
    EXPECT_EQ(ReadFile("INFOS.DAT"), Zeros(80) + " 2" + Zeros(46));
}

TEST(Journey, ClosingTheWindowInMidGameEndsEveryProgramSilently) {
    InstalledGame game(SMALL_DESKTOP);
    PlayUntilBlauMustChoose(game);
    // This asks the window to close and kills nothing, so the programs can still finish with exit
    // code 0.
    RunCommand({"wmctrl", "-c", "TRUMLIX BOSANE"});
    EXPECT_EQ(game.program->AwaitExit(), 0);
    EXPECT_TRUE(game.program->Group().empty());
    EXPECT_EQ(game.program->Output(), "");
    ExpectWholeRecord();
}

TEST(Journey, KillingTheMenuTakesItsChildAlong) {
    InstalledGame game(SMALL_DESKTOP);
    PlayUntilBlauMustChoose(game);
    // SIGKILL cannot be caught, so the child's end must not depend on any last step of the menu.
    // It may come a moment later, hence the wait.
    kill(game.program->Id(), SIGKILL);
    Await("all processes to end", [&] { return game.program->Group().empty(); });
    EXPECT_EQ(game.program->Output(), "");
    ExpectWholeRecord();
}

TEST(Journey, WithoutADisplayItSaysSoAndFails) {
    InstalledGame game(SMALL_DESKTOP);
    // The arguments take DISPLAY out of the program's environment.
    game.Start("TRUMLIX", 1, {"-u", "DISPLAY"});
    EXPECT_EQ(game.program->AwaitExit(), 1);
    EXPECT_TRUE(
        std::regex_match(game.program->Output(), std::regex("TRUMLIX: Kein Bildschirm.*\n")))
        << game.program->Output();
}

TEST(Journey, ASecondStartInTheSameFolderIsRefused) {
    InstalledGame game(SMALL_DESKTOP);
    game.Start("TRUMLIX", 40);
    game.AwaitMainMenu();
    // A log of its own keeps this message apart from the first program's output.
    RunningProgram second({"./TRUMLIX"}, "second.log");
    EXPECT_EQ(second.AwaitExit(), 1);
    EXPECT_EQ(second.Output(), "TRUMLIX: In diesem Verzeichnis läuft schon ein Spiel.\n");
    // The first program must still be running.
    EXPECT_EQ(game.program->ExitCode(), std::nullopt);
}

TEST(Journey, AMissingPictureIsNamedByTheMenuAndByAGameProgram) {
    InstalledGame game(SMALL_DESKTOP);
    std::filesystem::remove("6.IKO");
    game.Start("TRUMLIX", 40);
    EXPECT_EQ(game.program->AwaitExit(), 1);
    EXPECT_EQ(game.program->Output(),
              "FEHLER: 53 - PROGRAMMABBRUCH (6.IKO: No such file or directory)\n");

    // These nine bytes are no record, so a program that wrote the file before it failed would be
    // noticed.
    WriteFile("INFOS.DAT", "untouched");
    game.Start("TRUMLIX3.EXE", 1);
    const Rect promptRow{0, 88, 639, 103};
    Await("the report", [&] { return !IsFilled(game.desktop.Look(), promptRow, BLACK); });
    // The report stays on the screen until a key is pressed, so the program has not ended yet.
    EXPECT_EQ(game.program->ExitCode(), std::nullopt);
    // A key in the report's first moment is discarded.
    Await("a key to end it", [&] {
        InstalledGame::Press({"space"});
        return game.program->ExitCode().has_value();
    });
    EXPECT_EQ(game.program->ExitCode(), 255);
    EXPECT_EQ(game.program->Output(),
              "Error 53 occurred in TRUMLIX3 (6.IKO: No such file or directory)\n");
    EXPECT_EQ(ReadFile("INFOS.DAT"), "untouched");
}

TEST(Journey, EachGameProgramStartedByHandPlaysItsOwnSeatInItsOwnWindow) {
    InstalledGame game(SMALL_DESKTOP);
    for (const Seat seat : ALL_SEATS) {
        // A record left by the previous seat would hold pieces that have gone forward, and the
        // check below would fail.
        std::filesystem::remove("INFOS.DAT");
        game.Start(GameProgramName(seat) + ".EXE", 2);
        EXPECT_EQ(game.program->AwaitExit(), 0);
        ASSERT_EQ(ReadFile("INFOS.DAT").size(), 128U);
        // All pieces began at 0. Other seats' may have been sent home, but none has gone forward.
        RecordFiles files;
        const GameRecord record = ReadGameRecord(files);
        for (const Seat owner : ALL_SEATS) {
            // A piece at home is stored as -100, so a largest position above 0 means that the seat
            // has moved.
            EXPECT_EQ(std::ranges::max(record.piecePos[owner]) > 0, owner == seat) << record;
        }
    }
}

}  // namespace
}  // namespace trumlix
