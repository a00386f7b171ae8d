#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/display.h"
#include "tests/support/running_program.h"

namespace trumlix {

/// An X server of its own, with a window manager, a German keyboard and no sound device. Programs
/// started while it lives open their windows there. Its logs go to the current directory.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();

    /// The game's window, or 0 when there is none.
    unsigned long GameWindow() const;

    /// The size of the game's window.
    Point WindowSize() const;

    /// The window pixel in the middle of a screen pixel.
    Point InWindow(Point screenPixel) const;

    /// Pixels of the game's window as 0x00RRGGBB; none when there is no such window.
    std::vector<std::uint32_t> Grab(Rect inWindow) const;

    /// What the game's window shows, as a graphics screen with the nearest colours.
    const Display& Look();

    bool PointerVisible() const;

    // Input without the delay of starting a tool, for measurements.
    void PressKeyAtOnce(const char* name) const;
    void ClickAtOnce(Point screenPixel) const;

private:
    struct Connection;

    RunningProgram server_;
    std::unique_ptr<Connection> x_;
    RunningProgram windowManager_;
    std::unique_ptr<Display> seen_ = std::make_unique<Display>();
};

}  // namespace trumlix
