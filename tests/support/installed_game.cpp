/*
 * Plays the installed game from outside: keys and pointer movements go in through xdotool, and the
 * desktop's picture is read back with the board and display readers. The constructor installs into
 * the current directory, where `Start` then finds the program. Keys must not be sent before their
 * screen is there, so the menu steps wait with `AwaitText`, which needs a started program.
 */
#include "tests/support/installed_game.h"

#include "tests/support/board_reader.h"
#include "tests/support/display_reader.h"

namespace trumlix {

InstalledGame::InstalledGame(Point desktopSize) : desktop(desktopSize.x, desktopSize.y) {
    RunCommand(
        {CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", std::filesystem::current_path()});
}

InstalledGame::~InstalledGame() {
    Stop();
}

void InstalledGame::Start(const std::string& name, int speed,
                          const std::vector<std::string>& environment) {
    // `env` takes the leading words with an equals sign as variables and the next word as the
    // command, so the program's name has to come last.
    std::vector<std::string> command = {"env"};
    command.insert(command.end(), environment.begin(), environment.end());
    if (speed != 1) {
        command.emplace_back("LD_PRELOAD=" FAKETIME_LIBRARY);
        command.push_back("FAKETIME=+0 x" + std::to_string(speed));
    }
    command.push_back("./" + name);
    // `emplace` alone would also end the old program, but `Stop` clears away its leftover files as
    // well.
    Stop();
    program.emplace(command, "program.log");
}

void InstalledGame::Press(const std::vector<std::string>& keys) {
    std::vector<std::string> command = {"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    RunCommand(command);
}

void InstalledGame::MovePointer(Point screenPixel) const {
    const Point target = desktop.InWindow(screenPixel);
    RunCommand({"xdotool", "mousemove", "--window", std::to_string(desktop.GameWindow()),
                std::to_string(target.x), std::to_string(target.y)});
}

void InstalledGame::AwaitText(Cell start, const std::string& text) {
    program->AwaitWhileRunning(text, [&] { return ShowsText(desktop.Look(), start, text); });
}

void InstalledGame::AwaitMainMenu() {
    AwaitText({20, 27}, "SPIEL STARTEN");
}

void InstalledGame::Choose(std::size_t item) {
    AwaitMainMenu();
    std::vector<std::string> keys(item, "Down");
    keys.emplace_back("Return");
    Press(keys);
}

void InstalledGame::StartComputerGame() {
    Choose(1);
    // Seat 1's kind stands 20 characters after column 27. Return turns it from MENSCH to COMPUTER,
    // like the other three seats.
    AwaitText({22, 47}, "MENSCH");
    Press({"Return", "Escape"});
    Choose(0);
    AwaitText({3, 6}, "SPIELER 1");
}

VisibleMove InstalledGame::AwaitBlausChoice() {
    std::optional<VisibleMove> move;
    Await("BLAU's choice", [&] {
        if (!desktop.PointerVisible()) {
            return false;
        }
        const Display& display = desktop.Look();
        const int die = ShownDie(display, Seat::Blau);
        // Takes the rearmost piece whose target holds no piece of its own colour: with a 3 and
        // pieces on 5 and 8, 5 is blocked and 8 to 11 is chosen. While no die shows, `from + die`
        // is `from` itself, so nothing is found and the wait goes on.
        for (int from = 1; from + die <= GOAL_LAST && !move; ++from) {
            if (ShowsPiece(display, Seat::Blau, from) &&
                !ShowsPiece(display, Seat::Blau, from + die)) {
                move = {from, from + die};
            }
        }
        return move.has_value();
    });
    return *move;
}

void InstalledGame::Stop() {
    if (!program) {
        return;
    }
    // A process that is killed leaves libfaketime's files behind, in the way of a later one.
    const std::string id = std::to_string(program->Id());
    program.reset();
    std::error_code ignored;
    std::filesystem::remove("/dev/shm/faketime_shm_" + id, ignored);
    std::filesystem::remove("/dev/shm/sem.faketime_sem_" + id, ignored);
}

}  // namespace trumlix
