/*
 * Brings the program from a blank text screen to the point where the menu can be drawn. StartUp
 * prints the title, tries out the storage, looks for a mouse and then loads the pictures behind a
 * progress bar. The steps share the screen's current text colour, so their order also decides how
 * some lines look. DrawBigText takes its letters from the loaded pictures, so this has to run
 * before the menu.
 */
#include "menu/start_up.h"

#include <cstdlib>

#include "game/platform/code_page.h"
#include "menu/widgets.h"

namespace trumlix {
namespace {

constexpr int TEST_ROW = 12;
// One column to the right of the bracket that LoadProgressBar prints in column 15.
constexpr Cell BAR_START{18, 16};
// Ten intervals of five columns and the last tick: 10 * 5 + 1 = 51.
constexpr std::size_t FULL_BAR = 51;

struct LoadStep {
    int picture;
    std::size_t barLength;
};

// The lengths never shrink, so each bar can be printed over the one before it without wiping.
// Picture 29 has no step.
constexpr std::array<LoadStep, 60> LOAD_STEPS = {{
    {30, 2},  {28, 3},  {27, 4},  {26, 4},  {25, 5},  {24, 6},  {23, 7},  {22, 8},  {21, 8},
    {20, 9},  {1, 10},  {2, 11},  {3, 12},  {4, 13},  {5, 14},  {6, 14},  {7, 15},  {8, 16},
    {9, 17},  {10, 18}, {11, 18}, {12, 19}, {13, 20}, {14, 21}, {15, 22}, {16, 23}, {17, 24},
    {18, 24}, {19, 25}, {31, 26}, {32, 27}, {33, 28}, {34, 28}, {35, 29}, {36, 30}, {37, 31},
    {38, 32}, {39, 33}, {40, 34}, {41, 34}, {42, 35}, {43, 36}, {44, 37}, {45, 38}, {46, 38},
    {47, 39}, {48, 40}, {49, 41}, {50, 42}, {51, 43}, {52, 44}, {53, 44}, {54, 45}, {55, 46},
    {56, 47}, {57, 48}, {58, 48}, {59, 49}, {60, 50}, {61, 51},
}};

// The character must be a single one: it may take several bytes in UTF-8, but only the first byte
// of its code page form is repeated.
std::string Repeated(std::string_view utf8Character, std::size_t count) {
    return std::string(count, ToCodePage(utf8Character).front());
}

void PrintAt(Screen& screen, Cell start, std::string_view text) {
    screen.LocateCursor(start.row, start.column);
    screen.PrintText({text});
}

/// White, fading through grey to dark grey at both ends.
void PrintShaded(Screen& screen, Cell start, std::string_view text) {
    // Each pass prints over the last one, a character shorter at both ends: ABCDE in dark grey,
    // BCD in grey, C in white. The text needs at least five characters, since with four the last
    // substr would start past the end and throw.
    for (const int colour : {DARK_GREY, GREY, WHITE}) {
        screen.SetTextColor(colour);
        PrintAt(screen, start, text);
        text = text.substr(1, text.size() - 2);
        ++start.column;
    }
}

/// A centred line on its own background, with a shadow half a row lower and a column to the right.
void PrintPlate(Screen& screen, int row, std::string_view text, int foreground, int background) {
    // The shadow comes first because its blanks run through the plate's own row; the text then
    // covers them.
    screen.SetTextColor(DARK_GREY, BLACK);
    PrintCentered(screen, row, Repeated(" ", text.size()) + ToCodePage("▄"));
    PrintCentered(screen, row + 1, " " + Repeated("▀", text.size()));
    screen.SetTextColor(foreground, background);
    PrintCentered(screen, row, text);
}

void TitleBox(Screen& screen) {
    constexpr std::size_t CREDITS_WIDTH = 78;
    std::string credits = ToCodePage("EIN BRETTSPIEL FÜR VIER SPIELER VON ZEMARIS");
    // Converted text has one byte per character, so size() is its width. The 43 characters get (78
    // - 43) / 2 = 17 blanks on the left, and resize adds 18 on the right.
    credits.insert(0, (CREDITS_WIDTH - credits.size()) / 2, ' ');
    credits.resize(CREDITS_WIDTH, ' ');

    PrintPlate(screen, 1, " T R U M L I X   B O S A N E ", YELLOW, RED);
    PrintPlate(screen, 3, credits, WHITE, BLUE);
}

void StorageTest(Platform& platform) {
    Screen& screen = platform.screen;
    screen.SetTextColor(WHITE + BLINKING, BLACK);
    PrintCentered(screen, TEST_ROW, "TESTE SPEICHERMEDIUM...");
    // The string holds nothing but rests, so it serves as a pause in which the message can be
    // read.
    platform.sound.PlayMusic("L2n0n0");
    screen.SetTextColor(WHITE);

    // The name is the program's own: a file that bears it already is deleted like a new one.
    const std::string probe = "PLATTE.DAT";
    platform.files.OpenRecordFile(probe, 1);
    platform.files.CloseFiles({1});
    DeleteFile(probe);
    // This line is longer than the blinking one and covers it completely.
    PrintShaded(screen, {TEST_ROW, 28}, "SPEICHERMEDIUM BESCHREIBBAR");
}

void MouseTest(Platform& platform) {
    if (platform.mouse.MouseReset()) {
        return;
    }
    constexpr std::string_view LINE = " EINE MAUS IST NICHT VORHANDEN - ABBRUCH";
    PrintCentered(platform.screen, TEST_ROW + 1, LINE);
    platform.host.Report(LINE);
    // Holds the message on the screen until a key is pressed, because the program ends right after
    // it.
    platform.RunChildProgram("PAUSE >NUL");
    EndProgram(EXIT_FAILURE);
}

void LoadProgressBar(Screen& screen) {
    PrintShaded(screen, {14, 23}, "BITTE WARTEN, BILDER WERDEN GELADEN...");
    PrintAt(screen, {16, 15}, "00%  10%  20%  30%  40%  50%  60%  70%  80%  90%  100%");
    // The first tick stands in column 16, exactly above the start of the bar, and the last in
    // column 66, above its end.
    PrintAt(screen, {17, 16}, "|    |    |    |    |    |    |    |    |    |    |");
    PrintAt(screen, {18, 15}, "[" + Repeated(" ", FULL_BAR) + "]");
}

void LoadPictures(Platform& platform) {
    platform.screen.SetTextColor(YELLOW);
    for (const auto [picture, barLength] : LOAD_STEPS) {
        // The bar grows before its picture is loaded, so the full length already shows while the
        // last one is being read.
        PrintAt(platform.screen, BAR_START, Repeated("■", barLength));
        platform.pictures.Load(picture);
    }
}

}  // namespace

void StartUp(Platform& platform) {
    Screen& screen = platform.screen;
    screen.SetScreenMode(ScreenMode::TextScreen);
    screen.SetTextSize(TEXT_COLUMNS, TEXT_SCREEN_ROWS);
    screen.ClearScreen();
    TitleBox(screen);
    StorageTest(platform);
    MouseTest(platform);
    LoadProgressBar(screen);
    LoadPictures(platform);
    platform.sound.PlayMusic("n0n0");
}

}  // namespace trumlix
