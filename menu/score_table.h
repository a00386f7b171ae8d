#pragma once

#include <optional>
#include <string>

#include "game/platform/platform.h"

namespace trumlix {

struct GameResult {
    int gamePoints;
    std::string winnerName;
};

/// Shows the ten best results in PUNKTE.SAV until a key, then clears the screen. With a result,
/// enters it first if it is good enough, and stands lower, below the victory banner.
void ShowScoreTable(Platform& platform, const std::optional<GameResult>& result);

}  // namespace trumlix
