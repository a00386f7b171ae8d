#include <set>

#include "game/game_program.h"
#include "menu/game_driver.h"
#include "tests/support/board_reader.h"
#include "tests/support/machine_test.h"
#include "tests/support/records.h"

namespace trumlix {
namespace {

using namespace std::chrono_literals;

/// The menu's game driver with the four game programs and the real die, in virtual time.
class WholeGameTest : public GraphicsTest, public testing::WithParamInterface<int> {
public:
    ChildResult PlayTurnOf(Seat mover) {
        host.elapsed += 11ms;
        const GameRecord before = ReadGameRecord(platform.files);
        ClickAroundAs(mover);
        const int exitCode = RunAs("GAME", [&](Platform& game) { GameProgramMain(game, mover); });
        host.script.clear();

        const GameRecord after = ReadGameRecord(platform.files);
        if (after.seatStatus[mover] == STATUS_PREVIOUS_WON) {
            host.Type("x");  // For the score table.
        } else {
            SCOPED_TRACE(testing::Message()
                         << "seat " << SeatNumber(mover) << before << "\n to" << after);
            ExpectSoundRecord(after);
            ExpectLawfulChange(mover, before, after);
            ExpectScreenShows(mover, before, after);
        }
        machine.poweredOff = machine.poweredOff || HasFailure() || host.childrenRun.size() > 5000;
        return {.succeeded = exitCode == 0};
    }

    /// A human who tries every square, for as long as the turn asks.
    void ClickAroundAs(Seat mover) {
        host.Tap(SquareCorner(mover, ++clicks % 44 + 1) + Point{9, 9});
        host.Then([this, mover] { ClickAroundAs(mover); });
    }

    static void ExpectSoundRecord(const GameRecord& record) {
        std::set<std::size_t> taken;
        for (const Seat seat : ALL_SEATS) {
            EXPECT_EQ(record.homeCount[seat], std::ranges::count(record.piecePos[seat], AT_HOME));
            for (const int square : record.piecePos[seat]) {
                EXPECT_TRUE(square == AT_HOME ||
                            (square >= 1 && square <= 44 &&
                             taken.insert(PixelIndex(SquareCorner(seat, square))).second));
            }
        }
    }

    /// The mover's pieces only go forward, and the others only from the track to their homes.
    static void ExpectLawfulChange(Seat mover, const GameRecord& before, const GameRecord& after) {
        EXPECT_EQ(after.seatStatus, before.seatStatus);
        for (const Seat seat : ALL_SEATS) {
            for (Piece piece = 0; piece < 4; ++piece) {
                const int from = before.piecePos[seat][piece];
                const int to = after.piecePos[seat][piece];
                EXPECT_TRUE(seat == mover ? to >= from : to == from || (to == H && from <= 40));
            }
        }
    }

    void ExpectScreenShows(Seat mover, const GameRecord& before, const GameRecord& after) const {
        EXPECT_EQ(WrongSquares(display, after), "");
        int lagging = 0;
        for (const Seat seat : ALL_SEATS) {
            EXPECT_EQ(ShownDie(display, seat) != 0, seat == mover);
            const int lag = after.homeCount[seat] - ShownHomeCount(display, seat);
            EXPECT_TRUE(lag == 0 || (lag == 1 && after.homeCount[seat] > before.homeCount[seat]));
            lagging += lag;
        }
        EXPECT_LE(lagging, 1) << "only the last sweep's capture may be missing at home";
    }

    int clicks = 0;
};

TEST_P(WholeGameTest, EveryTurnKeepsTheRulesAndTheScreenTrueUntilASeatWins) {
    host.timeOfDayAtStart = GetParam() * 2699s + 10min;
    host.onChild = [&](const std::vector<std::string>& command) {
        return PlayTurnOf(static_cast<Seat>(command.front().at(9) - '0'));
    };
    ASSERT_NO_THROW(RunGame(platform, {{GetParam() % 16}, {{"A", "B", "C", "D"}}}));

    const Seat reporter = ALL_SEATS[(host.childrenRun.size() - 1) % 4];
    const Seat winner = PreviousSeat(reporter);
    EXPECT_TRUE(std::ranges::is_permutation(ReadGameRecord(platform.files).piecePos[winner],
                                            Pieces{41, 42, 43, 44}));
    EXPECT_EQ(ReadFile("PUNKTE.SAV").at(10), 'A' + SeatNumber(winner) - 1);
}

INSTANTIATE_TEST_SUITE_P(EverySeatMaskRoundTheClock, WholeGameTest, testing::Range(0, 32));

}  // namespace
}  // namespace trumlix
