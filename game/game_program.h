#pragma once

#include "game/turn.h"

namespace trumlix {

/// The whole game program: one turn of one seat, from INFOS.DAT to INFOS.DAT.
void GameProgramMain(Platform& platform, Seat moverSeat, const RollSource& roll = RollDie);

}  // namespace trumlix
