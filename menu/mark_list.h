#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "game/platform/platform.h"

namespace trumlix {

/// A text row with a mark to its left.
struct MarkedLine {
    int row;
    int markLift = 0;  ///< Pixels by which the mark sits above the middle of the row.
};

enum class OnEscape { Stay, Leave };

/// A column of marks and a cursor, which begins on the first and wraps round at both ends.
class MarkList {
public:
    explicit MarkList(std::vector<MarkedLine> lines) : lines_(std::move(lines)) {}

    /// Draws the marks and follows Up and Down. Returns the cursor's index on Enter, and nothing
    /// when Escape leaves.
    std::optional<std::size_t> Choose(Platform& platform, OnEscape onEscape);

private:
    void Draw(Screen& screen) const;

    std::vector<MarkedLine> lines_;
    std::size_t cursor_ = 0;
};

}  // namespace trumlix
