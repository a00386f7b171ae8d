#include "menu/score_table.h"

#include <algorithm>
#include <vector>

#include "game/platform/code_page.h"
#include "menu/widgets.h"

namespace trumlix {
namespace {

constexpr int PLACES = 10;

/// Points, name, date and time, exactly as they stand in the file.
using ScoreEntry = std::array<std::string, 4>;
using ScoreTable = std::vector<ScoreEntry>;

constexpr std::array<std::size_t, 4> FIELD_WIDTHS = {10, 20, 10, 8};

struct Column {
    std::string_view header;
    int headerStart;
    int textStart;
};

/// The points begin one column early, with the blank that stands for their sign.
constexpr std::array<Column, 4> COLUMNS = {
    {{"PUNKTE", 14, 13}, {"NAME", 25, 25}, {"DATUM", 50, 50}, {"UHRZEIT", 63, 63}}};

// clang-format off
constexpr std::string_view TOP_LINE    = "╔══════════╦════════════════════════╦════════════╦══════════╗";
constexpr std::string_view ROW_LINE    = "║          ║                        ║            ║          ║";
constexpr std::string_view SEPARATOR   = "╠══════════╬════════════════════════╬════════════╬══════════╣";
constexpr std::string_view BOTTOM_LINE = "╚══════════╩════════════════════════╩════════════╩══════════╝";
// clang-format on

/// The table's text rows, all lifted by `tableShift`.
struct Rows {
    int tableShift;

    int Title() const { return 42 - tableShift; }
    int FrameTop() const { return Title() + 1; }
    int Headers() const { return Title() + 2; }
    int Place(int place) const { return Title() + 3 + place; }
};

Gradient PlaceGradient(int place) {
    return place == 1 ? Gradient{WHITE, YELLOW, LIGHT_GREEN} : ICE;
}

void DrawFrame(Screen& screen, int topRow) {
    std::vector lines = {TOP_LINE, ROW_LINE, SEPARATOR};
    lines.insert(lines.end(), PLACES, ROW_LINE);
    lines.push_back(BOTTOM_LINE);

    screen.SetTextColor(CYAN);
    screen.LocateCursor(topRow);
    for (const std::string_view line : lines) {
        screen.LocateCursor(std::nullopt, 12);
        screen.PrintText({ToCodePage(line)}, Ending::LineBreak);
    }
}

void DrawEmptyTable(Screen& screen, Rows rows) {
    DrawGradientText(screen, "PUNKTETABELLE", {rows.Title(), 35}, {WHITE, LIGHT_MAGENTA, MAGENTA});
    DrawFrame(screen, rows.FrameTop());
    for (int place = 1; place <= PLACES; ++place) {
        DrawGradientText(screen, std::to_string(place) + '.', {rows.Place(place), 9},
                         PlaceGradient(place));
    }
    for (const Column& column : COLUMNS) {
        DrawGradientText(screen, column.header, {rows.Headers(), column.headerStart}, SILVER);
    }
}

void DrawPlaces(Screen& screen, Rows rows, const ScoreTable& table) {
    int place = 0;
    for (const ScoreEntry& entry : table) {
        ++place;
        for (std::size_t field = 0; field < entry.size(); ++field) {
            DrawGradientText(screen, entry[field], {rows.Place(place), COLUMNS[field].textStart},
                             PlaceGradient(place));
        }
    }
}

ScoreTable ReadPlaces(ScopedRecordFile& file) {
    ScoreTable table;
    for (int place = 1; place <= PLACES; ++place) {
        file.Read(place);
        table.push_back({file.Get(0), file.Get(1), file.Get(2), file.Get(3)});
    }
    return table;
}

/// Last place first: an entry that moves down is stored anew before its old record is overwritten,
/// so a write that fails loses none.
void WritePlaces(ScopedRecordFile& file, const ScoreTable& table) {
    for (std::size_t place = table.size(); place > 0; --place) {
        const ScoreEntry& entry = table[place - 1];
        for (std::size_t field = 0; field < entry.size(); ++field) {
            file.Set(field, entry[field]);
        }
        file.Write(static_cast<std::int32_t>(place));
    }
}

/// The result goes above the first place with fewer points, if there is one.
void Insert(ScoreTable& table, const GameResult& result, const LocalTime& now) {
    const auto beaten = std::ranges::find_if(
        table, [&](const ScoreEntry& entry) { return ParseNumber(entry[0]) < result.gamePoints; });
    if (beaten != table.end()) {
        const std::string date = DateText(now);
        const std::string germanDate =
            date.substr(3, 2) + '.' + date.substr(0, 2) + '.' + date.substr(6);
        table.insert(beaten,
                     {NumberText(result.gamePoints), result.winnerName, germanDate, TimeText(now)});
    }
}

/// The file is rewritten even when it is only viewed. Every record gets the unused bytes of the
/// tenth, which was read last, and a place pushed out of the table lives on as record 11.
ScoreTable UpdateScoreFile(Platform& platform, const std::optional<GameResult>& result) {
    ScopedRecordFile file(platform.files, "PUNKTE.SAV", FIELD_WIDTHS);
    ScoreTable table = ReadPlaces(file);
    if (result) {
        Insert(table, *result, platform.host.LocalNow());
    }
    WritePlaces(file, table);
    return ReadPlaces(file);
}

}  // namespace

void ShowScoreTable(Platform& platform, const std::optional<GameResult>& result) {
    const Rows rows{.tableShift = result ? 0 : 20};
    DrawEmptyTable(platform.screen, rows);
    DrawPlaces(platform.screen, rows, UpdateScoreFile(platform, result));
    // No key is discarded first: one left over from the last turn ends the wait at once.
    platform.keyboard.WaitForKey();
    platform.screen.ClearScreen();
}

}  // namespace trumlix
