#include "menu/game_driver.h"

#include <span>

#include "menu/score_table.h"
#include "menu/widgets.h"

namespace trumlix {
namespace {

// In these maps a character above '@' stands for the picture with the number (code - 64).

// clang-format off
constexpr std::array<std::string_view, 13> BOARD_MAP = {
    "             ",
    " FF  IIXWWBB ",
    " FF  IJI  BB ",
    " V   IJI     ",
    " V   IJI     ",
    " XIIIIJIIIII ",
    " ILLLLKMMMMI ",  // The centre cell, which no piece enters, is meant to have ROT's colour.
    " IIIIIKIIIIX ",
    "     IKI   T ",
    "     IKI   T ",
    " DD  IKI  HH ",
    " DDUUXII  HH ",
    "             ",
};

constexpr std::array<std::string_view, 9> VICTORY_BANNER = {
    " ^^^  ^^^ ^^^^  ^^^ ",
    "^   ^  ^  ^    ^   ^",
    "^      ^  ^    ^    ",
    "^      ^  ^    ^    ",
    " ^^^   ^  ^^^  ^ ^^^",
    "    ^  ^  ^    ^   ^",
    "    ^  ^  ^    ^   ^",
    "^   ^  ^  ^    ^   ^",
    " ^^^  ^^^ ^^^^  ^^^ ",
};
// clang-format on

constexpr int BANNER_PITCH = 32;
constexpr int POINTS_BASE = 680;

/// Each name stands above or below its own seat's home block.
constexpr PerSeat<Cell> NAME_CELL = {{{{3, 6}, {3, 38}, {55, 38}, {55, 6}}}};

void DrawMap(Platform& platform, std::span<const std::string_view> map, int pitch) {
    Point corner;
    for (const std::string_view row : map) {
        for (const char code : row) {
            if (code > '@') {
                platform.screen.PutImage(corner, platform.pictures[code - '@'], PutAction::Copy);
            }
            corner.x += pitch;
        }
        corner = {0, corner.y + pitch};
    }
}

void DrawBoardPicture(Platform& platform, const PerSeat<std::string>& playerName) {
    Screen& screen = platform.screen;
    screen.SetScreenMode(ScreenMode::GraphicsScreen);
    screen.SetTextSize(TEXT_COLUMNS, GRAPHICS_ROWS);
    screen.ClearScreen();
    DrawMap(platform, BOARD_MAP, BOARD_PITCH);
    for (const Seat seat : ALL_SEATS) {
        DrawGradientText(screen, playerName[seat], NAME_CELL[seat], SILVER);
    }
}

void WriteFirstGameRecord(RecordFiles& files, SeatMask seatMask) {
    GameRecord record;
    for (const Seat seat : ALL_SEATS) {
        record.piecePos[seat].fill(AT_HOME);
        record.homeCount[seat] = 4;
        record.seatStatus[seat] = seatMask.IsHuman(seat) ? SEAT_HUMAN : SEAT_COMPUTER;
    }
    WriteGameRecord(files, record);
}

/// Returns the winner, or nothing when a player has left the game.
std::optional<Seat> TurnLoop(Platform& platform) {
    std::size_t failuresInARow = 0;
    for (Seat seat = Seat::Blau;; seat = NextSeat(seat)) {
        const std::string program = GameProgramName(seat) + ".EXE";
        failuresInARow = platform.RunChildProgram(program) ? 0 : failuresInARow + 1;

        const int status = ReadSeatStatus(platform.files, seat);
        if (status == STATUS_ABORTED) {
            return std::nullopt;
        }
        if (status == STATUS_PREVIOUS_WON) {
            return PreviousSeat(seat);
        }
        // Only a game program reads Escape, so without any there would be no way out.
        if (failuresInARow == ALL_SEATS.size()) {
            throw RunTimeError(ErrorNumber::FileNotFound,
                               "TRUMLIX1.EXE bis TRUMLIX4.EXE: keines konnte seinen Zug spielen");
        }
    }
}

/// BLAU's pieces never count, whoever has won. Stored score tables are ranked by this formula.
int GamePoints(const GameRecord& record) {
    int points = POINTS_BASE;
    for (const Seat seat : {Seat::Gruen, Seat::Lila, Seat::Rot}) {
        for (const int position : record.piecePos[seat]) {
            points -= position == AT_HOME ? 0 : position;
        }
    }
    return points;
}

GameResult ShowGameOver(Platform& platform, const std::string& winnerName) {
    platform.screen.ClearScreen();
    const int gamePoints = GamePoints(ReadGameRecord(platform.files));
    const std::string line =
        winnerName + " GEWINNT DAS SPIEL MIT" + NumberText(gamePoints) + " PUNKTEN";
    DrawGradientText(platform.screen, line, {38, CenteredColumn(line)}, SILVER);
    DrawMap(platform, VICTORY_BANNER, BANNER_PITCH);
    return {gamePoints, winnerName};
}

}  // namespace

void RunGame(Platform& platform, const Players& players) {
    DrawBoardPicture(platform, players.playerName);
    WriteFirstGameRecord(platform.files, players.seatMask);
    if (const std::optional<Seat> winner = TurnLoop(platform)) {
        ShowScoreTable(platform, ShowGameOver(platform, players.playerName[*winner]));
    }
}

}  // namespace trumlix
