// Measures the installed programs in a real window and prints the figures. It judges nothing.

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "game/platform/host/linux_host.h"
#include "tests/support/board_reader.h"
#include "tests/support/display_reader.h"
#include "tests/support/installed_game.h"

namespace trumlix {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Point DESKTOP{1920, 1080};
constexpr Point BESIDE_THE_BOARD{500, 240};
// An odd number, so the median is a real sample: index 12, with twelve on either side.
constexpr int SAMPLES = 25;

void Print(const char* figure, double value, const char* unit, const char* target) {
    std::printf("%-52s %8.2f %-3s target: %s\n", figure, value, unit, target);
    // Each figure appears as soon as it is known and is not lost if a later measurement fails.
    std::fflush(stdout);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Pauses of differing lengths keep the samples out of step with the programs' polling.
double MedianOf(const std::function<double()>& measure) {
    std::vector<double> samples;
    for (int i = 0; i < SAMPLES; ++i) {
        std::this_thread::sleep_for(100ms + i * 1ms);
        samples.push_back(measure());
    }
    std::ranges::sort(samples);
    return samples[SAMPLES / 2];
}

/// The time from the cause's return to a change of the pixels in the middle of the box.
double Latency(const VirtualDesktop& desktop, Rect box, const std::function<void()>& cause) {
    const Point middle = box.TopLeft() + Point{box.Width() / 2, box.Height() / 2};
    // Grows the single pixel by eight on each side, to 17 by 17. A small area keeps each grab
    // short, which matters because grabbing is part of the measured time.
    const Rect watched = Rect::At(desktop.InWindow(middle), 1, 1).Inset(-8);
    // This has to be taken before the cause, or a quick change would already be in the picture and
    // the loop would wait for another one.
    const auto before = desktop.Grab(watched);
    cause();
    const auto start = Clock::now();
    while (desktop.Grab(watched) == before) {
        // Ends the whole run if nothing changes, where the loop would otherwise never finish.
        if (Clock::now() > start + 10s) {
            throw std::runtime_error("the pixels did not change");
        }
        std::this_thread::sleep_for(200us);
    }
    return MillisecondsSince(start);
}

/// The share of one core that the program and its child use over five seconds.
double ProcessorPercent(const RunningProgram& program) {
    const auto ticksUsed = [&] {
        double ticks = 0;
        for (const pid_t process : program.Group()) {
            const std::vector<std::string> stat = ProcessStat(process);
            // Items 11 and 12 are the user and system time, counted from the process state as item
            // 0.
            ticks += std::stod(stat.at(11)) + std::stod(stat.at(12));
        }
        return ticks;
    };
    const double before = ticksUsed();
    std::this_thread::sleep_for(5s);
    // Ten ticks at 100 ticks a second are 0.1 seconds of work; over five seconds that makes 2
    // percent. Both readings should cover the same processes, so this is called while the program
    // is waiting and no game program comes or goes.
    return (ticksUsed() - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / 5 * 100;
}

double Megabytes(pid_t process, const std::string& key) {
    const std::string status = ReadFile("/proc/" + std::to_string(process) + "/status");
    // The key includes its colon. The number after it is in kilobytes, and stod skips the blanks
    // before it and stops at the unit: 12288 kB gives 12.
    return std::stod(status.substr(status.find(key) + key.size())) / 1024;
}

/// The game program that runs now, and its seat.
std::pair<pid_t, Seat> AwaitChild(const RunningProgram& menu) {
    pid_t child = 0;
    std::string name;
    Await("a game program", [&] {
        // any_of stops at the first match, so `child` and `name` still describe that process
        // afterwards.
        return std::ranges::any_of(menu.Group(), [&](pid_t process) {
            child = process;
            name = ReadFile("/proc/" + std::to_string(process) + "/comm");
            return name.ends_with(".EXE\n");
        });
    });
    // In a name such as TRUMLIX2.EXE the digit after the seven letters, at index 7, is the seat.
    return {child, static_cast<Seat>(name.at(7) - '0')};
}

void AwaitEnd(pid_t process) {
    const Descriptor handle(
        Checked(static_cast<int>(syscall(SYS_pidfd_open, process, 0)), "pidfd_open"));
    // The handle becomes readable when the process ends, so the wait returns at that moment and
    // adds no polling interval to the latency. The process must still exist when the handle is
    // opened.
    pollfd ended{handle.Number(), POLLIN, 0};
    poll(&ended, 1, -1);
}

void MeasureMenuAndTurns() {
    InstalledGame game(DESKTOP);
    game.Start("TRUMLIX", 1);
    game.AwaitMainMenu();
    Print("processor use in the menu", ProcessorPercent(*game.program), "%", "2");

    bool down = false;
    const double key = MedianOf([&] {
        // The keys alternate so that each press moves the mark. The first is Down and the number
        // of samples is odd, so the mark ends up lowered, and the Up after the measurement brings
        // it back.
        down = !down;
        return Latency(game.desktop, {169, 149, 181, 161},
                       [&] { game.desktop.PressKeyAtOnce(down ? "Down" : "Up"); });
    });
    Print("key to changed pixels, median", key, "ms", "17");
    InstalledGame::Press({"Up"});

    game.StartComputerGame();
    const double gap = MedianOf([&] {
        // The running program's seat tells where the next die will appear. Its end is the cause,
        // so the clock starts once AwaitEnd returns.
        const std::pair<pid_t, Seat> child = AwaitChild(*game.program);
        return Latency(game.desktop, Rect::At(DieCorner(NextSeat(child.second)), 32, 32),
                       [&] { AwaitEnd(child.first); });
    });
    Print("one game program's end to the next die, median", gap, "ms", "20");
}

void MeasureClicks() {
    InstalledGame game(DESKTOP);
    // BLAU plays alone, so that its turns come quickly.
    for (const char* other : {"TRUMLIX2.EXE", "TRUMLIX3.EXE", "TRUMLIX4.EXE"}) {
        // The other seats' programs are replaced by scripts that end at once.
        WriteScript(other, "exit 0");
    }
    game.Start("TRUMLIX", 1);
    game.Choose(0);
    // Parked here, the pointer does not lie over the squares that are watched.
    game.MovePointer(BESIDE_THE_BOARD);
    game.AwaitBlausChoice();
    Print("processor use waiting for a click", ProcessorPercent(*game.program), "%", "2");

    const double click = MedianOf([&] {
        // Waits for the next choice and watches the square that the piece leaves. The click goes
        // to its middle, 16 pixels in from each edge of the 32-pixel square.
        const Point corner = SquareCorner(Seat::Blau, game.AwaitBlausChoice().from);
        return Latency(game.desktop, Rect::At(corner, 32, 32), [&] {
            game.desktop.ClickAtOnce(corner + Point{16, 16});
        });
    });
    Print("click to changed pixels, median", click, "ms", "17");
}

void MeasureMemory() {
    InstalledGame game(DESKTOP);
    // Keeps SDL on its software renderer, to which the figure printed below refers.
    game.Start("TRUMLIX", 40, {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
    game.Choose(0);
    game.MovePointer(BESIDE_THE_BOARD);
    game.AwaitBlausChoice();
    Print("peak memory of a game program", Megabytes(AwaitChild(*game.program).first, "VmHWM:"),
          "MB", "16");
    InstalledGame::Press({"Escape"});
    game.AwaitMainMenu();

    // The starting values are taken after a first game has been started and left, so what the menu
    // sets up once for a game is not counted as growth.
    const pid_t menu = game.program->Id();
    const double memory = Megabytes(menu, "VmRSS:");
    const long descriptors = game.program->OpenDescriptors();
    game.StartComputerGame();
    // Row 42 is where the table's title stands when a result is passed; viewed from the menu it
    // stands 20 rows higher. So this waits for the end of a finished game.
    game.AwaitText({42, 35}, "PUNKTETABELLE");
    Print("peak memory of the menu, software renderer", Megabytes(menu, "VmHWM:"), "MB", "32");
    Print("growth of its memory over a whole game", Megabytes(menu, "VmRSS:") - memory, "MB", "0");
    Print("growth of its open descriptors",
          static_cast<double>(game.program->OpenDescriptors() - descriptors), "", "0");
}

/// Runs the platform layer in this process, which changes its signals: so it comes last.
void MeasureRests() {
    const ScratchFolder folder;
    const VirtualDesktop desktop(DESKTOP.x, DESKTOP.y);
    RunOnLinux("bench", [](Platform& platform) {
        // 150 * 2048 / 1193.182 is about 257.5 milliseconds.
        constexpr double REST_MILLISECONDS = 150 * 2048 / 1193.182;
        const double error = MedianOf([&] {
            platform.sound.Reset();
            platform.screen.PrintText({"a new frame "});
            const auto start = Clock::now();
            platform.sound.PlayMusic("L8n0n0");
            // PlayMusic has to return only when the rests are over for this to measure them. The
            // absolute value counts too short and too long alike.
            return std::abs(MillisecondsSince(start) - REST_MILLISECONDS);
        });
        Print("error of a rest's length, median", error, "ms", "1.7");
    });
}

}  // namespace
}  // namespace trumlix

// Each of the first three measurements starts a game of its own, so none depends on the state
// another left behind. An exception skips the rest and gives a failing exit code, while the
// figures already printed stand.
int main() {
    try {
        trumlix::MeasureMenuAndTurns();
        trumlix::MeasureClicks();
        trumlix::MeasureMemory();
        trumlix::MeasureRests();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
