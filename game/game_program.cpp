#include "game/game_program.h"

namespace trumlix {
namespace {

/// The pictures of the squares, the pieces and the die.
constexpr std::array LOAD_ORDER = {28, 27, 26, 25, 24, 1,  2,  3,  4,  5,  6,  7,
                                   8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

}  // namespace

void GameProgramMain(Platform& platform, Seat moverSeat, const RollSource& roll) {
    for (const int picture : LOAD_ORDER) {
        platform.pictures.Load(picture);
    }
    // Under the menu program both are in force already, and the board stays on the screen.
    platform.screen.SetScreenMode(ScreenMode::GraphicsScreen);
    platform.screen.SetTextSize(TEXT_COLUMNS, GRAPHICS_ROWS);
    platform.mouse.MouseReset();

    GameRecord record = ReadGameRecord(platform.files);
    Mover mover{platform, moverSeat, record};
    PlayTurn(mover, roll);
    // In this order: a piece that the last sweep sends home shows there at the next seat's roll.
    mover.board.DrawHomeCorners(record.homeCount);
    CaptureSweep(record, moverSeat);
    WriteGameRecord(platform.files, record);
}

}  // namespace trumlix
