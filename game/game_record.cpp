/*
 * Carries the game's state between `GameRecord` and the one record of INFOS.DAT. `ForEachField`
 * fixes which value belongs to which field, and both reading and writing go through it, so the two
 * directions cannot disagree. `StatusField` gives direct access to one seat's status for the
 * functions that need no more.
 */
#include "game/game_record.h"

#include <algorithm>

#include "game/platform/numbers.h"
#include "game/platform/platform.h"

namespace trumlix {
namespace {

constexpr int THE_RECORD = 1;
// Fields 0 to 15 are piece positions, 16 to 19 home counts and 20 to 23 statuses.
constexpr std::size_t FIELD_COUNT = 24;
constexpr std::size_t FIRST_STATUS_FIELD = 20;

// Twenty fields of 4 bytes and four of 2 make 88 bytes. A change here alters the layout that the
// programs share.
constexpr auto FIELD_WIDTHS = [] {
    std::array<std::size_t, FIELD_COUNT> widths{};
    widths.fill(4);
    std::fill(widths.begin() + FIRST_STATUS_FIELD, widths.end(), 2);
    return widths;
}();

/// Unlike all else in the file, the home counts do not stand in the order of play.
constexpr std::array<Seat, 4> HOME_COUNT_ORDER = {Seat::Gruen, Seat::Blau, Seat::Lila, Seat::Rot};

// Blau has field 20, Rot 23.
std::size_t StatusField(Seat seat) {
    return FIRST_STATUS_FIELD + static_cast<std::size_t>(seat) - 1;
}

/// Calls `visit(field, value)` for the record's values in the order of the file.
template <typename Record, typename Visitor>
void ForEachField(Record& record, Visitor visit) {
    std::size_t field = 0;
    for (const Seat seat : ALL_SEATS) {
        for (auto& position : record.piecePos[seat]) {
            visit(field++, position);
        }
    }
    for (const Seat seat : HOME_COUNT_ORDER) {
        visit(field++, record.homeCount[seat]);
    }
    for (const Seat seat : ALL_SEATS) {
        visit(StatusField(seat), record.seatStatus[seat]);
    }
}

ScopedRecordFile OpenInfos(RecordFiles& files) {
    return ScopedRecordFile(files, "INFOS.DAT", FIELD_WIDTHS);
}

int FieldValue(ScopedRecordFile& file, std::size_t field) {
    return RoundToInteger(ParseNumber(file.Get(field)));
}

}  // namespace

GameRecord ReadGameRecord(RecordFiles& files) {
    ScopedRecordFile file = OpenInfos(files);
    file.Read(THE_RECORD);
    GameRecord record;
    // The visitor takes a reference, so it fills the record itself. `Read` must come first, as
    // `FieldValue` takes its text from the file's fields.
    ForEachField(record, [&](std::size_t field, int& value) { value = FieldValue(file, field); });
    return record;
}

int ReadSeatStatus(RecordFiles& files, Seat seat) {
    ScopedRecordFile file = OpenInfos(files);
    file.Read(THE_RECORD);
    return FieldValue(file, StatusField(seat));
}

void WriteGameRecord(RecordFiles& files, const GameRecord& record) {
    ScopedRecordFile file = OpenInfos(files);
    ForEachField(record, [&](std::size_t field, int value) { file.Set(field, NumberText(value)); });
    file.Write(THE_RECORD);
}

void WriteEscapeRecord(RecordFiles& files, Seat moverSeat) {
    // Without a `Read`, none of the old game is carried over.
    ScopedRecordFile file = OpenInfos(files);
    file.Set(StatusField(moverSeat), NumberText(STATUS_ABORTED));
    file.Write(THE_RECORD);
    EndProgram();
}

void WriteWinRecord(RecordFiles& files, Seat moverSeat, GameRecord record) {
    // Clears the mark of human seats too; the caller's record stays unchanged, as this is a copy.
    record.seatStatus = {};
    record.seatStatus[moverSeat] = STATUS_PREVIOUS_WON;
    WriteGameRecord(files, record);
    EndProgram();
}

}  // namespace trumlix
