/*
 * Measures calls to the sound queue by how far they move the test host's clock. Play and Waited
 * return that distance in milliseconds, so an expected time shows what was still queued when the
 * call came. Adding to host.elapsed by hand lets queued sounds run on between calls, while
 * machine.tone shows the tone that is set.
 */
#include "game/platform/sound.h"

#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

using namespace std::chrono_literals;

class SoundTest : public MachineTest {
public:
    /// The milliseconds for which the action keeps the program waiting.
    double Waited(const std::function<void()>& action) {
        const Duration before = host.elapsed;
        action();
        return std::chrono::duration<double, std::milli>(host.elapsed - before).count();
    }

    double Play(std::string_view text) {
        return Waited([&] { sound.PlayMusic(text); });
    }

    Sound& sound = platform.sound;
};

TEST_F(SoundTest, OnAnIdleQueueACallReturnsWhenItsLastRestBegins) {
    // The last rest is not waited for: L08n0n0n0 takes two rests of 257.45 ms, not three. The
    // first two cases need the default length, so they stay ahead of any L, whose length outlasts
    // its call.
    const std::vector<std::pair<const char*, double>> cases = {{"n0", 0},
                                                               {"n0N0", 514.9},
                                                               {"L2n0n0", 1029.9},
                                                               {"l6n0n0", 341.6},
                                                               {"L08n0n0n0", 514.9},
                                                               {"L10n0n0", 206.0},
                                                               {"L64n0n0", 30.9},
                                                               {"L1", 0}};
    for (const auto& [text, milliseconds] : cases) {
        EXPECT_NEAR(Play(text), milliseconds, 0.1) << text;
        // Lets the last rest run out, or the next case would have to wait for it too.
        host.elapsed += 10s;
    }
}

TEST_F(SoundTest, TheLastRestPlaysOnBesideTheProgram) {
    Play("L2n0n0");
    host.elapsed += 1s;
    // The rest of 1029.9 ms has run for a second, so 29.9 ms are left before the first of the new
    // ones.
    EXPECT_NEAR(Play("L64n0n0n0"), 29.9 + 2 * 30.9, 0.1);
    EXPECT_NEAR(Play("n0"), 30.9, 0.1);
    EXPECT_NEAR(Play("n0"), 30.9, 0.1);
}

TEST_F(SoundTest, AChildProgramEmptiesTheQueueAndResetsTheLength) {
    host.onChild = [](const auto&) { return ChildResult{.succeeded = true}; };
    Play("L2n0");
    platform.RunChildProgram("CHILD");
    // One default rest; an L2 still in force would make it 1029.9 ms, and a rest still queued
    // would add to it.
    EXPECT_NEAR(Play("n0n0"), 514.9, 0.1);
}

TEST_F(SoundTest, AToneQueuesBehindTheRestAndReturnsAsItBegins) {
    Play("L64n0");
    EXPECT_NEAR(Waited([&] { sound.PlayTone(7000, 5); }), 30.9, 0.1);
    EXPECT_EQ(machine.tone.load().divisor, 170);
    EXPECT_NEAR(machine.tone.load().microseconds, 283'200, 100);
    EXPECT_NEAR(Play("n0"), 283.2, 0.1);
    sound.Reset();
    EXPECT_EQ(machine.tone.load().divisor, 0);
}

TEST_F(SoundTest, TheBellRingsAfterTheQueueHasPlayedOut) {
    Play("L2n0");
    std::vector<bool> sounding;
    host.onPause = [&] { sounding.push_back(machine.tone.load().divisor != 0); };
    EXPECT_GT(Waited([&] { sound.Beep(); }), 1030);
    // The first pause is the silent rest, the second the bell.
    EXPECT_EQ(sounding, (std::vector{false, true}));
}

TEST_F(SoundTest, MalformedOrdersAreIllegal) {
    // Lengths run from 1 to 64. The last text has a number too large for 32 bits.
    for (const char* text : {"L0", "L65", "L", "n1", "x0", "L99999999999"}) {
        EXPECT_EQ(ErrorOf([&] { Play(text); }), 5) << text;
    }
    EXPECT_EQ(ErrorOf([&] { sound.PlayTone(36, 1); }), 5);
    EXPECT_EQ(ErrorOf([&] { sound.PlayTone(37, 1); }), 0);
}

}  // namespace
}  // namespace trumlix
