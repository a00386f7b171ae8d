#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "game/platform/platform.h"
#include "tests/support/display_reader.h"
#include "tests/support/folder.h"
#include "tests/support/test_host.h"

namespace trumlix {

/// The number of the run-time error that the action raises, or 0.
inline int ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return 0;
    } catch (const RunTimeError& error) {
        return static_cast<int>(error.Number());
    }
}

/// A machine with a `TestHost`, in an empty folder.
class MachineTest : public testing::Test {
public:
    MachineTest() { unsetenv("COMSPEC"); }

    void TearDown() override { EXPECT_TRUE(host.script.empty()) << "steps of the script are left"; }

    /// Runs another program on the same machine, switched on again, and returns its exit code.
    int RunAs(std::string_view name, const ProgramMain& programMain) {
        machine.poweredOff = false;
        return RunProgram(name, machine, host, programMain);
    }

    /// Leaves the screen as the intro does, but empty.
    void EnterGraphics() {
        platform.screen.SetScreenMode(ScreenMode::GraphicsScreen);
        platform.screen.SetTextSize(80, 60);
        platform.screen.ClearScreen();
    }

    ScratchFolder folder;
    std::unique_ptr<Machine> storage = std::make_unique<Machine>();
    Machine& machine = *storage;
    Display& display = machine.display;
    TestHost host{machine};
    Platform platform{machine, host};  ///< For calling operations outside any program.
};

/// The same in the graphics screen, with the pictures in the folder and loaded.
class GraphicsTest : public MachineTest {
public:
    GraphicsTest() {
        CopyHere(PICTURE_DIR);
        platform.pictures = DeliveredPictures();
        EnterGraphics();
    }
};

}  // namespace trumlix
