/*
 * Feeds keys and pointer events straight into the simulated machine and checks what the program's
 * keyboard and mouse calls return. Time moves only when a test adds to host.elapsed or waits, so
 * the length of a tap can be checked to the millisecond.
 */
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using namespace std::chrono_literals;

using KeyboardTest = MachineTest;

TEST_F(KeyboardTest, KeysWaitInOrderAndAFullBufferDropsNewOnes) {
    for (char character = 1; character <= 100; ++character) {
        machine.keys.Put({character});
    }
    for (char character = 1; character <= char{KeyRing::CAPACITY}; ++character) {
        EXPECT_EQ(platform.keyboard.PollKey(), Key{character});
    }
    EXPECT_EQ(platform.keyboard.PollKey(), std::nullopt);
    machine.keys.Put(UP_KEY);
    // A key without a character is stored as 0 followed by its code.
    EXPECT_EQ(platform.keyboard.PollKey(), (Key{0, 'H'}));
}

class MouseTest : public MachineTest {
public:
    // Presses and releases at the same moment, so without a hold no later read could see the
    // button.
    void Tap(Point position) {
        host.pointer.Press(LEFT_BUTTON, position, host.Now());
        host.pointer.Release(LEFT_BUTTON);
    }

    void ExpectReading(int buttons, Point position) {
        const MouseReading reading = mouse.MouseRead();
        EXPECT_EQ(reading.buttons, buttons);
        EXPECT_EQ(reading.position, position);
    }

    Mouse& mouse = platform.mouse;
};

TEST_F(MouseTest, OneHideUndoesAnyNumberOfShows) {
    mouse.MouseShow();
    mouse.MouseShow();
    // The counter does not rise above 0, so the second show adds nothing and one hide reaches -1.
    EXPECT_EQ(machine.mouse.showCounter, 0);
    mouse.MouseHide();
    EXPECT_EQ(machine.mouse.showCounter, -1);
}

TEST_F(MouseTest, AResetHidesAndCentresUntilTheNextMovement) {
    host.pointer.Move({10, 20});
    mouse.MouseShow();
    // Function 0 is the reset; registers it does not use, such as si, come back unchanged.
    const MouseRegisters out = mouse.MouseCall({.ax = 0, .si = 7});
    EXPECT_EQ(out.ax, 0xFFFF);
    EXPECT_EQ(out.si, 7);
    EXPECT_EQ(machine.mouse.showCounter, -1);
    ExpectReading(0, {320, 240});
    host.pointer.Move({11, 20});
    ExpectReading(0, {11, 20});
}

TEST_F(MouseTest, ATapIsHeldWhereItWasMadeAndNeverReplayed) {
    Tap({100, 200});
    host.pointer.Move({300, 300});
    // The hold lasts 50 ms. Until then the place of the tap is reported, although the pointer has
    // moved on.
    host.elapsed += 49ms;
    ExpectReading(LEFT_BUTTON, {100, 200});
    host.elapsed += 1ms;
    ExpectReading(0, {300, 300});

    Tap({100, 200});
    // The tap runs out during this wait, and showing the pointer afterwards must not bring it
    // back.
    host.WaitUntil(host.Now() + 500ms);
    mouse.MouseShow();
    ExpectReading(0, {100, 200});
}

TEST_F(MouseTest, ATapOnTheVisiblePointerOutlastsAStalledProgram) {
    mouse.MouseShow();
    Tap({100, 200});
    // Time passes without the program waiting or reading. The tap is kept for the first read and
    // is gone at the second.
    host.elapsed += 1s;
    ExpectReading(LEFT_BUTTON, {100, 200});
    ExpectReading(0, {100, 200});
}

}  // namespace
}  // namespace trumlix
