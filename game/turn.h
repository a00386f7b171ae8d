#pragma once

#include <functional>

#include "game/mover.h"

namespace trumlix {

/// Gives the next face of the die, 1 to 6.
using RollSource = std::function<int(Platform&)>;

/// The real die, seeded from the clock before every draw.
int RollDie(Platform& platform);

/// Plays one turn. Ends the program instead when the previous seat has won, and on Escape.
void PlayTurn(Mover& mover, const RollSource& roll);

}  // namespace trumlix
