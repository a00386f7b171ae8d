/*
 * Runs the menu program's stages in order and turns run-time errors into a last message. The trap
 * is set before StartUp, so that errors there reach the handler too.
 */
#include "menu/menu_program.h"

#include <cstdlib>

#include "menu/intro.h"
#include "menu/screens.h"
#include "menu/start_up.h"
#include "menu/widgets.h"

namespace trumlix {

void MenuProgramMain(Platform& platform) {
    platform.ErrorTrap(FatalErrorHandler);
    StartUp(platform);
    IntroSequence(platform);
    MainMenu(platform);
}

void FatalErrorHandler(Platform& platform, const RunTimeError& error) {
    const ErrorNumber number = error.Number();
    const bool unwritable = number == ErrorNumber::PermissionDenied ||
                            number == ErrorNumber::DiskNotReady ||
                            number == ErrorNumber::PathFileAccessError;
    const std::string line =
        unwritable ? "SPEICHERMEDIUM UNBESCHREIBBAR - ABBRUCH"
                   : "FEHLER:" + NumberText(static_cast<int>(number)) + " - PROGRAMMABBRUCH";
    platform.screen.SetTextColor(WHITE);
    // For an unwritable disk the picture stays, and the line is printed over it.
    if (!unwritable) {
        platform.screen.ClearScreen();
    }
    PrintCentered(platform.screen, 12, line);
    // The window closes with the program, so the line must also go where it can be read.
    platform.host.Report(line + error.CauseSuffix());
    // The wait for the bell also raises the frame, so the line is visible before the program ends.
    platform.sound.Beep();
    EndProgram(EXIT_FAILURE);
}

}  // namespace trumlix
