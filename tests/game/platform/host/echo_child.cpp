// A child program for the tests of the real host: waits for a key and prints it.

#include "game/platform/host/linux_host.h"

int main() {
    return trumlix::RunOnLinux("ECHO", [](trumlix::Platform& platform) {
        platform.screen.PrintText({std::string(1, platform.keyboard.WaitForKey().character)});
    });
}
