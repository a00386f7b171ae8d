/*
 * Runs small programs on the simulated machine and checks what they leave behind: exit code,
 * screen mode, waiting keys and reports. Child programs are replaced by host.onChild, which also
 * decides whether a start succeeds. The display and the keys belong to the machine and not to a
 * program, so they pass from one run to the next.
 */
#include "game/platform/platform.h"

#include <cerrno>

#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using ProgramTest = MachineTest;
using Texts = std::vector<std::string>;

TEST_F(ProgramTest, AProgramLeavesTheModeThatItFound) {
    const auto draw = [](Platform& program) {
        program.screen.SetScreenMode(ScreenMode::GraphicsScreen);
        program.screen.SetPaletteColor(RED, 0);
        program.screen.DrawPoint({1, 1}, RED);
        EndProgram();
    };
    EXPECT_EQ(RunAs("FIRST", draw), 0);
    // The first program found the text screen and must give it back.
    EXPECT_EQ(display.mode, ScreenMode::TextScreen);

    EnterGraphics();
    const std::uint32_t frame = machine.frame;
    RunAs("SECOND", draw);
    // The second one found graphics already on, so its pixel stays, but its palette change does
    // not.
    EXPECT_EQ(PixelAt(display, {1, 1}), RED);
    EXPECT_EQ(display.palette, DEFAULT_PALETTE);
    EXPECT_EQ(machine.frame, frame + 1);
}

TEST_F(ProgramTest, AnUnhandledErrorIsReportedAndWaitsForANewKey) {
    EnterGraphics();
    // This key is typed before the error and must not count as the answer to the prompt.
    machine.keys.Put({'x'});
    host.Then([&] {
        EXPECT_EQ(ScreenText(display),
                  "2,1 Error 06 occurred in TRUMLIX2\n4,1 Hit any key to return to system\n");
        // The first key ends the wait. The check at the end finds the buffer empty, so neither the
        // old x nor the extra z reaches the next program.
        machine.keys.Put({'y'});
        machine.keys.Put({'z'});
    });
    // 1e9 does not fit into 16 bits, which raises error 6.
    EXPECT_EQ(RunAs("TRUMLIX2", [](Platform&) { RoundToInteger(1e9); }), 255);
    EXPECT_EQ(host.reports, Texts{"Error 06 occurred in TRUMLIX2"});
    EXPECT_EQ(machine.keys.Take(), std::nullopt);
}

TEST_F(ProgramTest, SwitchingOffEndsAProgramSilentlyAtItsNextPoll) {
    const int exitCode = RunAs("ANY", [&](Platform& program) {
        machine.poweredOff = true;
        // The write still goes through after the machine is switched off; the poll is what ends
        // the program. EndProgram(1) is not reached, so the exit code is 0.
        ScopedRecordFile(program.files, "A").Write(1);
        program.keyboard.PollKey();
        EndProgram(1);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadFile("A"), Zeros(128));
    EXPECT_EQ(host.reports, Texts{});
}

TEST_F(ProgramTest, WithoutAnInterpreterCommandsAreLocalProgramsOrThePause) {
    host.onChild = [](const Texts&) { return ChildResult{.startError = ENOENT}; };
    EXPECT_FALSE(platform.RunChildProgram("GONE; ls"));
    // The whole command is one file name in the current folder: no shell splits it at the
    // semicolon.
    EXPECT_EQ(host.childrenRun, Texts{"./GONE; ls"});
    EXPECT_EQ(host.reports.size(), 1U);

    host.Type("x");
    // The typed key ends the pause and is used up by it.
    EXPECT_TRUE(platform.RunChildProgram("PAUSE >NUL"));
    EXPECT_EQ(machine.keys.Take(), std::nullopt);
    EXPECT_EQ(ErrorOf([&] { platform.RunChildProgram(std::string(125, 'A')); }), 5);
}

TEST_F(ProgramTest, AnInterpreterGetsTheCommandAndMustStart) {
    setenv("COMSPEC", "/opt/interpreter", 1);
    // Pairs a start error with the number the program sees. Here a failed start raises an error,
    // while without an interpreter it merely returns false.
    for (const auto& outcome : {std::pair{0, 0}, {ENOENT, 5}, {ENOMEM, 7}}) {
        host.onChild = [&](const Texts& command) {
            EXPECT_EQ(command, (Texts{"/opt/interpreter", "/C", "PAUSE >NUL"}));
            // ENOENT gives 5 and ENOMEM gives 7.
            return ChildResult{.startError = outcome.first};
        };
        EXPECT_EQ(ErrorOf([&] { platform.RunChildProgram("PAUSE >NUL"); }), outcome.second);
    }
}

TEST_F(ProgramTest, AModeThatAChildChangedIsSetAgain) {
    EnterGraphics();
    platform.screen.DrawPoint({1, 1}, RED);
    host.onChild = [&](const Texts&) {
        // The child leaves 30 rows behind. Going back to 60 is a change of size and therefore
        // clears the screen, so the parent's red pixel is lost.
        RunAs("CHILD", [](Platform& child) { child.screen.SetTextSize(80, 30); });
        return ChildResult{.succeeded = true};
    };
    platform.RunChildProgram("CHILD");
    EXPECT_EQ(display.rows, 60);
    EXPECT_EQ(PixelAt(display, {1, 1}), BLACK);
}

}  // namespace
}  // namespace trumlix
