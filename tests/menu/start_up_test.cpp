/*
 * Checks what happens before the main menu: storage test, mouse check, picture loading and intro,
 * and how a failure ends the program. The fixture copies the pictures into the current directory,
 * where a test can remove one or put an obstacle in the way. What shows only for a while is caught
 * by `onPause` during the run; what remains is compared through `ScreenText` afterwards, with
 * `titleBox` as the shared part.
 */
#include "menu/start_up.h"

#include <algorithm>

#include "game/platform/code_page.h"
#include "menu/intro.h"
#include "menu/menu_program.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class StartUpTest : public MachineTest {
public:
    StartUpTest() { CopyHere(PICTURE_DIR); }

    int RunMenu() { return RunAs("TRUMLIX", MenuProgramMain); }
    TextCell At(Cell cell) const { return display.cells[CellIndex(cell)]; }

    static std::string Times(std::size_t count, const char* character) {
        return std::string(count, ToCodePage(character).front());
    }

    // Written in the form of `ScreenText`, row and column before the text. The third row is filled
    // to its end: 43 characters from column 19, 18 blanks and a mark in column 80.
    const std::string titleBox = ToCodePage("1,27 T R U M L I X   B O S A N E ▄\n2,27 ") +
                                 Times(29, "▀") +
                                 ToCodePage("\n3,19 EIN BRETTSPIEL FÜR VIER SPIELER VON ZEMARIS") +
                                 Times(18, " ") + ToCodePage("▄\n4,3 ") + Times(78, "▀") + '\n';
};

TEST_F(StartUpTest, TestsTheStorageAndLoadsUnderAFullBar) {
    // A file of that name from earlier must neither stop the storage test nor outlast it.
    WriteFile("PLATTE.DAT", "left behind");
    host.onPause = [&] {
        EXPECT_EQ(ScreenText(display), titleBox + "12,30 TESTE SPEICHERMEDIUM...\n");
        EXPECT_EQ(At({12, 30}), (TextCell{'T', WHITE, BLACK, true}));
        host.onPause = nullptr;
    };
    StartUp(platform);
    // The full bar has 51 blocks, in columns 16 to 66, because the eleven ticks above it stand 5
    // columns apart: 10 * 5 + 1.
    EXPECT_EQ(ScreenText(display),
              titleBox +
                  "12,28 SPEICHERMEDIUM BESCHREIBBAR\n"
                  "14,23 BITTE WARTEN, BILDER WERDEN GELADEN...\n"
                  "16,15 00%  10%  20%  30%  40%  50%  60%  70%  80%  90%  100%\n"
                  "17,16 |    |    |    |    |    |    |    |    |    |    |\n"
                  "18,15 [" +
                  Times(51, "■") + "]\n");
    EXPECT_EQ(At({1, 26}), (TextCell{' ', YELLOW, RED}));
    EXPECT_EQ(At({3, 79}), (TextCell{' ', WHITE, BLUE}));
    EXPECT_EQ(At({12, 28}), (TextCell{'S', DARK_GREY}));
    EXPECT_EQ(At({12, 53}), (TextCell{'A', GREY}));
    EXPECT_EQ(At({14, 58}), (TextCell{'.', WHITE}));
    EXPECT_EQ(At({18, 66}).foreground, YELLOW);
    EXPECT_FALSE(HasBlinkingText(display));
    EXPECT_FALSE(fs::exists("PLATTE.DAT"));
    EXPECT_EQ(host.elapsed / std::chrono::milliseconds(1), 3089);
    for (int picture = 1; picture <= LAST_PICTURE; ++picture) {
        EXPECT_TRUE(platform.pictures[picture] == DeliveredPictures()[picture]) << picture;
    }
}

TEST_F(StartUpTest, TheIntroSparklesPresentsAndCannotBeSkipped) {
    StartUp(platform);
    machine.keys.Put(ESCAPE_KEY);
    const Duration start = host.elapsed;
    std::vector<long> pauses;
    std::vector<Display> seen;
    host.onPause = [&] {
        pauses.push_back((host.elapsed - start) / std::chrono::milliseconds(1));
        seen.push_back(display);
    };
    IntroSequence(platform);
    // The lines below read `seen` up to index 9, so the test has to stop here if the number of
    // pauses is wrong.
    ASSERT_EQ(pauses, (std::vector<long>{0, 1091, 1122, 1153, 1184, 1215, 1246, 1277, 1766, 3338}));
    EXPECT_EQ((host.elapsed - start) / std::chrono::milliseconds(1), 5387);
    EXPECT_EQ(machine.keys.Take(), ESCAPE_KEY);

    EXPECT_TRUE(ShowsPicture(seen[0], {300, 195}, 31) && ShowsPicture(seen[0], {300, 230}, 32));
    EXPECT_TRUE(IsFilled(seen[7], {298, 255, 308, 255}, WHITE));
    EXPECT_TRUE(IsFilled(seen[7], {303, 250, 303, 260}, WHITE));
    // Text row 36 begins at pixel row 35 * 8 = 280. Everything above it must look as it did before
    // the sparkle.
    EXPECT_TRUE(std::equal(seen[0].pixels.begin(), seen[0].pixels.begin() + 280 * 640,
                           seen[8].pixels.begin()));
    EXPECT_TRUE(ShowsText(seen[8], {36, 35}, "präsentiert"));
    EXPECT_TRUE(ShowsBigText(seen[9], {165, 210}, "TRUMLIX BOSANE"));
}

TEST_F(StartUpTest, UnwritableStorageIsToldOverTheTitle) {
    // A directory cannot be opened for writing, whoever runs the test; withdrawn permissions would
    // not stop root.
    fs::create_directory("PLATTE.DAT");
    EXPECT_EQ(RunMenu(), 1);
    EXPECT_EQ(ScreenText(display), titleBox + "12,22 SPEICHERMEDIUM UNBESCHREIBBAR - ABBRUCH\n");
    EXPECT_EQ(host.reports,
              Texts{"SPEICHERMEDIUM UNBESCHREIBBAR - ABBRUCH (PLATTE.DAT: Is a directory)"});
}

TEST_F(StartUpTest, AMissingPictureIsToldOnAClearedScreenWithTheBell) {
    fs::remove("KOMMA.BLD");
    bool rang = false;
    // Each pause overwrites the answer of the one before, so the bell has to sound in the last
    // one.
    host.onPause = [&] { rang = machine.tone.load().divisor != 0; };
    EXPECT_EQ(RunMenu(), 1);
    EXPECT_TRUE(rang);
    EXPECT_EQ(ScreenText(display), "12,27 FEHLER: 53 - PROGRAMMABBRUCH\n");
    EXPECT_EQ(host.reports,
              Texts{"FEHLER: 53 - PROGRAMMABBRUCH (KOMMA.BLD: No such file or directory)"});
}

TEST_F(StartUpTest, WithoutAMouseOneKeyEndsTheProgramAsAFailure) {
    machine.mouse.present = false;
    host.Type("x");
    EXPECT_EQ(RunMenu(), 1);
    EXPECT_EQ(ScreenText(display), titleBox +
                                       "12,28 SPEICHERMEDIUM BESCHREIBBAR\n"
                                       "13,22 EINE MAUS IST NICHT VORHANDEN - ABBRUCH\n");
    // The message begins with a blank. The report keeps it, while `ScreenText` skips it and names
    // column 22, where the first letter stands.
    EXPECT_EQ(host.reports, Texts{" EINE MAUS IST NICHT VORHANDEN - ABBRUCH"});
}

}  // namespace
}  // namespace trumlix
