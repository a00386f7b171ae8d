/*
 * Plays single turns of a game program and compares the record it leaves with the expected one.
 * Play writes a record, runs GameProgramMain with scripted rolls and reads the record back, while
 * the tests vary pieces, rolls, the seat's status and the input scripted in host. The tables give
 * positions from the mover's side, and For turns them into a record for the seat under test.
 * Callbacks set with onPause and Then look at the screen and the pointer while the program is
 * still running. The die's generator is tested by itself at the end.
 */
#include <random>

#include "game/game_program.h"
#include "tests/support/board_reader.h"
#include "tests/support/machine_test.h"
#include "tests/support/records.h"

namespace trumlix {
namespace {

/// Every test here runs once for each seat.
class TurnTest : public GraphicsTest, public testing::WithParamInterface<Seat> {
public:
    /// Runs the game program, which must use exactly these rolls, and returns its record.
    GameRecord Play(const GameRecord& before, const std::vector<int>& rolls) {
        WriteGameRecord(platform.files, before);
        std::size_t used = 0;
        // A roll too many throws from at(), and the count checked below catches a roll left over.
        const RollSource scripted = [&](Platform&) { return rolls.at(used++); };
        EXPECT_EQ(RunAs("GAME", [&](Platform& game) { GameProgramMain(game, seat, scripted); }), 0);
        EXPECT_EQ(used, rolls.size());
        EXPECT_FALSE(machine.poweredOff) << "it waited for input";
        return ReadGameRecord(platform.files);
    }

    GameRecord AsHuman(GameRecord record) const {
        record.seatStatus[seat] = SEAT_HUMAN;
        return record;
    }

    // After Escape nothing of the game remains in the record but the mover's status.
    GameRecord EscapeRecord() const {
        GameRecord record;
        record.seatStatus[seat] = STATUS_ABORTED;
        return record;
    }

    // The default offset is the middle of a square 32 pixels wide. The hit box goes from 1 to 31
    // in both directions, so 0 and 32 miss.
    Point On(int square, Point offset = {16, 16}) const {
        return SquareCorner(seat, square) + offset;
    }
    bool PointerShown() const { return machine.mouse.showCounter == 0; }

    const Seat seat = GetParam();
};

INSTANTIATE_TEST_SUITE_P(AllSeats, TurnTest, testing::ValuesIn(ALL_SEATS),
                         [](const auto& test) { return GameProgramName(test.param); });

/// The pieces of the mover, and of the next, the opposite and the previous seat.
struct Situation {
    Pieces own;
    Pieces next = ALL_HOME;
    Pieces opposite = ALL_HOME;
    Pieces previous = ALL_HOME;

    // Seats count squares from their own start. The next seat's square n is the mover's n + 10,
    // the opposite seat's n + 20 and the previous seat's n + 30, less 40 when that passes 40. So
    // the next seat's 40 is the mover's 10. Squares 41 to 44 are a seat's own lane and are not
    // converted.
    GameRecord For(Seat mover) const { return RecordFor(mover, own, next, opposite, previous); }
};

struct TurnCase {
    const char* name;
    Situation before;
    std::vector<int> rolls;
    Situation after;
};

// With a piece at home and none that any roll could move, there are three tries: {43, H, H, 44}
// gets them, but {H, 42, H, 44} gets one, as 42 could still go to 43. In "the start is cleared
// first" the first 6 takes 1 to 7, the second brings in a piece, and the 2 takes that on to 3. In
// "the lowest victim decides" 5 + 3 would hit the next seat's second piece and 12 + 3 hits the
// opposite seat's first, so 12 moves.
constexpr Pieces NONE = ALL_HOME;

// clang-format off
const std::vector<TurnCase> FORCED_TURNS = {
    {"all at home: three tries",       {{H, H, H, H}},     {3, 5, 1},    {{H, H, H, H}}},
    {"three at home: three tries",     {{H, 44, H, H}},    {1, 1, 1},    {{H, 44, H, H}}},
    {"two at home: three tries",       {{43, H, H, 44}},   {1, 2, 3},    {{43, H, H, 44}}},
    {"one at home: a third try's six", {{H, 42, 44, 43}},  {1, 2, 6, 5}, {{6, 42, 44, 43}}},
    {"a gap in the lane: one try",     {{H, 42, H, 44}},   {2},          {{H, 42, H, 44}}},
    {"overshooting: one try",          {{40, H, H, H}},    {5},          {{40, H, H, H}}},
    {"all in the lane: one try",       {{41, 42, 43, 44}}, {1},          {{41, 42, 43, 44}}},
    {"a six without a move rolls on",  {{39, 42, 43, 44}}, {6, 6, 3},    {{39, 42, 43, 44}}},
    {"the lowest at home enters",      {{20, H, H, H}},    {6, 4},       {{20, 5, H, H}}},
    {"the start is cleared first",     {{H, H, 1, H}},     {6, 6, 2},    {{3, H, 7, H}}},
    {"a blocked start piece passes the move on", {{H, 1, H, 4}},  {3},   {{H, 1, H, 7}}},
    {"to the next piece, not the first",         {{4, 1, 9, 20}}, {3},   {{4, 1, 12, 20}}},
    {"round to the first",                       {{4, 20, 1, H}}, {3},   {{7, 20, 1, H}}},
    {"entering captures",
        {{H, H, H, H}, NONE, NONE, {H, 11, H, H}},  {6, 2}, {{3, H, H, H}}},
    {"entering comes before a capture",
        {{9, H, H, H}, {5, H, H, H}},               {6, 1}, {{9, 2, H, H}, {5, H, H, H}}},
    {"so does clearing the start",
        {{12, 1, H, H}, {5, H, H, H}},              {3},    {{12, 4, H, H}, {5, H, H, H}}},
    {"clearing the start captures",
        {{1, H, H, H}, NONE, {H, H, 25, H}},        {4},    {{5, H, H, H}}},
    {"capture of the next seat",
        {{8, 30, H, H}, {40, H, H, H}},             {2},    {{10, 30, H, H}}},
    {"capture of the opposite seat",
        {{19, 30, H, H}, NONE, {H, H, H, 1}},       {2},    {{21, 30, H, H}}},
    {"capture of the previous seat",
        {{38, 5, H, H}, NONE, NONE, {10, H, H, H}}, {2},    {{40, 5, H, H}}},
    {"the lowest victim decides",
        {{5, 12, H, H}, {H, 38, H, H}, {35, H, H, H}}, {3}, {{5, 15, H, H}, {H, 38, H, H}}},
    {"then the lowest own piece, before the seat",
        {{12, 5, H, H}, {38, H, H, H}, {35, H, H, H}}, {3}, {{15, 5, H, H}, {38, H, H, H}}},
    {"a capture with a six rolls on",
        {{9, 42, 43, 44}, {5, 7, H, H}},            {6, 2}, {{17, 42, 43, 44}}},
    {"a shared square is cleared before the roll",
        {{40, H, H, H}, {30, H, H, H}},             {5},    {{40, H, H, H}}},
};

// In "the furthest that can move" 42 + 3 passes 44 and 39 + 3 meets the piece on 42, so 7 goes to
// 10. The two lane cases guard the conversion between seats: the next seat's 31 is the mover's
// square 1, not its lane square 41, and the next seat's 41 must not be taken for the mover's 11.
const std::vector<TurnCase> COMPUTERS_CHOICES = {
    {"the furthest piece",             {{5, 35, 20, H}},  {2},    {{5, 37, 20, H}}},
    {"into the lane",                  {{12, H, H, 38}},  {3},    {{12, H, H, 41}}},
    {"up to the last square",          {{38, 41, H, H}},  {3},    {{38, 44, H, H}}},
    {"the furthest that can move",     {{42, 39, 7, H}},  {3},    {{42, 39, 10, H}}},
    {"a sum of 29 is not stuck",       {{5, 6, 8, 10}},   {1},    {{5, 6, 8, 11}}},
    {"a six with nobody at home",      {{5, 6, 8, 10}},   {6, 1}, {{5, 6, 8, 17}}},
    {"a target in the lane captures nothing",
        {{38, H, H, H}, {31, H, H, H}}, {3}, {{41, H, H, H}, {31, H, H, H}}},
    {"a piece in a lane is safe",
        {{9, H, H, H}, {41, H, H, H}},  {2}, {{11, H, H, H}, {41, H, H, H}}},
    {"the previous seat has almost won",
        {{9, H, H, H}, NONE, NONE, {41, 42, 43, 40}}, {1}, {{10, H, H, H}, NONE, NONE, {41, 42, 43, 40}}},
};
// clang-format on

TEST_P(TurnTest, ForcedMovesAreMadeForHumansAndTheComputerAlike) {
    for (const TurnCase& c : FORCED_TURNS) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Play(c.before.For(seat), c.rolls), c.after.For(seat));
        // No click is scripted, so the human's turn passes only when the program moves without
        // asking.
        EXPECT_EQ(Play(AsHuman(c.before.For(seat)), c.rolls), AsHuman(c.after.For(seat)));
    }
}

TEST_P(TurnTest, TheComputerMovesItsFurthestPiece) {
    for (const TurnCase& c : COMPUTERS_CHOICES) {
        SCOPED_TRACE(c.name);
        GameRecord before = c.before.For(seat);
        GameRecord after = c.after.For(seat);
        before.seatStatus = after.seatStatus = {{1, 1, 1, 1}};
        // Neither the 1 of the other seats nor the mover's 7 keeps the computer from playing, and
        // the statuses come back unchanged.
        before.seatStatus[seat] = after.seatStatus[seat] = 7;
        EXPECT_EQ(Play(before, c.rolls), after);
    }
}

TEST_P(TurnTest, EachRollIsShownWithTheHomeBlocksForAPauseBeforeItsMove) {
    std::vector<std::array<int, 3>> seen;
    std::uint32_t frame = machine.frame;
    host.onPause = [&] {
        EXPECT_LT(frame, machine.frame) << "the window was given no new frame";
        frame = machine.frame;
        seen.push_back({ShownDie(display, seat), ShownHomeCount(display, seat),
                        ShowsPiece(display, seat, 1) ? 1 : 0});
    };
    Play(RecordFor(seat, ALL_HOME), {2, 6, 4});
    // The 6 is seen while four pieces are still at home; the piece it brings to square 1 appears
    // at the pause after the 4.
    EXPECT_EQ(seen, (std::vector<std::array<int, 3>>{{2, 4, 0}, {6, 4, 0}, {4, 3, 1}}));
    EXPECT_EQ(host.elapsed / std::chrono::milliseconds(1), 2059);  // Eight rests of 257.5 ms.
}

TEST_P(TurnTest, APieceThatTheLastSweepSendsHomeIsNotYetShownThere) {
    // The next seat's 35 is the mover's 5, which 1 + 4 reaches. The record counts the captured
    // piece at home, but the screen still shows the three that were there before.
    const GameRecord after = Play(RecordFor(seat, {1, H, H, H}, {35, H, H, H}), {4});
    EXPECT_EQ(after.homeCount[NextSeat(seat)], 4);
    EXPECT_EQ(ShownHomeCount(display, NextSeat(seat)), 3);
}

TEST_P(TurnTest, ThePreviousSeatsWinOnlyClearsItsDie) {
    // The lane is full, though not in the order of the pieces, and that is already a win.
    GameRecord record = RecordFor(seat, {3, H, H, H}, ALL_HOME, ALL_HOME, {44, 41, 43, 42});
    platform.screen.FillBox(Rect::At(DieCorner(PreviousSeat(seat)), 32, 32), WHITE);
    // With no rolls scripted, a single roll would throw.
    const GameRecord after = Play(AsHuman(record), {});
    record.seatStatus[seat] = STATUS_PREVIOUS_WON;
    EXPECT_EQ(after, record);
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
}

TEST_P(TurnTest, OneKeyIsReadInEachPassAndEscapeDropsTheGame) {
    // The keys stay queued across both runs: the first run's one pass takes the up key, the second
    // run takes the x after its 1 and Escape after its 6.
    for (const Key key : {UP_KEY, Key{'x'}, ESCAPE_KEY}) {
        machine.keys.Put(key);
    }
    EXPECT_EQ(Play(RecordFor(seat, {5, H, H, H}), {1}), RecordFor(seat, {6, H, H, H}));
    EXPECT_EQ(Play(RecordFor(seat, ALL_HOME), {1, 6}), EscapeRecord());
    // Escape is read before the six is played, so no piece has entered.
    EXPECT_FALSE(ShowsPiece(display, seat, 1));
}

TEST_P(TurnTest, OnlyALeftClickInsideTheHitBoxMovesAPiece) {
    // These four points lie just outside the hit box, one on each side.
    for (const Point miss : {Point{0, 16}, Point{16, 0}, Point{32, 16}, Point{16, 32}}) {
        host.Tap(On(12, miss));
    }
    host.Tap(On(12), RIGHT_BUTTON).Tap(On(12), LEFT_BUTTON | RIGHT_BUTTON).Type("x");
    // An empty square, another seat's piece and the mover's own piece on 44 are passed over, and
    // the pointer stays shown.
    host.Tap(On(13)).Tap(On(30)).Tap(On(44)).Then([&] { EXPECT_TRUE(PointerShown()); });
    host.Tap(On(12, {1, 1}));
    const Pieces next = {20, H, H, H};  // On the mover's square 30.
    EXPECT_EQ(Play(AsHuman(RecordFor(seat, {44, 12, 40, H}, next)), {3}),
              AsHuman(RecordFor(seat, {44, 15, 40, H}, next)));
    EXPECT_FALSE(PointerShown());

    host.Tap(On(40, {31, 31}));
    EXPECT_EQ(Play(AsHuman(RecordFor(seat, {H, 12, 40, H})), {4}),
              AsHuman(RecordFor(seat, {H, 12, 44, H})));
    EXPECT_TRUE(ShowsPiece(display, seat, 44));
}

TEST_P(TurnTest, APieceCanBeClickedOnEverySquareThatLeavesAChoice) {
    // Square 1 is left out because a piece there is moved by force, and 44 because nothing can
    // move from it.
    for (int square = 2; square <= 43; ++square) {
        host.Tap(On(square));
        EXPECT_EQ(Play(AsHuman(RecordFor(seat, {square, H, H, H})), {1}),
                  AsHuman(RecordFor(seat, {square + 1, H, H, H})));
    }
}

TEST_P(TurnTest, AClickOnAPieceThatCannotMoveOnlyBlinksThePointer) {
    // 39 + 3 is taken by the piece on 42, and 42 + 3 passes 44. The piece on 5 could move, so the
    // program goes on waiting until Escape.
    for (const int square : {39, 42}) {
        host.Tap(On(square));
        host.Then([&] { EXPECT_FALSE(PointerShown()); });
        host.Then([&] { EXPECT_TRUE(PointerShown()); });
    }
    host.Press({ESCAPE_KEY});
    EXPECT_EQ(Play(AsHuman(RecordFor(seat, {39, 42, 5, H})), {3}), EscapeRecord());
    EXPECT_FALSE(PointerShown());
}

TEST_P(TurnTest, AButtonStillHeldAfterASixIsAClick) {
    // The press picks the piece on 5 for the 6. The button is then held down over 20, which makes
    // it pick that piece for the 2 with no second press.
    host.Then([&] {
        host.pointer.Press(LEFT_BUTTON, On(5), host.Now());
        host.pointer.Move(On(20));
    });
    EXPECT_EQ(Play(AsHuman(RecordFor(seat, {5, 20, 43, 44})), {6, 2}),
              AsHuman(RecordFor(seat, {11, 22, 43, 44})));
}

TEST_P(TurnTest, AnEmptyRecordIsPlayedAsItIsAndKeepsNoHumanWaiting) {
    GameRecord expected;
    // The pieces of a new record stand on 0, which is not home. A human's turn ends there without
    // a move, while the computer takes its first piece from 0 to 3.
    EXPECT_EQ(Play(AsHuman({}), {3}), AsHuman(expected));
    expected.piecePos[seat] = {3, 0, 0, 0};
    EXPECT_EQ(Play({}, {3}), expected);
}

TEST_P(TurnTest, RandomAndTruncatedRecordsEndWithAWholeRecordOrAnOverflow) {
    // The fields are four characters wide like the positions in the file, so 32 of them fill the
    // 128 bytes without slipping out of line.
    const std::vector<std::string> fields = {"-100", " 1  ", " 44 ", " 40 ", " 0  ", " 1 1",
                                             "3E4 ", "-3E4", "-1  ", "999 ", "-70 ", "&HFF"};
    // A fixed seed for each seat makes a failing round come back in the next run.
    std::mt19937 random(static_cast<unsigned>(seat));
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        while (bytes.size() < 128) {
            bytes += round % 4 == 0 ? std::string(1, static_cast<char>(random()))
                                    : fields[random() % fields.size()];
        }
        // Every third round is cut to between 0 and 127 bytes.
        bytes.resize(round % 3 == 0 ? random() % 128 : 128);
        WriteFile("INFOS.DAT", bytes);
        // The rolls are not scripted here, so a human's turn gets one click and then Escape as a
        // way out.
        host.Tap(On(40)).Press({ESCAPE_KEY});
        const int exitCode = RunAs("GAME", [&](Platform& game) { GameProgramMain(game, seat); });
        // A run need not use up its input, and what is left would reach the next round.
        host.script.clear();
        ASSERT_FALSE(machine.poweredOff);
        const std::string written = ReadFile("INFOS.DAT");
        // Exit code 0 needs a record of full length; 255 must leave the file exactly as it was.
        ASSERT_TRUE(exitCode == 0 ? written.size() == 128 : exitCode == 255 && written == bytes);
    }
}

using DieTest = MachineTest;

TEST_F(DieTest, IsSeededFromTheClockAndDrawsAgainAfterAZero) {
    // Milliseconds after noon, and a new program's faces. The last begins with a draw of 0.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {3, 3, 1, 4}}, {500, {5, 5, 3, 6}}, {1500, {2, 2, 3, 2}}, {2250, {6, 4, 1, 6}}};
    for (const auto& [milliseconds, faces] : cases) {
        host.elapsed = std::chrono::milliseconds(milliseconds);
        // A fresh generator takes its seed at the first roll, so the clock has to be set before
        // RollDie is called.
        platform.random = {};
        for (const int face : faces) {
            EXPECT_EQ(RollDie(platform), face) << milliseconds;
        }
    }
}

}  // namespace
}  // namespace trumlix
