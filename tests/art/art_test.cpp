/*
 * Checks the art from its source text to the finished pictures and glyphs. The compiler tests feed
 * short sources through Blocks and compare the bytes or the place of a reported fault. The picture
 * tests look at the delivered files, and the font tests turn glyphs into strings of marks so that
 * they can be compared and put in sets.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "art/compiler/font_compiler.h"
#include "art/compiler/picture_compiler.h"
#include "game/platform/code_page.h"
#include "game/platform/font.h"
#include "tests/support/machine_test.h"

namespace trumlix {
namespace {

// The name given here is the one that the expected fault places begin with.
std::vector<art::Block> Blocks(const std::string& source) {
    std::istringstream text(source);
    return art::ReadBlocks(text, "f.txt");
}

/// The "file:line" with which the action's complaint begins.
std::string PlaceOfFault(const std::function<void()>& compile) {
    try {
        compile();
        // A source that compiles yields this text, so the comparison fails with a readable
        // message. Exceptions of other types pass through to the test.
        return "no fault";
    } catch (const art::SourceError& error) {
        const std::string message = error.what();
        return message.substr(0, message.find(": "));
    }
}

TEST(ArtCompiler, PaintsLayersWithTheirInksIntoBitPlanes) {
    const auto files = art::CompilePictures(
        Blocks("# comment\npicture P ground dot:red@1,1\nshape ground\n  1.\n  22\n\n"
               "shape dot\n  x\ninks red x=C\n"));
    using namespace std::string_literals;
    // The suffix makes a string of the literal's full length; without it the text would end at the
    // first zero byte.
    EXPECT_EQ(files.at("P"), "\xFD\0\0\0\0\x0C\0\2\0\2\0\x80\0\0\0\0\x80\x40\x40"s);
}

TEST(ArtCompiler, NamesTheFileAndLineOfAFault) {
    // Each source stands with the line expected in the complaint. Blank lines count, a shape
    // defined twice is reported where it appears again, and a fault found while a picture is put
    // together is reported at the picture's line.
    const std::vector<std::pair<std::string, int>> cases = {
        {"  00\n", 1},
        {"\nsprite a\n", 2},
        {"shape a\n  00\n  0\n", 3},
        {"shape a\n  0\nshape a\n  0\n", 3},
        {"inks i x=G\n", 1},
        {"shape a\n  x\npicture P a\n", 3},
        {"shape a\n  0\npicture P b\n", 3},
        {"shape a\n  0\npicture P a a@1,0\n", 3},
        {"shape a\n  0\npicture P a a@0,y\n", 3},
        {"shape a\n  " + std::string(1040, '0') + "\npicture P a\n", 3}};
    for (const auto& c : cases) {
        // Blocks runs inside the action, so faults found while reading are caught as well as those
        // found while compiling.
        EXPECT_EQ(PlaceOfFault([&] { art::CompilePictures(Blocks(c.first)); }),
                  "f.txt:" + std::to_string(c.second))
            << c.first;
    }
    EXPECT_EQ(PlaceOfFault([] { art::CompileFonts(Blocks("\ncodes 00\n  ........\n"), {}); }),
              "f.txt:2");
}

TEST(Pictures, AreSixtyDifferentFilesThatFitTheirPlaces) {
    std::set<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(PICTURE_DIR)) {
        // A second file with the same contents is not inserted, and the message names it.
        EXPECT_TRUE(contents.insert(ReadFile(file)).second) << file;
    }
    EXPECT_EQ(contents.size(), 60U);

    for (int picture = 1; picture <= LAST_PICTURE; ++picture) {
        const PlanarImage& image = DeliveredPictures()[picture];
        const Point size{image.Width(), image.Height()};
        if (picture >= LetterPicture('A')) {
            // The rectangle serves as a range of sizes: 1 to 22 wide and 1 to 29 high. These
            // limits equal the pitch of DrawBigText and the line height of InfoScreen, so
            // neighbouring letters do not overlap there.
            EXPECT_TRUE((Rect{1, 1, 22, 29}.Contains(size))) << picture;
        } else if (picture != 29) {
            EXPECT_EQ(size, (Point{32, 32})) << picture;
        }
    }
}

TEST(Pictures, TheTwoDotsOverTheTitleDoNotTouch) {
    const PlanarImage& dot = DeliveredPictures()[FULL_STOP_PICTURE];
    std::set<int> columns;
    for (int y = 0; y < dot.Height(); ++y) {
        for (int x = 0; x < dot.Width(); ++x) {
            if (dot.ColourAt({x, y}) != BLACK) {
                columns.insert(x);
            }
        }
    }
    // The set must hold something before its first and last elements are read.
    ASSERT_FALSE(columns.empty());
    // The second dot is taken to stand 13 pixels to the right of the first. With ink in columns 3
    // to 14, 15 < 16 holds and one column stays free; ink up to column 15 would fail.
    EXPECT_LT(*columns.rbegin() + 1, *columns.begin() + 13);
}

// The parameter is the glyph height, 8 or 16.
class FontTest : public testing::TestWithParam<int> {
public:
    /// The glyph's pixels inside the box, as "#" and ".".
    static std::string Pixels(char character, Rect box = WHOLE_SCREEN) {
        std::string pixels;
        ForEachGlyphPixel(character, GetParam(), [&](Point offset, bool ink) {
            if (box.Contains(offset)) {
                pixels += ink ? '#' : '.';
            }
        });
        return pixels;
    }
};

TEST_P(FontTest, EveryCodeButTheThreeEmptyOnesHasAGlyphOfItsOwn) {
    std::set<std::string> glyphs;
    for (int code = 0; code < 256; ++code) {
        const std::string pixels = Pixels(static_cast<char>(code));
        const bool empty = pixels.find('#') == std::string::npos;
        EXPECT_EQ(empty, code == 0 || code == 32 || code == 255) << code;
        // The empty glyphs are left out of the set, where they would count as duplicates of one
        // another.
        EXPECT_TRUE(empty || glyphs.insert(pixels).second) << code;
    }
}

TEST_P(FontTest, TheScoreFrameJoinsWithoutGaps) {
    const int last = GetParam() - 1;
    // Compares the given edge of each character with the edge of the line character that it
    // touches. For ╔ that is its right column against the left column of ═.
    const auto expectJoin = [](std::string_view characters, Rect edge, const char* line, Rect its) {
        const std::string expected = Pixels(ToCodePage(line).front(), its);
        // Without this check, two blank edges would pass as a join.
        EXPECT_NE(expected.find('#'), std::string::npos);
        for (const char character : ToCodePage(characters)) {
            EXPECT_EQ(Pixels(character, edge), expected) << characters;
        }
    };
    // Both ends of a Rect are included, so each of these is a strip one pixel thick.
    const Rect left{0, 0, 0, last};
    const Rect right{7, 0, 7, last};
    const Rect top{0, 0, 7, 0};
    const Rect bottom{0, last, 7, last};
    expectJoin("═╔╦╠╬╚╩", right, "═", left);
    expectJoin("═╗╦╣╬╝╩", left, "═", right);
    expectJoin("║╔╦╗╠╬╣", bottom, "║", top);
    expectJoin("║╚╩╝╠╬╣", top, "║", bottom);
}

INSTANTIATE_TEST_SUITE_P(BothHeights, FontTest, testing::Values(8, 16));

}  // namespace
}  // namespace trumlix
