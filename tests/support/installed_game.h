#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/folder.h"
#include "tests/support/running_program.h"
#include "tests/support/virtual_desktop.h"

namespace trumlix {

/// A move that BLAU could make, as a player reads it off the screen.
struct VisibleMove {
    int from;
    int to;
};

/// The game, installed into a scratch folder, and a user at a desktop of their own.
class InstalledGame {
public:
    explicit InstalledGame(Point desktopSize);
    ~InstalledGame();

    /// Starts one of the programs with its pauses so many times shorter.
    void Start(const std::string& name, int speed,
               const std::vector<std::string>& environment = {});

    /// Presses keys, by xdotool's names for them.
    static void Press(const std::vector<std::string>& keys);

    void MovePointer(Point screenPixel) const;

    void AwaitText(Cell start, const std::string& text);

    /// Waits until the main menu takes keys, and chooses the item with that index.
    void Choose(std::size_t item);
    void AwaitMainMenu();

    /// From the main menu, with BLAU still human.
    void StartComputerGame();

    /// Waits until the pointer shows, which the pointer must be over the window for.
    VisibleMove AwaitBlausChoice();

    ScratchFolder folder;
    VirtualDesktop desktop;
    std::optional<RunningProgram> program;

private:
    void Stop();
};

}  // namespace trumlix
