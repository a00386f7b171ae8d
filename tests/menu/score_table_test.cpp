/*
 * Shows score tables from prepared PUNKTE.SAV files and checks both the screen and the file that
 * is left. An entry is 128 bytes long, the table shows ten of them, and a new result pushes the
 * tenth into an eleventh record. Show writes the file, runs ShowScoreTable with a scripted key and
 * returns the new contents, leaving the screen as it looked in seen.
 */
#include "menu/score_table.h"

#include <sys/resource.h>

#include <csignal>
#include <random>

#include "game/platform/code_page.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Points take 10 bytes, the name 20, date and time together 18, and Zeros(80) completes the 128.
std::string Entry(int points, const std::string& name,
                  const std::string& stamp = "01.02.199904:05:06") {
    return Padded(" " + std::to_string(points), 10) + Padded(name, 20) + stamp + Zeros(80);
}

std::string NewEntry(int points) {
    return Entry(points, "SPIELER 2", "07.03.203112:00:00");
}

std::string TenEntries() {
    std::string ten;
    for (const int points : {680, 600, 500, 500, 400, 350, 300, 250, 200, 150}) {
        // The name is the entry's offset in the file, which tells the two entries of 500 apart.
        ten += Entry(points, "AT " + std::to_string(ten.size()));
    }
    return ten;
}

class ScoreTableTest : public GraphicsTest {
public:
    /// Shows the table for this file, keeps what was seen, and returns the file afterwards.
    std::string Show(const std::string& file, std::optional<int> points) {
        WriteFile("PUNKTE.SAV", file);
        // At zero the clock stands at noon, the time that NewEntry expects in the stamp.
        host.elapsed = {};
        // The picture is kept before the key is typed, because the screen is black once the table
        // has closed.
        host.Then([&] { *seen = display; }).Type("x");
        ShowScoreTable(platform,
                       points ? std::optional(GameResult{*points, "SPIELER 2"}) : std::nullopt);
        return ReadFile("PUNKTE.SAV");
    }

    std::unique_ptr<Display> seen = std::make_unique<Display>();
};

TEST_F(ScoreTableTest, AnEmptyTableIsWrittenOutAndTakesItsFirstResult) {
    EXPECT_EQ(Show("", std::nullopt), Zeros(1280));
    // The new entry goes in front and moves the ten empty records back by one, so the file grows
    // to 1408 bytes.
    EXPECT_EQ(Show("", 523), NewEntry(523) + Zeros(1280));
    EXPECT_TRUE(IsFilled(display, WHOLE_SCREEN, BLACK));
}

TEST_F(ScoreTableTest, ShowsThePlacesInTheirFrame) {
    Show(Entry(600, "ANNA"), 523);
    EXPECT_EQ(ScreenText(*seen),
              ToCodePage("42,35 PUNKTETABELLE\n"
                         "43,12 ╔══════════╦════════════════════════╦════════════╦══════════╗\n"
                         "44,12 ║ PUNKTE   ║ NAME                   ║ DATUM      ║ UHRZEIT  ║\n"
                         "45,12 ╠══════════╬════════════════════════╬════════════╬══════════╣\n"
                         "46,9 1. ║ 600      ║ ANNA                   ║ 01.02.1999 ║ 04:05:06 ║\n"
                         "47,9 2. ║ 523      ║ SPIELER 2              ║ 07.03.2031 ║ 12:00:00 ║\n"
                         "48,9 3. ║          ║                        ║            ║          ║\n"
                         "49,9 4. ║          ║                        ║            ║          ║\n"
                         "50,9 5. ║          ║                        ║            ║          ║\n"
                         "51,9 6. ║          ║                        ║            ║          ║\n"
                         "52,9 7. ║          ║                        ║            ║          ║\n"
                         "53,9 8. ║          ║                        ║            ║          ║\n"
                         "54,9 9. ║          ║                        ║            ║          ║\n"
                         "55,9 10.║          ║                        ║            ║          ║\n"
                         "56,12 ╚══════════╩════════════════════════╩════════════╩══════════╝\n"));
}

TEST_F(ScoreTableTest, AResultGoesBelowItsEqualsAndPushesTheLastIntoRecordEleven) {
    const std::string ten = TenEntries();
    const std::string file = ten + Entry(999, "ELEVENTH");
    // The second number counts the entries that stay above: 500 goes below 680, 600 and both 500s,
    // so it is inserted at byte 4 * 128.
    for (const auto& [points, above] : {std::pair{681, 0U}, {500, 4}, {151, 9}}) {
        EXPECT_EQ(Show(file, points), std::string(ten).insert(above * 128, NewEntry(points)))
            << points;
    }
    // Below its equal in tenth place there is no room, so the file stays as it was, with the 999
    // in record eleven playing no part.
    EXPECT_EQ(Show(file, 150), file);
}

using ScoreTableDeathTest = ScoreTableTest;

TEST_F(ScoreTableDeathTest, AFailedWriteLosesNoStoredResult) {
    const std::string ten = TenEntries();
    // The best result moves all ten entries and needs 1408 bytes. These limits stop the writing
    // inside the first entry, after the fourth, at the end of the old table and inside record
    // eleven.
    for (const rlim_t room : {20U, 512U, 1280U, 1300U}) {
        WriteFile("PUNKTE.SAV", ten);
        const auto enterBestResult = [&] {
            // Without this, the signal would kill the process at the limit; ignored, it lets the
            // write fail with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(ErrorOf([&] { ShowScoreTable(platform, GameResult{681, "BEST"}); }));
        };
        // The limit is set in the process that EXPECT_EXIT starts, so the test's own writes stay
        // unlimited.
        EXPECT_EXIT(enterBestResult(), testing::ExitedWithCode(61), "");
        // Compares just the old length, since the limit of 1300 leaves room for 20 bytes more.
        EXPECT_EQ(ReadFile("PUNKTE.SAV").substr(0, ten.size()), ten) << room;
    }
}

TEST_F(ScoreTableTest, ADamagedFileKeepsItsEntriesAndItsFrame) {
    std::mt19937 random(1);
    std::string file(1280, '\0');
    for (char& byte : file) {
        byte = static_cast<char>(random());
    }
    file.replace(0, 10, "-5        ").replace(128, 14, "9E99999999\r\n\a\b");

    std::string expected;
    for (std::size_t place = 0; place < 10; ++place) {
        // The 48 bytes of an entry come back unchanged and in their old order, while the 80 behind
        // them are those of the tenth record in every place.
        expected += file.substr(place * 128, 48) + file.substr(9 * 128 + 48);
    }
    EXPECT_EQ(Show(file, std::nullopt), expected);
    // Without a new result the table stands 20 rows higher, so its first place is in row 26 and
    // not 46. The frame must hold although the entries contain control characters.
    for (int row = 26; row <= 35; ++row) {
        EXPECT_TRUE(ShowsText(*seen, {row, 23}, "║ ") && ShowsText(*seen, {row, 45}, "   ║ "));
        EXPECT_EQ(TextFrom(*seen, {row, 71}), ToCodePage(" ║"));
    }
    // A file that breaks off early is filled up to ten records.
    EXPECT_EQ(Show(" 7", std::nullopt), " 7" + Zeros(1278));
}

TEST_F(ScoreTableTest, AWaitingKeyEndsItAtOnce) {
    machine.keys.Put(UP_KEY);
    EXPECT_NO_THROW(ShowScoreTable(platform, std::nullopt));
    // The key has been taken out of the queue, so it cannot act on whatever is shown next.
    EXPECT_EQ(machine.keys.Take(), std::nullopt);
}

}  // namespace
}  // namespace trumlix
