#pragma once

#include "game/platform/platform.h"
#include "menu/players.h"

// The screens that the keyboard drives. Each discards the keys typed before it was drawn.

namespace trumlix {

/// The hub to which every other screen and every game returns, until its last item is chosen.
[[noreturn]] void MainMenu(Platform& platform);

/// Enter changes a seat between human and computer; Escape leaves.
void SeatSetupScreen(Platform& platform, SeatMask& seatMask);

/// Enter edits a seat's name; Escape leaves.
void NameEntryScreen(Platform& platform, Players& players);

/// The rules text, until Enter or Escape.
void InfoScreen(Platform& platform);

}  // namespace trumlix
