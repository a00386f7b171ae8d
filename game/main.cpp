// Compiled four times, with MOVER_SEAT from 1 to 4.

#include "game/game_program.h"
#include "game/platform/host/linux_host.h"

int main() {
    using namespace trumlix;
    const auto moverSeat = static_cast<Seat>(MOVER_SEAT);
    return RunOnLinux(GameProgramName(moverSeat),
                      [&](Platform& platform) { GameProgramMain(platform, moverSeat); });
}
