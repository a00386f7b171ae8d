#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/platform/error.h"
#include "game/platform/keyboard.h"
#include "game/platform/mouse.h"
#include "game/platform/numbers.h"
#include "game/platform/pictures.h"
#include "game/platform/record_files.h"
#include "game/platform/screen.h"
#include "game/platform/sound.h"
#include "game/platform/waiter.h"

namespace trumlix {

/// All that one run of one program stands on.
struct Platform {
    using ErrorHandler = std::function<void(Platform&, const RunTimeError&)>;

    Platform(Machine& machine, Host& outside);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Installs the handler in which every run-time error ends the program.
    void ErrorTrap(ErrorHandler handler) { errorHandler = std::move(handler); }

    /// Runs the command through the interpreter that COMSPEC names, and waits. Without one,
    /// "PAUSE >NUL" waits for a key and any other text names a program in the current directory.
    /// Returns whether the command succeeded; only an interpreter that does not start is an error.
    bool RunChildProgram(const std::string& command);

    Host& host;
    Waiter waiter;
    Screen screen;
    Keyboard keyboard;
    Mouse mouse;
    Sound sound;
    RecordFiles files;
    PictureTable pictures;
    RandomGenerator random;
    ErrorHandler errorHandler;
};

constexpr int EXIT_UNHANDLED_ERROR = 255;

/// Ends the program from any depth, by unwinding to `RunProgram`.
[[noreturn]] void EndProgram(int exitCode = 0);

using ProgramMain = std::function<void(Platform&)>;

/// Runs a program from its start to its end, whichever that is, and returns its exit code.
int RunProgram(std::string_view name, Machine& machine, Host& host, const ProgramMain& programMain);

}  // namespace trumlix
