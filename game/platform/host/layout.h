#pragma once

#include <algorithm>

#include "game/platform/display.h"

// Where the 640 × 480 screen lies in a window of any size.

namespace trumlix {

/// The largest whole multiple of the screen whose window fits on the desktop, and at least 1.
/// `usable` is the desktop's size less the panels that it reports; Wayland reports none.
constexpr int FirstWindowMultiple(Point desktop, Point usable) {
    constexpr int PANEL_HEIGHT = 48;
    constexpr int TITLE_BAR_HEIGHT = 40;
    const int height = std::min(usable.y, desktop.y - PANEL_HEIGHT) - TITLE_BAR_HEIGHT;
    return std::max(1, std::min(usable.x / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

/// The largest 4:3 rectangle in the middle of the window.
constexpr Rect PictureArea(int width, int height) {
    const int shownWidth = std::max(1, std::min(width, height * 4 / 3));
    const int shownHeight = std::max(1, std::min(height, width * 3 / 4));
    return Rect::At({(width - shownWidth) / 2, (height - shownHeight) / 2}, shownWidth,
                    shownHeight);
}

/// The screen pixel under the middle of a window pixel; in the margins, the nearest one.
constexpr Point ScreenPixelAt(Point inWindow, Rect area) {
    const auto scaled = [](int offset, int shown, int screen) {
        return std::clamp((2 * offset + 1) * screen / (2 * shown), 0, screen - 1);
    };
    return {scaled(inWindow.x - area.left, area.Width(), SCREEN_WIDTH),
            scaled(inWindow.y - area.top, area.Height(), SCREEN_HEIGHT)};
}

}  // namespace trumlix
