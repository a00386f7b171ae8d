/*
 * Checks the exact bytes of INFOS.DAT, a single record of 128 bytes, and what is read back from
 * them. The full, escape and win records share one layout and differ in which fields they fill.
 */
#include "game/game_record.h"

#include "tests/support/machine_test.h"
#include "tests/support/records.h"

namespace trumlix {
namespace {

class GameRecordTest : public MachineTest {
public:
    GameRecordTest() { record.seatStatus = {{1, 0, 0, 1}}; }

    GameRecord record =
        RecordFor(Seat::Blau, {7, H, H, H}, {44, 41, 43, 42}, {H, 1, H, 40}, {9, 10, 11, H});
    // Numbers are padded to four characters, so sixteen positions and four counts take 80 bytes.
    // Blau's positions come first, but Gruen's count, 0, stands before Blau's 3.
    const std::string positionsAndCounts =
        " 7  -100-100-100"
        " 44  41  43  42 "
        "-100 1  -100 40 "
        " 9   10  11 -100"
        " 0   3   2   1  ";
};

TEST_F(GameRecordTest, TheFullRecordHasGruensHomeCountFirstAndReadsBack) {
    WriteFile("INFOS.DAT", std::string(128, 'x'));
    WriteGameRecord(platform.files, record);
    EXPECT_EQ(ReadFile("INFOS.DAT"), positionsAndCounts + " 1 0 0 1" + Zeros(40));
    EXPECT_EQ(ReadGameRecord(platform.files), record);
}

TEST_F(GameRecordTest, TheEscapeRecordKeepsNothingButTheMoversStatus) {
    // The statuses follow at byte 80, two characters each, so the offset moves on by 2 per seat.
    std::size_t offset = 80;
    for (const Seat seat : ALL_SEATS) {
        WriteGameRecord(platform.files, record);
        EXPECT_EQ(RunAs("GAME", [&](Platform& game) { WriteEscapeRecord(game.files, seat); }), 0);
        EXPECT_EQ(ReadFile("INFOS.DAT"), Zeros(offset) + " 2" + Zeros(126 - offset));
        offset += 2;
    }
}

TEST_F(GameRecordTest, TheWinRecordKeepsThePositionsAndOneStatus) {
    EXPECT_EQ(
        RunAs("GAME", [&](Platform& game) { WriteWinRecord(game.files, Seat::Lila, record); }), 0);
    EXPECT_EQ(ReadFile("INFOS.DAT"), positionsAndCounts + " 0 0 3 0" + Zeros(40));
}

TEST_F(GameRecordTest, WhatTheFileLacksReadsAsZero) {
    GameRecord expected;
    EXPECT_EQ(ReadGameRecord(platform.files), expected);
    // The third field is cut short and the rest are absent, yet they read as 4 and 0; 2.5 rounds
    // to the even 2.
    WriteFile("INFOS.DAT", "-100 2.5 4");
    expected.piecePos[Seat::Blau] = {H, 2, 4, 0};
    EXPECT_EQ(ReadGameRecord(platform.files), expected);
}

TEST_F(GameRecordTest, AHugeValueOverflowsOnlyWhenItIsRead) {
    // 4 + 78 bytes put " 2" at offset 82, Gruen's status. Reading that alone does not touch the
    // 9E9.
    WriteFile("INFOS.DAT", "9E9 " + Zeros(78) + " 2");
    EXPECT_EQ(ErrorOf([&] { ReadGameRecord(platform.files); }), 6);
    EXPECT_EQ(ReadSeatStatus(platform.files, Seat::Gruen), STATUS_ABORTED);
}

}  // namespace
}  // namespace trumlix
