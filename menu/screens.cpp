/*
 * Runs the menu and the screens it leads to. MainMenu keeps one Players object for as long as it
 * loops: it clears the screen, fills in missing names, lets ChooseAction return an Action and
 * dispatches on it. The seat and name screens write straight into that object, so their changes
 * reach the next game without a saving step. Both place their lines with SeatRows and turn a
 * chosen line back into a seat through ALL_SEATS.
 */
#include "menu/screens.h"

#include "game/platform/code_page.h"
#include "menu/game_driver.h"
#include "menu/mark_list.h"
#include "menu/score_table.h"
#include "menu/widgets.h"

namespace trumlix {
namespace {

constexpr int LABEL_COLUMN = 27;

enum class Action { Play, SetUpSeats, EnterNames, ShowRules, ShowScores, Quit };

struct MenuItem {
    std::string_view text;
    MarkedLine line;
    Action action;
};

// ChooseAction hands the lines to MarkList in this order and applies the chosen index to this same
// array, so items can be reordered here alone. A new Action also needs its case in MainMenu. The
// texts are converted to the code page when they are drawn.
constexpr auto MENU_ITEMS = std::to_array<MenuItem>({
    {"SPIEL STARTEN", {20}, Action::Play},
    {"SPIELERVERHÄLTNIS", {24}, Action::SetUpSeats},
    {"NAME DER SPIELER", {28}, Action::EnterNames},
    {"PROGRAMMINFORMATIONEN", {32}, Action::ShowRules},
    {"PUNKTETABELLE", {36}, Action::ShowScores},
    // This mark is meant to sit two pixels higher than the others.
    {"SPIEL BEENDEN", {.row = 40, .markLift = 2}, Action::Quit},
});

constexpr PerSeat<std::string_view> SEAT_LABELS = {{
    "SPIELER 1 (BLAU)  -",
    "SPIELER 2 (GRUEN) -",
    "SPIELER 3 (LILA)  -",
    "SPIELER 4 (ROT)   -",
}};

// The sixteenth and last line begins 15 * 29 = 435 pixels below the first.
constexpr int RULES_LINE_HEIGHT = 29;

// clang-format off
constexpr std::array RULES_TEXT = {
    "DER COMPUTER WUERFELT FUER  ",
    "SIE EINE ZAHL. DARAUFHIN    ",
    "KOENNEN SIE MIT DER MAUS AUF",
    "IHRE FIGUR AUF DEM SPIELFELD",
    "KLICKEN UND DIESE WIRD, WENN",
    "SIE BEWEGT WERDEN KANN, SICH",
    "UM DIE ANZAHL DER FELDER    ",
    "FORTBEWEGEN, DIE AUF DEM    ",
    "WUERFEL STEHEN. ABER: DER   ",
    "COMPUTER UEBERNIMMT FOLGENDE",
    "ZUEGE VON MENSCHL. SPIELERN:",
    "ER SCHLAEGT ANDERE SPIELER, ",
    "KOMMT BEI EINER SECHS HERAUS",
    "UND MACHT PLATZ UM BEI EINER",
    "SECHS HERAUSKOMMEN ZU       ",
    "KOENNEN. VIEL SPASS NOCH ...",
};
// clang-format on

/// The rows of a screen that has one line for each seat.
struct SeatRows {
    int first;

    // With `first` at 22, seat number 3 stands in row 22 + 4 * 2 = 30.
    int Of(Seat seat) const { return first + 4 * (SeatNumber(seat) - 1); }

    // The marks must stand in the order of ALL_SEATS, because the callers use the index of the
    // chosen mark to look up the seat there.
    MarkList Marks() const {
        return MarkList({{Of(Seat::Blau)}, {Of(Seat::Gruen)}, {Of(Seat::Lila)}, {Of(Seat::Rot)}});
    }
};

// Escape in EditLine leaves a name empty. It gets its default here, on the menu's next pass, so a
// game does not start with an empty name.
void GiveDefaultNames(PerSeat<std::string>& playerName) {
    for (const Seat seat : ALL_SEATS) {
        if (playerName[seat].empty()) {
            playerName[seat] = "SPIELER" + NumberText(SeatNumber(seat));
        }
    }
}

Action ChooseAction(Platform& platform) {
    DrawBigText(platform, "EINSTELLUNGEN", {160, 50});
    std::vector<MarkedLine> lines;
    for (const MenuItem& item : MENU_ITEMS) {
        DrawGradientText(platform.screen, ToCodePage(item.text), {item.line.row, LABEL_COLUMN},
                         ICE);
        lines.push_back(item.line);
    }
    platform.keyboard.DiscardPendingKeys();
    MarkList marks(lines);
    // With OnEscape::Stay a line is expected in every case; value() would throw if there were
    // none.
    return MENU_ITEMS[marks.Choose(platform, OnEscape::Stay).value()].action;
}

}  // namespace

void MainMenu(Platform& platform) {
    Players players;
    while (true) {
        platform.screen.ClearScreen();
        GiveDefaultNames(players.playerName);
        switch (ChooseAction(platform)) {
            case Action::Play:
                RunGame(platform, players);
                break;
            case Action::SetUpSeats:
                SeatSetupScreen(platform, players.seatMask);
                break;
            case Action::EnterNames:
                NameEntryScreen(platform, players);
                break;
            case Action::ShowRules:
                InfoScreen(platform);
                break;
            case Action::ShowScores:
                // ShowScoreTable clears the screen when it ends, not when it begins, so the menu
                // has to be wiped first. Without a result it shows the table and enters nothing.
                platform.screen.ClearScreen();
                ShowScoreTable(platform, std::nullopt);
                break;
            case Action::Quit:
                platform.screen.ClearScreen();
                EndProgram();
        }
    }
}

void SeatSetupScreen(Platform& platform, SeatMask& seatMask) {
    constexpr SeatRows ROWS{22};
    // Both words are eight characters long: the two blanks after MENSCH wipe the end of a COMPUTER
    // that stood there before.
    const auto drawWord = [&](Seat seat) {
        DrawGradientText(platform.screen, seatMask.IsHuman(seat) ? "MENSCH  " : "COMPUTER",
                         {ROWS.Of(seat), 47}, SILVER);
    };
    platform.screen.ClearScreen();
    for (const Seat seat : ALL_SEATS) {
        DrawGradientText(platform.screen, SEAT_LABELS[seat], {ROWS.Of(seat), LABEL_COLUMN}, ICE);
        drawWord(seat);
    }
    platform.keyboard.DiscardPendingKeys();
    MarkList marks = ROWS.Marks();
    // The loop tests whether there is a line, not its value, so index 0, the first seat, does not
    // end it. Escape keeps the changes made so far.
    while (const auto line = marks.Choose(platform, OnEscape::Leave)) {
        const Seat seat = ALL_SEATS[*line];
        seatMask.Toggle(seat);
        drawWord(seat);
    }
}

void NameEntryScreen(Platform& platform, Players& players) {
    constexpr SeatRows ROWS{20};
    constexpr int NAME_COLUMN = 39;
    platform.screen.ClearScreen();
    for (const Seat seat : ALL_SEATS) {
        const std::string kind = players.seatMask.IsHuman(seat) ? "MENSCH" : "COMPUTER";
        DrawGradientText(platform.screen, kind + NumberText(SeatNumber(seat)) + ":",
                         {ROWS.Of(seat), LABEL_COLUMN}, ICE);
        DrawGradientText(platform.screen, players.playerName[seat], {ROWS.Of(seat), NAME_COLUMN},
                         SILVER);
    }
    platform.keyboard.DiscardPendingKeys();
    MarkList marks = ROWS.Marks();
    while (const auto line = marks.Choose(platform, OnEscape::Leave)) {
        const Seat seat = ALL_SEATS[*line];
        std::string& name = players.playerName[seat];
        // EditLine works on its own copy, so the stored name changes only when the editing has
        // ended.
        name = EditLine(platform, LONGEST_NAME, {ROWS.Of(seat), NAME_COLUMN}, name);
    }
}

void InfoScreen(Platform& platform) {
    platform.screen.ClearScreen();
    Point corner;
    for (const char* line : RULES_TEXT) {
        DrawBigText(platform, line, corner);
        corner.y += RULES_LINE_HEIGHT;
    }
    platform.keyboard.DiscardPendingKeys();
    // The condition is tested once before a key has been read, so a fresh Key must equal neither
    // of the two, or the screen would vanish at once.
    for (Key key; key != ENTER_KEY && key != ESCAPE_KEY;) {
        key = platform.keyboard.WaitForKey();
    }
}

}  // namespace trumlix
