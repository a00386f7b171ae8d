#include "menu/game_driver.h"

#include "menu/menu_program.h"
#include "tests/support/board_reader.h"
#include "tests/support/machine_test.h"
#include "tests/support/records.h"

namespace trumlix {
namespace {

using Texts = std::vector<std::string>;

class GameDriverTest : public GraphicsTest {
public:
    /// Stands in for the game programs, turn by turn: "." plays, "x" fails, and "!" writes `last`.
    void ScriptTurns(const std::string& turns, const GameRecord& last) {
        // The list's length tells which turn it is, so a new script must begin with an empty list.
        host.childrenRun.clear();
        // The callback runs long after this method has returned, so it holds copies of the script
        // and the record.
        host.onChild = [this, turns, last](const Texts&) {
            // The program being started is already in the list, hence the - 1. More turns than the
            // script has would throw.
            const char turn = turns.at(host.childrenRun.size() - 1);
            if (turn == '!') {
                WriteGameRecord(platform.files, last);
            }
            return ChildResult{.succeeded = turn != 'x'};
        };
    }

    static GameRecord WithStatus(Seat seat, int status, GameRecord record = {}) {
        record.seatStatus[seat] = status;
        return record;
    }

    // The lowest bit belongs to the first seat, so 0b1010 gives the statuses 0 1 0 1 in the first
    // record.
    Players players{{0b1010}, {{"ANNA", "BERT", "CARLA", "DIETER-THOMAS H"}}};
};

TEST_F(GameDriverTest, AGameBeginsWithTheBoardTheNamesAndTheFirstRecord) {
    host.onChild = [&](const Texts&) {
        std::string pieces;
        for (int i = 0; i < 16; ++i) {
            pieces += "-100";
        }
        EXPECT_EQ(ReadFile("INFOS.DAT"), pieces + " 4   4   4   4   0 1 0 1" + Zeros(40));
        // Ends the game after one turn.
        WriteGameRecord(platform.files, WithStatus(Seat::Blau, STATUS_ABORTED));
        return ChildResult{.succeeded = true};
    };
    RunGame(platform, players);
    EXPECT_EQ(host.childrenRun, Texts{"./TRUMLIX1.EXE"});
    EXPECT_EQ(WrongSquares(display, RecordFor(Seat::Blau, ALL_HOME)), "");
    for (const Seat seat : ALL_SEATS) {
        EXPECT_EQ(ShownHomeCount(display, seat), 4);
    }
    const std::vector<std::pair<Point, int>> ornaments = {
        {{210, 210}, 11}, {{280, 35}, 23}, {{35, 140}, 22}, {{140, 385}, 21}, {{385, 280}, 20}};
    for (const auto& [corner, picture] : ornaments) {
        EXPECT_TRUE(ShowsPicture(display, corner, picture)) << picture;
    }
    // The names go round the board: the first two seats stand at the top, the fourth and the third
    // at the bottom.
    EXPECT_EQ(TextFrom(display, {3, 6}), "ANNA                            BERT");
    EXPECT_EQ(TextFrom(display, {55, 6}), "DIETER-THOMAS H                 CARLA");
}

TEST_F(GameDriverTest, FailuresSkipSeatsAndOnlyTheMoversStatusCounts) {
    // The Escape status is GRUEN's, so it goes unnoticed until GRUEN has played again.
    ScriptTurns("....xxx.xx!...", WithStatus(Seat::Gruen, STATUS_ABORTED));
    RunGame(platform, players);
    // LILA writes the record at the eleventh turn. ROT and BLAU still play, and the game ends
    // after GRUEN's turn, the fourteenth. The earlier failures came three and then two in a row,
    // one short of ending the program.
    ASSERT_EQ(host.childrenRun.size(), 14U);
    EXPECT_EQ(Texts(host.childrenRun.begin() + 1, host.childrenRun.begin() + 5),
              (Texts{"./TRUMLIX2.EXE", "./TRUMLIX3.EXE", "./TRUMLIX4.EXE", "./TRUMLIX1.EXE"}));
    EXPECT_FALSE(std::filesystem::exists("PUNKTE.SAV"));
}

TEST_F(GameDriverTest, FourFailuresInARowEndTheProgram) {
    ScriptTurns("..xxxx", {});
    host.Press({ENTER_KEY});
    EXPECT_EQ(RunAs("TRUMLIX", MenuProgramMain), 1);
    EXPECT_EQ(host.childrenRun.size(), 6U);
    EXPECT_EQ(ScreenText(display), "12,27 FEHLER: 53 - PROGRAMMABBRUCH\n");
}

TEST_F(GameDriverTest, TheSeatBeforeTheReporterWinsAndBlausPiecesNeverCount) {
    struct Case {
        Seat reporter;
        const char* turns;
        int column;
        const char* line;
    };
    const std::vector<Case> cases = {
        {Seat::Gruen, ".!", 22, "ANNA GEWINNT DAS SPIEL MIT 637 PUNKTEN"},
        {Seat::Lila, "..!", 22, "BERT GEWINNT DAS SPIEL MIT 507 PUNKTEN"},
        {Seat::Rot, "...!", 22, "CARLA GEWINNT DAS SPIEL MIT 469 PUNKTEN"},
        {Seat::Blau, "....!", 16, "DIETER-THOMAS H GEWINNT DAS SPIEL MIT 468 PUNKTEN"}};
    for (const Case& c : cases) {
        // The points are 680 less the squares of the pieces on the board, leaving out BLAU's. With
        // GRUEN reporting, 1 + 2 + 40 are taken off, which gives 637. With LILA reporting, the 40
        // is BLAU's and the winner's lane counts 170, so 680 - 1 - 2 - 170 = 507.
        const GameRecord end =
            RecordFor(c.reporter, {1, H, H, H}, {H, 2, H, H}, {H, H, H, 40}, {41, 42, 43, 44});
        ScriptTurns(c.turns, WithStatus(c.reporter, STATUS_PREVIOUS_WON, end));
        host.Then([&] {
            EXPECT_EQ(TextFrom(display, {38, c.column}), c.line);
            int trophies = 0;
            for (int cell = 0; cell < 20 * 9; ++cell) {
                trophies += ShowsPicture(display, Point{cell % 20, cell / 20} * 32, 30) ? 1 : 0;
            }
            EXPECT_EQ(trophies, 67);
            EXPECT_TRUE(IsFilled(display, {0, 288, 63, 479}, BLACK)) << "ROT's home still shows";
            // The file is kept from case to case, and 637 stays in first place because the later
            // results are lower.
            EXPECT_TRUE(ShowsText(display, {46, 14}, "637      ║ ANNA"));
        });
        host.Type("x");
        RunGame(platform, players);
    }
}

}  // namespace
}  // namespace trumlix
