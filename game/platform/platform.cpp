/*
 * Carries one program from its start to its exit code. RunProgram builds the Platform, RunToEnd
 * calls the program and turns every ending it catches into a code, and afterwards the files are
 * closed, the sound is reset and the screen is handed over. An error goes first to the program's
 * own handler, if it has one, and is then reported on the host and the screen. RunChildProgram
 * lends the machine to another program in between.
 */
#include "game/platform/platform.h"

#include <cerrno>
#include <cstdlib>
#include <new>

#include "game/platform/code_page.h"

namespace trumlix {
namespace {

constexpr std::size_t LONGEST_COMMAND = 124;
constexpr std::chrono::milliseconds PAUSE_BEFORE_KEY_WAIT{100};

// Deliberately no RunTimeError, so that Attempt lets it pass and it reaches RunToEnd even out of
// an error handler.
struct ProgramEnd {
    int exitCode;
};

bool RunThroughInterpreter(Platform& platform, const std::string& interpreter,
                           const std::string& command) {
    const ChildResult child = platform.waiter.WaitForChild({interpreter, "/C", command});
    if (child.startError != 0) {
        throw RunTimeError(child.startError == ENOMEM ? ErrorNumber::OutOfMemory
                                                      : ErrorNumber::IllegalFunctionCall,
                           SystemCause(interpreter, child.startError));
    }
    return child.succeeded;
}

// Unlike with an interpreter, a program that does not start is only reported to the host, and the
// caller goes on with the result.
bool RunDirectly(Platform& platform, const std::string& command) {
    if (command == "PAUSE >NUL") {
        platform.keyboard.WaitForKey();
        return true;
    }
    const ChildResult child = platform.waiter.WaitForChild({"./" + command});
    if (child.startError != 0) {
        platform.host.Report(SystemCause(command + " lässt sich nicht starten", child.startError));
    }
    return child.succeeded;
}

// After an unhandled error this runs twice, first before the wait for a key and again in
// RunProgram. The second CloseFiles then finds no open files.
void CloseDown(Platform& platform) {
    platform.files.CloseFiles();
    platform.sound.Reset();
}

void ReportUnhandledError(Platform& platform, std::string_view program, const RunTimeError& error) {
    const std::string line = "Error " + ZeroPadded(static_cast<int>(error.Number()), 2) +
                             " occurred in " + std::string(program) + error.CauseSuffix();
    platform.host.Report(line);
    Screen& screen = platform.screen;
    screen.PrintText({}, Ending::LineBreak);
    screen.PrintText({ToCodePage(line)}, Ending::LineBreak);
    CloseDown(platform);

    screen.PrintText({}, Ending::LineBreak);
    screen.PrintText({"Hit any key to return to system"});
    // Keys that arrive before or during this pause are discarded, so that a key meant for the
    // program does not dismiss the message unread.
    platform.waiter.WaitUntil(platform.waiter.Now() + PAUSE_BEFORE_KEY_WAIT);
    platform.keyboard.DiscardPendingKeys();
    platform.keyboard.WaitForKey();
    platform.keyboard.DiscardPendingKeys();
    screen.PrintText({}, Ending::LineBreak);
}

/// Runs a piece of the program, and returns the run-time error that cut it short, if any.
std::optional<RunTimeError> Attempt(const std::function<void()>& piece) {
    // Exhausted memory becomes a run-time error here, so the program's handler and the report
    // treat it like the others.
    try {
        piece();
        return std::nullopt;
    } catch (const RunTimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return RunTimeError(ErrorNumber::OutOfMemory);
    }
}

int RunToEnd(Platform& platform, std::string_view name, const ProgramMain& programMain) {
    try {
        std::optional<RunTimeError> error = Attempt([&] { programMain(platform); });
        if (error && platform.errorHandler) {
            // A handler that returns normally leaves the first error in place, and one that fails
            // puts its own error there. Either way the program ends with code 255, unless the
            // handler calls EndProgram.
            error = Attempt([&] { platform.errorHandler(platform, *error); }).value_or(*error);
        }
        if (error) {
            ReportUnhandledError(platform, name, *error);
            return EXIT_UNHANDLED_ERROR;
        }
        return EXIT_SUCCESS;
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const PoweredOff&) {
        return EXIT_SUCCESS;
    }
}

}  // namespace

// The waiter is declared before the keyboard, mouse and sound in the struct and so is built before
// them; they take it as an argument.
Platform::Platform(Machine& machine, Host& outside)
    : host(outside),
      waiter(machine, outside),
      screen(machine),
      keyboard(machine.keys, waiter),
      mouse(machine.mouse, waiter),
      sound(machine.tone, waiter) {}

bool Platform::RunChildProgram(const std::string& command) {
    RequireArgument(command.size() <= LONGEST_COMMAND);
    sound.Reset();
    const char* interpreter = std::getenv("COMSPEC");
    const bool succeeded = interpreter != nullptr && *interpreter != '\0'
                               ? RunThroughInterpreter(*this, interpreter, command)
                               : RunDirectly(*this, command);
    // The child may have left the display in another mode or with another number of rows.
    screen.TakeBack();
    return succeeded;
}

// Unwinding runs the destructors on the way, so a ScopedRecordFile still closes its file. A
// catch-all in between would swallow the ending.
void EndProgram(int exitCode) {
    throw ProgramEnd{exitCode};
}

int RunProgram(std::string_view name, Machine& machine, Host& host,
               const ProgramMain& programMain) {
    Platform platform(machine, host);
    const int exitCode = RunToEnd(platform, name, programMain);
    CloseDown(platform);
    platform.screen.HandOver();
    return exitCode;
}

}  // namespace trumlix
