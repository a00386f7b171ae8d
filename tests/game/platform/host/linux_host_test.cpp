/*
 * Runs the Linux host in the test process, with shell scripts and the ECHO program as real
 * children, and feeds it through SDL's event queue, signals and the key tracker. The fixture's
 * tests look at the shared display, the keys left over, the exit results and the recorded sound.
 * The plain tests at the end need no host: they call the key translation, the repeat filter and
 * the window layout directly. The environment belongs to the whole process, so a test that sets
 * COMSPEC must clear it again.
 */
#include "game/platform/host/linux_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "game/platform/host/key_events.h"
#include "game/platform/host/layout.h"
#include "game/platform/pointer_tracker.h"
#include "tests/support/display_reader.h"
#include "tests/support/folder.h"

namespace trumlix {
namespace {

using namespace std::chrono_literals;

/// The real host with real child processes, on SDL's drivers that need no devices.
class LinuxHostTest : public testing::Test {
public:
    static void SetUpTestSuite() {
        // SDL picks its drivers from these variables when it starts up, so they must be set before
        // the first host is built.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);  // Records into the current directory.
        // With COMSPEC set, commands would go through an interpreter instead of being started from
        // the current folder.
        unsetenv("COMSPEC");
        // A background job inherits these as ignored, and could not tell whether the host does so.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGQUIT, SIG_DFL);
    }

    // The members are built before this body runs, so the scratch folder is already there when the
    // relative link is made.
    LinuxHostTest() { std::filesystem::create_symlink(ECHO_CHILD, "ECHO"); }

    /// Goes round SDL's queue: where SDL2 runs on SDL3, a made-up text event crashes it.
    void SendText(const char* utf8) const { KeyTracker(host.GetMachine().keys).Type(utf8); }

    // Sends a button event through SDL's queue and returns what the program then reads. Poll takes
    // the event in, and the wait outlasts the time for which a short tap is held, so a release is
    // not hidden by the press before it.
    MouseReading ReadAfterButton(SDL_EventType type, Uint8 button, Point inWindow) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.x = inWindow.x;
        event.button.y = inWindow.y;
        SDL_PushEvent(&event);
        platform.waiter.Poll();
        platform.waiter.WaitUntil(host.Now() + PointerTracker::HOLD_TIME);
        return platform.mouse.MouseRead();
    }

    // The order matters: platform refers to the host, and destruction runs backwards, so the
    // folder outlives both.
    ScratchFolder folder;
    LinuxHost host;
    Platform platform{host.GetMachine(), host};
};

TEST_F(LinuxHostTest, AChildsDrawingStaysAndKeysPassToItAndBack) {
    platform.screen.SetScreenMode(ScreenMode::GraphicsScreen);
    platform.screen.SetTextSize(80, 60);
    platform.screen.PrintText({"? PARENT"});
    // The child takes Ä and prints it at the top left, over the question mark. The euro sign
    // yields no key, so b is the next one and is left for the parent.
    SendText("Ä€b");
    EXPECT_TRUE(platform.RunChildProgram("ECHO"));
    EXPECT_TRUE(ShowsText(host.GetMachine().display, {1, 1}, "Ä PARENT"));
    EXPECT_EQ(platform.keyboard.PollKey(), Key{'b'});
    EXPECT_EQ(platform.keyboard.PollKey(), std::nullopt);
}

TEST_F(LinuxHostTest, OnlyExitCodeZeroIsASuccess) {
    WriteScript("GOOD", "exit 0");
    WriteScript("FAILS", "exit 255");
    // The script kills its own shell, so it ends by a signal and has no exit code at all.
    WriteScript("CRASHES", "kill -KILL $$");
    WriteFile("NOT_RUNNABLE", "exit 0");
    EXPECT_TRUE(platform.RunChildProgram("GOOD"));
    // NOT_RUNNABLE is written as a plain file, not as a script. "true" exists on the system's
    // search path but not in this folder, which shows that the path is not searched.
    for (const char* command : {"FAILS", "CRASHES", "NOT_RUNNABLE", "MISSING", "true"}) {
        EXPECT_FALSE(platform.RunChildProgram(command)) << command;
    }
}

TEST_F(LinuxHostTest, TheMachinePassesThroughAnInterpreter) {
    // Stands in for a command interpreter: it insists on /C as its first argument and then starts
    // the program named by the second. ECHO is thus a grandchild of the host and must still reach
    // the same keys and screen.
    WriteScript("interpreter", R"([ "$1" = /C ] && "./$2")");
    setenv("COMSPEC", "./interpreter", 1);
    SendText("k");
    EXPECT_TRUE(platform.RunChildProgram("ECHO"));
    unsetenv("COMSPEC");
    EXPECT_EQ(ScreenText(host.GetMachine().display), "1,1 k\n");
}

TEST_F(LinuxHostTest, CtrlCStopsNothingAndAnEndRequestEndsAnyPause) {
    // A signal raised here is delivered before raise returns, and its default action would end the
    // test process, so reaching the next check is already half the proof.
    std::raise(SIGINT);
    std::raise(SIGQUIT);
    EXPECT_NO_THROW(platform.keyboard.PollKey());
    for (const int signal : {SIGTERM, SIGHUP}) {
        // The signal of the previous round left the machine off; without the reset the second wait
        // would throw whether or not SIGHUP was noticed.
        host.GetMachine().poweredOff = false;
        std::raise(signal);
        EXPECT_THROW(platform.waiter.WaitUntil(host.Now() + 1h), PoweredOff);
    }
}

TEST_F(LinuxHostTest, ClosingTheWindowEndsAWaitingChild) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The event is queued before the child starts. ECHO then waits for a key that nobody types, so
    // the run can end only by the host handling SDL's queue meanwhile.
    SDL_PushEvent(&quit);
    EXPECT_THROW(platform.RunChildProgram("ECHO"), PoweredOff);
}

TEST_F(LinuxHostTest, AChildThatWillNotEndDoesNotKeepTheMachineOn) {
    // The script ignores SIGTERM, sends one to its parent, which switches the machine off, and
    // then stays alive. It looks for its own file every tenth of a second, so it ends once the
    // file is gone and does not linger after the test.
    WriteScript("DEAF", "trap '' TERM; kill $PPID; while [ -e DEAF ]; do sleep 0.1; done");
    EXPECT_THROW(platform.RunChildProgram("DEAF"), PoweredOff);
}

TEST_F(LinuxHostTest, ThePointerShowsExactlyWhenTheCounterSaysSo) {
    platform.mouse.MouseShow();
    platform.mouse.MouseRead();
    // SDL_QUERY asks for the cursor's state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    platform.mouse.MouseHide();
    platform.mouse.MouseRead();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(LinuxHostTest, EachButtonCountsAsItselfUntilItIsReleased) {
    // All three buttons use the same host, so a bit that survived its release would also spoil the
    // next round.
    for (const auto& [button, bit] : {std::pair<Uint8, int>{SDL_BUTTON_LEFT, LEFT_BUTTON},
                                      {SDL_BUTTON_RIGHT, RIGHT_BUTTON},
                                      {SDL_BUTTON_MIDDLE, MIDDLE_BUTTON}}) {
        EXPECT_EQ(ReadAfterButton(SDL_MOUSEBUTTONDOWN, button, {}).buttons, bit);
        EXPECT_EQ(ReadAfterButton(SDL_MOUSEBUTTONUP, button, {}).buttons, 0);
    }
}

TEST_F(LinuxHostTest, AClickInAWideWindowIsCountedFromThePicturesEdge) {
    SDL_Event shown{};
    // Looks for the window event queued when the window was made, to learn the window's number,
    // and leaves it in the queue. Without a match the number would stay 0, hence the ASSERT.
    ASSERT_EQ(SDL_PeepEvents(&shown, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1);
    SDL_SetWindowSize(SDL_GetWindowFromID(shown.window.windowID), 1000, 480);
    // At a height of 480 the picture is 640 wide, so (1000 - 640) / 2 = 180 pixels lie to its
    // left, and 220 in the window is 40 in the picture.
    EXPECT_EQ(ReadAfterButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {180 + 40, 200}).position,
              (Point{40, 200}));
}

TEST_F(LinuxHostTest, AToneSoundsOnceAndThenEnds) {
    // The name that SDL's disk driver gives its recording unless told otherwise.
    constexpr const char* RECORDING = "sdlaudio.raw";
    // Half a second at 48,000 frames a second is 24,000 frames of two floats, so 48,000 floats.
    constexpr std::size_t HALF_A_SECOND_IN_STEREO = 48'000 * sizeof(float);
    platform.sound.PlayTone(1000, 2);
    // Recording goes on well past the tone, so that one that repeated or did not stop would add
    // hundreds of cycles to the count.
    const auto end = std::filesystem::file_size(RECORDING) + HALF_A_SECOND_IN_STEREO;
    while (std::filesystem::file_size(RECORDING) < end) {
        platform.waiter.WaitForInput();
    }

    const std::string bytes = ReadFile(RECORDING);
    std::vector<float> samples(bytes.size() / sizeof(float));
    // Copying avoids reading floats through a char pointer; the division above drops an incomplete
    // sample at the end.
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Counts each rise through 0.02 as one cycle; a threshold above zero keeps silence from
        // counting. Left and right samples alternate, and as long as both carry the same value a
        // rise falls between two frames and counts once.
        cycles += samples[i - 1] < 0.02f && samples[i] >= 0.02f ? 1 : 0;
    }
    EXPECT_NEAR(cycles, 113, 2);  // 1000 Hz for 113 ms.
}

TEST_F(LinuxHostTest, TheDateIsTodays) {
    const auto today = [] {
        const std::time_t now =
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::ostringstream text;
        text << std::put_time(std::localtime(&now), "%m-%d-%Y");
        return text.str();
    };
    const std::string before = today();
    const std::string date = DateText(host.LocalNow());
    EXPECT_TRUE(date == before || date == today()) << date;  // Midnight may lie between.
}

TEST(KeyEvents, OnlyKeysThatTypeNoTextAreTranslated) {
    struct Case {
        SDL_Keycode code;
        Uint16 modifiers;
        std::optional<Key> key;
    };
    // Keypad 2 is an arrow without Num Lock, but types a digit with it, so its key then comes as
    // text and must not be translated too. Likewise c gives nothing by itself, while Ctrl+C types
    // no text and becomes 3. Keys without a character carry 0 and a second code, as F10 does.
    const std::vector<Case> cases = {{SDLK_KP_ENTER, KMOD_NUM, ENTER_KEY},
                                     {SDLK_UP, KMOD_NUM, UP_KEY},
                                     {SDLK_KP_2, KMOD_NONE, DOWN_KEY},
                                     {SDLK_KP_2, KMOD_NUM, {}},
                                     {SDLK_F10, KMOD_NONE, Key{0, 68}},
                                     {SDLK_c, KMOD_LCTRL, Key{3}},
                                     {SDLK_c, KMOD_NONE, {}},
                                     {SDLK_LSHIFT, KMOD_LSHIFT, {}},
                                     {SDLK_UNKNOWN, KMOD_NONE, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyWithoutText({SDL_SCANCODE_UNKNOWN, c.code, c.modifiers, 0}), c.key) << c.code;
    }
}

TEST(KeyEvents, AHeldKeyRepeatsOnlyWhileNoKeyIsWaiting) {
    KeyRing keys;
    KeyTracker tracker(keys);
    // Imitates SDL's order of events for one keystroke: the press first, then its text.
    const auto strike = [&](SDL_Keycode code, const char* text, Uint8 repeat) {
        SDL_KeyboardEvent press{};
        press.keysym.sym = code;
        press.repeat = repeat;
        tracker.Press(press);
        tracker.Type(text);
    };
    const auto takeAll = [&] {
        std::string taken;
        while (const auto key = keys.Take()) {
            taken += key->character;
        }
        return taken;
    };
    // Backspace enters the ring through Press and the letter through Type, so both ways are tried.
    for (const auto& [code, text, once] :
         {std::tuple<SDL_Keycode, const char*, std::string>{SDLK_BACKSPACE, "", "\b"},
          {SDLK_a, "a", "a"}}) {
        // The first press waits in the ring, so the repeat is dropped, but the second real press
        // is queued: two keys. Once the ring is empty, the first repeat gets in and blocks the
        // next: one key.
        strike(code, text, 0);
        strike(code, text, 1);
        strike(code, text, 0);
        EXPECT_EQ(takeAll(), once + once) << "real presses queue";
        strike(code, text, 1);
        strike(code, text, 1);
        EXPECT_EQ(takeAll(), once);
    }
    tracker.Release();
    tracker.Type("z");  // An input method types without a press.
    EXPECT_EQ(takeAll(), "z");
}

TEST(Layout, TheFirstWindowLeavesRoomForAPanelAndATitleBar) {
    struct Case {
        Point desktop;
        Point usable;
        int multiple;
    };
    // The picture is a multiple of 640 x 480. Three times would fill a height of 1440 completely,
    // so 2 is chosen. Twice needs 960 rows: 1016 leave room for a title bar, 980 do not. On the
    // upright desktop the width decides, as 1280 fits into 1440 but not into 1240. The multiple
    // does not fall below 1, even where the window cannot fit.
    const std::vector<Case> cases = {
        {{2560, 1440}, {2560, 1440}, 2}, {{1920, 1080}, {1920, 1080}, 2},
        {{1920, 1080}, {1920, 1016}, 2}, {{1920, 1080}, {1920, 980}, 1},
        {{3840, 2160}, {3840, 2160}, 4}, {{1440, 2560}, {1440, 2560}, 2},
        {{1440, 2560}, {1240, 2560}, 1}, {{600, 400}, {600, 400}, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(FirstWindowMultiple(c.desktop, c.usable), c.multiple)
            << c.usable.x << " x " << c.usable.y;
    }
}

TEST(Layout, TheScreenIsCentredAtFourToThreeAndClicksMapBackOntoIt) {
    // The width decides here: 800 wide means 600 high, with 200 rows left above and below.
    // Rectangles include their last row and column.
    EXPECT_EQ(PictureArea(800, 1000), (Rect{0, 200, 799, 799}));
    const Rect area = PictureArea(1920, 960);
    EXPECT_EQ(area, (Rect{320, 0, 1599, 959}));
    // The picture is drawn at twice its size, so (321 - 320) / 2 gives 0 and 2 / 2 gives 1. A
    // click outside is moved to the nearest edge.
    EXPECT_EQ(ScreenPixelAt({321, 2}, area), (Point{0, 1}));
    EXPECT_EQ(ScreenPixelAt({1599, 959}, area), (Point{639, 479}));
    EXPECT_EQ(ScreenPixelAt({5, 2000}, area), (Point{0, 479}));
}

}  // namespace
}  // namespace trumlix
