/*
 * Hands the menu program to the Linux host and returns its exit code.
 */
#include "game/platform/host/linux_host.h"
#include "menu/menu_program.h"

int main() {
    return trumlix::RunOnLinux("TRUMLIX", trumlix::MenuProgramMain);
}
