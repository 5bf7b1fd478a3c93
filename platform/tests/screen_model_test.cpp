/*
 * Drives the screen model, the key buffer and the glyph tables directly and reads the results back
 * as cells, stored pixel numbers, palette entries and rendered colours. The checks keep two levels
 * apart: pixel() and cell() give what the model stores, while render() gives that same content
 * after the palette. Text rows and columns count from 1 and pixels from 0, so the cell at row r,
 * column c starts at x = (c - 1) * 8, y = (r - 1) * cellHeight(). Many cases depend on state left
 * by the call before, such as the cursor, the current point, the foreground and the turtle colour,
 * so the order of calls inside a test matters.
 */
#include "glyphs.h"
#include "screen_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

using platform::ScreenMode;
using platform::detail::Cell;
using platform::detail::egaColor;
using platform::detail::glyphs8x14;
using platform::detail::glyphs8x16;
using platform::detail::KeyBuffer;
using platform::detail::ScreenModel;

namespace {

// The characters of `row` from `column` on, `count` of them.
std::string textAt(const ScreenModel& s, int row, int column, int count) {
    // Reads the character grid, which the model keeps in the graphics modes too, so the same
    // helper serves text and graphics cases. The bytes are code page characters, not UTF-8.
    std::string out;
    for (int c = column; c < column + count; ++c) out += static_cast<char>(s.cell(row, c).ch);
    return out;
}

int countColor(const ScreenModel& s, int color) {
    // Counts stored colour numbers, not rendered colours. A count proves something about one shape
    // only if nothing else on that screen was drawn in the same number, which is why the tests
    // pick a new colour for each shape they measure.
    int n = 0;
    for (int y = 0; y < s.pixelHeight(); ++y)
        for (int x = 0; x < s.pixelWidth(); ++x) n += s.pixel(x, y) == color;
    return n;
}

// A new model starts in text mode, so selecting a graphics mode here is a real change and leaves a
// cleared screen with foreground 15 on background 0.
ScreenModel graphicsScreen(ScreenMode mode = ScreenMode::Graphics480) {
    ScreenModel s;
    s.selectScreen(mode, 0);
    return s;
}

} // namespace

// ------------------------------------------------------------------ modes ---

TEST(ScreenModes, EachModeStartsClearWithItsGridColoursAndStandardPalette) {
    struct Case {
        ScreenMode mode;
        int rows, pixelHeight, cellHeight, fg;
    };
    for (const Case& c : {Case{ScreenMode::Text, 25, 400, 16, 7},
                          Case{ScreenMode::Graphics350, 25, 350, 14, 15},
                          Case{ScreenMode::Graphics480, 30, 480, 16, 15}}) {
        ScreenModel s;
        s.selectScreen(ScreenMode::Graphics350, 0); // from elsewhere, so each is a change
        // Leaves a changed palette entry, other colours and some text behind, so that the checks
        // below fail if the mode change forgets to reset one of them.
        s.setPalette(2, 9);
        s.setColors(3, 1);
        s.printItem("OLD");
        // The preparation already ended in 640x350, and selecting the mode in force does nothing.
        // The detour through text mode makes the selection below a change for this case as well.
        if (c.mode == ScreenMode::Graphics350) s.selectScreen(ScreenMode::Text, 0);
        EXPECT_TRUE(s.selectScreen(c.mode, 0));
        EXPECT_EQ(s.rows(), c.rows);
        EXPECT_EQ(s.pixelHeight(), c.pixelHeight);
        EXPECT_EQ(s.cellHeight(), c.cellHeight);
        EXPECT_EQ(s.foreground(), c.fg);
        EXPECT_EQ(s.background(), 0);
        EXPECT_EQ(s.cursorRow(), 1);
        EXPECT_EQ(s.cursorColumn(), 1);
        EXPECT_EQ(textAt(s, 1, 1, 3), "   ");
        for (int a = 0; a < 16; ++a)
            EXPECT_EQ(s.paletteRgb(a), egaColor(platform::detail::standardPalette[a])) << a;
    }
}

TEST(ScreenModes, SelectingTheModeInForceChangesNothing) {
    for (ScreenMode mode : {ScreenMode::Graphics350, ScreenMode::Graphics480}) {
        ScreenModel s = graphicsScreen(mode);
        s.setColors(4, 2);
        s.setCursor(5, 6);
        s.printItem("KEEP");
        s.drawPoint(3, 3, 9);
        // Taken after the last drawing, so any later difference can come only from the repeated
        // selection.
        const auto v = s.version();
        EXPECT_FALSE(s.selectScreen(mode, 0));
        EXPECT_EQ(s.version(), v);
        EXPECT_EQ(textAt(s, 5, 6, 4), "KEEP");
        EXPECT_EQ(s.pixel(3, 3), 9);
        EXPECT_EQ(s.foreground(), 4);
        // KEEP was printed from column 6 and is four characters long, so the cursor rests on
        // column 10. A reset would have put it back on column 1.
        EXPECT_EQ(s.cursorColumn(), 10);
    }
    // In text mode the page belongs to the selection: page 3 chosen twice changes nothing, and the
    // cursor stays behind LABEL at 1 + 5 = 6.
    ScreenModel t;
    t.selectScreen(ScreenMode::Text, 3);
    t.setColors(14, 1);
    t.printItem("LABEL");
    EXPECT_FALSE(t.selectScreen(ScreenMode::Text, 3));
    EXPECT_EQ(textAt(t, 1, 1, 5), "LABEL");
    EXPECT_EQ(t.foreground(), 14);
    EXPECT_EQ(t.cursorColumn(), 6);
}

TEST(ScreenModes, TextPagesKeepTheirCellsAndCursors) {
    ScreenModel s;
    s.printItem("PAGE0");
    // The mode is the same but the page differs, which counts as a change and returns true. Page 3
    // starts blank, while page 0 keeps its text for the return below.
    EXPECT_TRUE(s.selectScreen(ScreenMode::Text, 3));
    EXPECT_EQ(s.page(), 3);
    EXPECT_EQ(textAt(s, 1, 1, 5), "     ");
    s.setCursor(4, 4);
    s.printItem("PAGE3");
    EXPECT_TRUE(s.selectScreen(ScreenMode::Text, 0));
    EXPECT_EQ(textAt(s, 1, 1, 5), "PAGE0");
    // The cursor belongs to the page: page 0 comes back with column 6, behind PAGE0, although the
    // cursor was moved to row 4 on page 3 in between.
    EXPECT_EQ(s.cursorColumn(), 6);
    s.selectScreen(ScreenMode::Text, 3);
    EXPECT_EQ(textAt(s, 4, 4, 5), "PAGE3");
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 9);
    // Page 4 is refused with the same false that a selection without effect gives, so the result
    // alone does not tell the two apart.
    EXPECT_FALSE(s.selectScreen(ScreenMode::Text, 4));
}

// --------------------------------------------------------------- printing ---

namespace {

// One step of a printing script. The three kinds are separate types so that the variant can tell
// them apart, even though End carries no data.
struct At {
    int row, column;
};
struct Print {
    std::string text;
};
struct End {};
using Step = std::variant<At, Print, End>;

// Text that must stand at a position after the script. It is compared over its own length, so
// blanks inside the string demand blank cells and are not padding.
struct Expect {
    int row, column;
    std::string text;
};

struct PrintCase {
    const char* name;
    ScreenMode mode;
    std::vector<Step> steps;
    int cursorRow, cursorColumn;
    // True when a character has just filled column 80. The cursor then still reports column 80,
    // and the move to the next row waits for the next character or line end.
    bool pending;
    std::vector<Expect> cells;
};

// Plays the steps in order on one screen. A variant holds one kind at a time, so just one of the
// three tests matches for a step.
void run(ScreenModel& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (auto* a = std::get_if<At>(&step)) s.setCursor(a->row, a->column);
        if (auto* p = std::get_if<Print>(&step)) s.printItem(p->text);
        if (std::holds_alternative<End>(step)) s.endLine();
    }
}

// Marks rows 1, 2 and the last rows so that scrolling shows.
std::vector<Step> marked(int last, std::vector<Step> more) {
    // `last` is the last row of the scroll area and last + 1 the bottom row outside it. With last
    // = 24, one scroll moves ROW2 from row 2 to 1, PREV from 23 to 22 and LAST from 24 to 23,
    // while BOTTOM stays on row 25. ROW1 disappears.
    std::vector<Step> steps{At{1, 1},        Print{"ROW1"}, At{2, 1},        Print{"ROW2"},
                            At{last - 1, 1}, Print{"PREV"}, At{last, 1},     Print{"LAST"},
                            At{last + 1, 1}, Print{"BOTTOM"}};
    // The extra steps come after the marks, so they act on a marked screen and begin by moving the
    // cursor to where the case needs it.
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

} // namespace

TEST(Printing, WrapScrollAndPendingColumn80) {
    const std::string ten = "0123456789";
    // Longer than a whole row, so it fits on no row: from column 1 it fills 80 cells and carries 5
    // characters over, which leaves the cursor on column 6.
    const std::string eighty5(85, 'x');
    // An item moves to the next row as a whole when it is longer than the space left. From column
    // 75 there are 6 cells, so 8 letters start on row 6 and end with the cursor on column 9. From
    // column 73 there are 8 cells, so 7 letters stay. In the case with six line ends, the first
    // four go from row 20 to 24 and the other two scroll, which lifts the A from row 20 to 18.
    const std::vector<PrintCase> cases = {
        {"text ending at column 80 leaves the cursor there", ScreenMode::Text,
         {At{5, 71}, Print{ten}}, 5, 80, true, {{5, 71, ten}}},
        {"more after column 80 goes on at column 1 below", ScreenMode::Text,
         {At{5, 71}, Print{ten}, Print{"X"}}, 6, 2, false, {{5, 71, ten}, {6, 1, "X"}}},
        {"a line end after column 80 advances one row only", ScreenMode::Text,
         {At{5, 71}, Print{ten}, End{}}, 6, 1, false, {{6, 1, " "}}},
        {"an item that does not fit starts on the next row", ScreenMode::Text,
         {At{5, 75}, Print{"ABCDEFGH"}}, 6, 9, false, {{5, 75, "      "}, {6, 1, "ABCDEFGH"}}},
        {"an item that just fits stays on the row", ScreenMode::Text,
         {At{5, 73}, Print{"ABCDEFG"}, End{}}, 6, 1, false, {{5, 73, "ABCDEFG"}}},
        {"from column 1 a long item wraps character by character", ScreenMode::Text,
         {At{5, 1}, Print{eighty5}}, 6, 6, false,
         {{5, 1, std::string(80, 'x')}, {6, 1, "xxxxx "}}},
        {"line end on row 24 scrolls rows 1 to 24", ScreenMode::Text,
         marked(24, {At{24, 3}, End{}}), 24, 1, false,
         {{1, 1, "ROW2"}, {22, 1, "PREV"}, {23, 1, "LAST"}, {24, 1, "    "}, {25, 1, "BOTTOM"}}},
        {"an item wrapped from row 24 scrolls too", ScreenMode::Text,
         marked(24, {At{24, 75}, Print{"ABCDEFGH"}}), 24, 9, false,
         {{1, 1, "ROW2"}, {23, 1, "LAST"}, {24, 1, "ABCDEFGH"}, {25, 1, "BOTTOM"}}},
        {"80x30 grid: line end on row 29 scrolls rows 1 to 29", ScreenMode::Graphics480,
         marked(29, {At{29, 1}, End{}}), 29, 1, false,
         {{1, 1, "ROW2"}, {28, 1, "LAST"}, {29, 1, "    "}, {30, 1, "BOTTOM"}}},
        {"80x25 graphics: line end on row 24 scrolls", ScreenMode::Graphics350,
         marked(24, {At{24, 1}, End{}}), 24, 1, false,
         {{1, 1, "ROW2"}, {23, 1, "LAST"}, {25, 1, "BOTTOM"}}},
        {"line ends below row 24 stop on it", ScreenMode::Text,
         {At{20, 1}, Print{"A"}, End{}, End{}, End{}, End{}, End{}, End{}}, 24, 1, false,
         {{18, 1, "A"}}},
        // The bottom row never scrolls: a line end there scrolls the scroll
        // area and the cursor goes to its last row.
        {"line end on the bottom row keeps it and lands on row 24", ScreenMode::Text,
         marked(24, {At{25, 10}, End{}}), 24, 1, false,
         {{1, 1, "ROW2"}, {23, 1, "LAST"}, {24, 1, "    "}, {25, 1, "BOTTOM"}}},
        {"80 characters on the bottom row stay pending there", ScreenMode::Text,
         marked(24, {At{25, 1}, Print{std::string(80, '=')}}), 25, 80, true,
         {{1, 1, "ROW1"}, {24, 1, "LAST"}, {25, 1, std::string(80, '=')}}},
        {"a box row ending at column 80 then its line end", ScreenMode::Text,
         {At{8, 40}, Print{std::string(41, '-')}, End{}, Print{"next"}}, 9, 5, false,
         {{8, 40, std::string(41, '-')}, {9, 1, "next"}}},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenModel s;
        if (c.mode != ScreenMode::Text) s.selectScreen(c.mode, 0);
        run(s, c.steps);
        EXPECT_EQ(s.cursorRow(), c.cursorRow);
        EXPECT_EQ(s.cursorColumn(), c.cursorColumn);
        EXPECT_EQ(s.cursorPending(), c.pending);
        for (const Expect& e : c.cells)
            EXPECT_EQ(textAt(s, e.row, e.column, static_cast<int>(e.text.size())), e.text)
                << "row " << e.row;
    }
}

// The attribute byte holds the background in the high half and the foreground in the low half: 15
// on 3 is 0x3F, 14 on 5 is 0x5E.
TEST(Printing, ClearAndScrollFillWithTheBackground) {
    ScreenModel s;
    s.setColors(15, 3);
    s.printItem("X");
    s.clear();
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cell(1, 1).ch, ' ');
    EXPECT_EQ(s.cell(25, 80).attr, 0x3F);
    s.setColors(14, 5);
    s.setCursor(24, 1);
    // A line end on row 24 scrolls. The new blank row takes the colours in force now, 0x5E, while
    // the old row 24 moves to row 23 with its 0x3F unchanged.
    s.endLine();
    EXPECT_EQ(s.cell(24, 1).attr, 0x5E);
    EXPECT_EQ(s.cell(23, 1).attr, 0x3F);
    s.printItem("A");
    EXPECT_EQ(s.cell(24, 1).attr, 0x5E);
}

// Typed characters go through putChar and eraseBack one at a time, so they wrap singly where
// printItem would move a whole item.
TEST(Printing, EchoWrapsAndBackspaceReturnsAcrossTheRowEnd) {
    ScreenModel s;
    s.setCursor(3, 79);
    s.putChar('a');
    // Fills column 80 and leaves the wrap pending. The c that follows is what moves the cursor
    // down, to row 4, column 1.
    s.putChar('b');
    EXPECT_TRUE(s.cursorPending());
    s.putChar('c');
    EXPECT_EQ(textAt(s, 4, 1, 1), "c");
    s.eraseBack();
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 1);
    // The c is already gone and the cursor stands on column 1, so this step goes back over the row
    // end to column 80 of row 3 and blanks the b there.
    s.eraseBack();
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.cursorColumn(), 80);
    EXPECT_EQ(textAt(s, 3, 79, 2), "a ");
    s.eraseBack();
    EXPECT_EQ(s.cursorColumn(), 79);
    EXPECT_EQ(textAt(s, 3, 79, 2), "  ");
    s.setCursor(1, 1);
    s.eraseBack(); // nothing before the first cell
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Printing, GraphicsCharactersPaintWholeCellsInTheBackground) {
    struct Case {
        ScreenMode mode;
        // The number stored in the pixels of a blank cell. In 640x350 it stays 0 and palette entry
        // 0 carries the colour, while 640x480 stores the background number itself. Rendered, both
        // show colour 1.
        int backgroundPixel; // 640x350 shows its background through entry 0
    };
    for (const Case& c : {Case{ScreenMode::Graphics350, 0}, Case{ScreenMode::Graphics480, 1}}) {
        ScreenModel s = graphicsScreen(c.mode);
        const int h = s.cellHeight();
        s.fillBox(0, 0, 639, 3 * h, 4); // a drawing under rows 1 to 3
        s.setCursor(2, 3);
        // The old letters cover the two cells that are printed over next. Ink left from the second
        // W would show that blanks are painted transparently.
        s.printItem("WW"); // text in 15 on 0 to print over
        s.setColors(14, 1);
        s.setCursor(2, 3);
        s.printItem("A ");
        const auto rgb = s.render();
        for (int y = 0; y < h; ++y) {
            // One byte per pixel row of the glyph, with the top bit as the leftmost pixel, hence
            // the mask 0x80 >> x.
            const std::uint8_t bits = h == 14 ? glyphs8x14['A'][y] : glyphs8x16['A'][y];
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(s.pixel(16 + x, h + y), (bits & (0x80 >> x)) ? 14 : c.backgroundPixel);
                // The blank erased the W and shows the background colour.
                EXPECT_EQ(s.pixel(24 + x, h + y), c.backgroundPixel);
                EXPECT_EQ(rgb[static_cast<std::size_t>(h + y) * 640 + 24 + x], egaColor(1));
            }
        }
        // Columns 3 and 4 cover x from 16 to 31. The pixels at 15 and 32 lie just outside and must
        // keep the drawing's colour 4, so printing paints no more than its own cells.
        EXPECT_EQ(s.pixel(15, h), 4);
        EXPECT_EQ(s.pixel(32, h), 4);
        // A dumped row of plain characters is 80 bytes and a line feed, so offset 81 is row 2,
        // column 1. The four characters are two untouched blanks, the A and the blank printed
        // after it.
        EXPECT_EQ(s.textDump().substr(81, 4), "  A ");
    }
}

TEST(Printing, GraphicsClearAndScrollFillWithTheBackground) {
    struct Case {
        ScreenMode mode;
        int cleared, scrolledIn; // pixel values after 15 on 3, then 14 on 5
        int outOfRange;          // a background the mode ignores
    };
    for (const Case& c : {Case{ScreenMode::Graphics350, 0, 0, 64},
                          Case{ScreenMode::Graphics480, 3, 5, 16}}) {
        ScreenModel s = graphicsScreen(c.mode);
        // The last row that scrolls is 24 on the 25-row screen and 29 on the 30-row one.
        const int h = s.cellHeight(), last = s.rows() - 1;
        s.drawPoint(5, 5, 9);
        s.setColors(15, 3);
        s.setCursor(4, 4);
        s.clear();
        EXPECT_EQ(countColor(s, c.cleared), 640 * s.pixelHeight());
        EXPECT_EQ(s.cursorRow(), 1);
        EXPECT_EQ(s.cursorColumn(), 1);
        s.setColors(14, 5);
        s.setCursor(last, 1);
        s.endLine();
        for (int x : {0, 639}) {
            // Row `last` covers pixel rows (last - 1) * h to last * h - 1, which is 322 to 335 at
            // 640x350. Both ends are checked, and so are the rows just above and below, to catch a
            // scroll that is one pixel off.
            EXPECT_EQ(s.pixel(x, (last - 1) * h), c.scrolledIn);
            EXPECT_EQ(s.pixel(x, last * h - 1), c.scrolledIn);
            EXPECT_EQ(s.pixel(x, (last - 1) * h - 1), c.cleared); // moved up from the last row
            EXPECT_EQ(s.pixel(x, last * h), c.cleared);           // the bottom row stays
        }
        // The stored numbers differ between the modes, 0 against 5, but both must look like colour
        // 5 on the screen.
        EXPECT_EQ(s.render()[static_cast<std::size_t>((last - 1) * h) * 640], egaColor(5));
        // A background out of range is dropped by itself: the foreground of the same call still
        // changes to 2 and the background stays 5.
        s.setColors(2, c.outOfRange);
        EXPECT_EQ(s.foreground(), 2);
        EXPECT_EQ(s.background(), 5);
    }
}

TEST(Printing, GraphicsScrollMovesThePixelsOfTheScrollArea) {
    ScreenModel s = graphicsScreen(ScreenMode::Graphics480);
    // Cells are 16 pixels high here, so one scroll moves a point up by 16: y 19 becomes 3 and y
    // 451 becomes 435, while the point at 467 in the bottom row stays.
    s.drawPoint(5, 16 + 3, 9);        // in row 2
    s.drawPoint(5, 29 * 16 + 3, 10);  // in row 30, which never scrolls
    s.drawPoint(5, 28 * 16 + 3, 11);  // in row 29
    s.setCursor(29, 1);
    s.endLine();
    EXPECT_EQ(s.pixel(5, 3), 9);
    EXPECT_EQ(s.pixel(5, 27 * 16 + 3), 11);
    EXPECT_EQ(s.pixel(5, 28 * 16 + 3), 0);
    EXPECT_EQ(s.pixel(5, 29 * 16 + 3), 10);
}

TEST(Printing, TextDumpIsUtf8RowsWithTrailingBlanks) {
    ScreenModel s;
    // The printed bytes are code page numbers, and the dump turns them into UTF-8. Five characters
    // and 75 blanks make up the 80 columns, although the row has more than 80 bytes.
    s.printItem("\xC9\xCD\xBB \xA5"); // ╔═╗ Ñ
    const std::string dump = s.textDump();
    const std::string first = dump.substr(0, dump.find('\n'));
    EXPECT_EQ(first, "╔═╗ Ñ" + std::string(75, ' '));
    int lines = 0;
    for (char c : dump) lines += c == '\n';
    // One line feed per row, the last row included.
    EXPECT_EQ(lines, 25);
}

// ------------------------------------------------------ colours, palette ---

TEST(Palette, EgaColoursAndDefaultMapping) {
    // The number has six bits, two for each of red, green and blue. The low three add 0xAA (1
    // blue, 2 green, 4 red) and the high three add 0x55 (8 blue, 16 green, 32 red). So 20 = 16 + 4
    // gives red AA and green 55, and 36 = 32 + 4 gives the full red FF.
    EXPECT_EQ(egaColor(0), 0x000000u);
    EXPECT_EQ(egaColor(1), 0x0000AAu);
    EXPECT_EQ(egaColor(20), 0xAA5500u);
    EXPECT_EQ(egaColor(7), 0xAAAAAAu);
    EXPECT_EQ(egaColor(56), 0x555555u);
    EXPECT_EQ(egaColor(11), 0x00AAFFu);
    EXPECT_EQ(egaColor(36), 0xFF0000u);
    EXPECT_EQ(egaColor(60), 0xFF5555u);
    EXPECT_EQ(egaColor(63), 0xFFFFFFu);
}

TEST(Palette, RangesPerMode) {
    struct Case {
        ScreenMode mode;
        int attribute;
        // In 640x480 the value is blue * 65536 + green * 256 + red with 0 to 63 for each part. 63
        // * 65536 + 21 * 256 + 42 therefore gives red AA, green 55 and blue FF, and a part of 64
        // is refused wherever it stands. The other two modes take a colour number as egaColor
        // does.
        long value;
        bool accepted;
        std::uint32_t rgb;
    };
    const std::vector<Case> cases = {
        {ScreenMode::Text, 0, 32, true, 0x550000},
        {ScreenMode::Text, 15, 63, true, 0xFFFFFF},
        {ScreenMode::Text, 3, 64, false, 0},
        {ScreenMode::Text, 3, -1, false, 0},
        {ScreenMode::Text, 16, 1, false, 0},
        {ScreenMode::Graphics350, 5, 17, true, 0x0055AA},
        {ScreenMode::Graphics350, 5, 65536, false, 0},
        {ScreenMode::Graphics480, 8, 0, true, 0x000000},
        {ScreenMode::Graphics480, 3, 63, true, 0xFF0000},
        {ScreenMode::Graphics480, 3, 63L * 65536 + 21 * 256 + 42, true, 0xAA55FF},
        {ScreenMode::Graphics480, 3, 64, false, 0},
        {ScreenMode::Graphics480, 3, 64L * 256, false, 0},
        {ScreenMode::Graphics480, 3, 64L * 65536, false, 0},
        {ScreenMode::Graphics480, 3, -1, false, 0},
    };
    for (const Case& c : cases) {
        ScreenModel s;
        if (c.mode != ScreenMode::Text) s.selectScreen(c.mode, 0);
        // A refused value must leave the entry as it was, so the old colour is what those cases
        // expect.
        const std::uint32_t before = s.paletteRgb(c.attribute);
        EXPECT_EQ(s.setPalette(c.attribute, c.value), c.accepted)
            << c.attribute << " " << c.value;
        EXPECT_EQ(s.paletteRgb(c.attribute), c.accepted ? c.rgb : before)
            << c.attribute << " " << c.value;
    }
}

TEST(Palette, Graphics350BackgroundRecoloursEntryZeroAtOnce) {
    ScreenModel s = graphicsScreen(ScreenMode::Graphics350);
    s.drawPoint(10, 10, 7);
    // In 640x350 the background is palette entry 0 itself. Setting it recolours what is already on
    // the screen without touching a pixel, so the number at (11, 10) remains 0 both here and after
    // the clear.
    s.setColors(7, 1);
    EXPECT_EQ(s.paletteRgb(0), egaColor(1));
    EXPECT_EQ(s.pixel(11, 10), 0);
    s.clear();
    EXPECT_EQ(s.pixel(10, 10), 0);
    const auto rgb = s.render();
    EXPECT_EQ(rgb[0], 0x0000AAu);
    EXPECT_EQ(rgb.size(), 640u * 350u);
}

TEST(Render, TextCellThroughThePalette) {
    ScreenModel s;
    s.setPalette(3, 11);
    s.setPalette(15, 36);
    s.setColors(15, 3);
    // Row 2, column 2 starts at x 8, y 16, which is where the loop below begins. A cell away from
    // the corner also shows a mixed-up row and column offset.
    s.setCursor(2, 2);
    s.printItem("A");
    const auto rgb = s.render();
    ASSERT_EQ(rgb.size(), 640u * 400u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            // Ink takes the cell's foreground 15 and the rest its background 3, and both pass
            // through the changed palette entries, 36 and 11.
            const bool ink = glyphs8x16['A'][y] & (0x80 >> x);
            EXPECT_EQ(rgb[static_cast<std::size_t>(16 + y) * 640 + 8 + x],
                      ink ? egaColor(36) : egaColor(11));
        }
    EXPECT_EQ(rgb[0], 0x000000u); // untouched cell: 7 on 0
    // Attribute 0 with a palette entry recolours every cell on background 0.
    s.setPalette(0, 32);
    EXPECT_EQ(s.render()[0], egaColor(32));
}

TEST(Render, GraphicsPixelsThroughThePalette) {
    ScreenModel s = graphicsScreen(ScreenMode::Graphics480);
    // Entry 8 becomes black but keeps its own number, so pixels of colour 8 look like the
    // background and still differ from it in the model.
    s.setPalette(8, 0);
    s.drawPoint(1, 1, 8);
    s.drawPoint(2, 1, 14);
    const auto rgb = s.render();
    // The picture is stored row by row, 640 to a row: index 641 is the point (1, 1) and 642 is (2,
    // 1).
    EXPECT_EQ(rgb[641], 0x000000u);
    EXPECT_EQ(rgb[642], 0xFFFF55u);
    EXPECT_EQ(rgb.size(), 640u * 480u);
}

// ------------------------------------------------------ points, lines ---

TEST(Lines, EndpointsInclusiveAndCurrentPoint) {
    ScreenModel s = graphicsScreen();
    s.drawLine(10, 10, 20, 15, 3, 0xFFFF);
    EXPECT_EQ(s.pixel(10, 10), 3);
    EXPECT_EQ(s.pixel(20, 15), 3);
    // The line is 10 wide and 5 high, so it sets one pixel per column: 11 with both ends.
    EXPECT_EQ(countColor(s, 3), 11);
    EXPECT_EQ(s.currentX(), 20);
    EXPECT_EQ(s.currentY(), 15);
    EXPECT_EQ(s.turtleColor(), 3);
    // A colour of -1 stands for the foreground, which is 15 after the mode change, and not for the
    // 3 of the line before.
    s.drawLineTo(20, 30, -1, 0xFFFF); // from the current point in the foreground
    for (int y = 15; y <= 30; ++y) EXPECT_EQ(s.pixel(20, y), 15) << y;
    // Drawing a point moves the current point as well, so the next line starts at (100, 100).
    s.drawPoint(100, 100, 9);
    s.drawLineTo(103, 97, 9, 0xFFFF);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(s.pixel(100 + i, 100 - i), 9);
}

TEST(Lines, DashPatternsFromTheTopBitAndContinuing) {
    struct Case {
        std::uint16_t pattern;
        std::string first32; // pixels 0..31 of the line, '#' set
    };
    for (const Case& c : {Case{0x5555, ".#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#"},
                          Case{0xF0F0, "####....####....####....####...."},
                          Case{0x8001, "#..............##..............#"},
                          Case{0xFFFF, "################################"}}) {
        ScreenModel s = graphicsScreen();
        // From x 5 to 36 are 32 pixels, two rounds of the 16-bit pattern. The second round shows
        // that the pattern repeats without a gap or a restart: 0x8001 sets the last pixel of one
        // round and the first of the next.
        s.drawLine(5, 7, 36, 7, 2, c.pattern);
        std::string got;
        for (int x = 5; x <= 36; ++x) got += s.pixel(x, 7) == 2 ? '#' : '.';
        EXPECT_EQ(got, c.first32) << std::hex << c.pattern;
        // Drawn the other way the pattern starts at the other end.
        ScreenModel r = graphicsScreen();
        r.drawLine(36, 9, 5, 9, 2, c.pattern);
        std::string back;
        for (int x = 36; x >= 5; --x) back += r.pixel(x, 9) == 2 ? '#' : '.';
        EXPECT_EQ(back, c.first32);
    }
}

TEST(Lines, RelativeSecondPointCountsFromTheFirst) {
    struct Case {
        const char* name;
        std::function<void(ScreenModel&)> relative, absolute;
        // The state the call must leave: the current point at the absolute end, 10 + 25 = 35 and
        // 20 - 7 = 13 for the first case, and the turtle colour, where -1 has become the
        // foreground 9.
        int endX, endY, turtle;
    };
    // Each screen starts with the current point at (100, 60) and foreground 9.
    const std::vector<Case> cases = {
        {"line", [](ScreenModel& s) { s.drawLineRelative(10, 20, 25, -7, 3, 0xF0F0); },
         [](ScreenModel& s) { s.drawLine(10, 20, 35, 13, 3, 0xF0F0); }, 35, 13, 3},
        {"line from the current point",
         [](ScreenModel& s) { s.drawLineToRelative(-30, 12, -1, 0x5555); },
         [](ScreenModel& s) { s.drawLineTo(70, 72, -1, 0x5555); }, 70, 72, 9},
        {"box", [](ScreenModel& s) { s.drawBoxRelative(200, 100, -40, 30, 6, 0x5555); },
         [](ScreenModel& s) { s.drawBox(200, 100, 160, 130, 6, 0x5555); }, 160, 130, 6},
        {"filled box", [](ScreenModel& s) { s.fillBoxRelative(300, 200, 5, -4, -1); },
         [](ScreenModel& s) { s.fillBox(300, 200, 305, 196, -1); }, 305, 196, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenModel rel = graphicsScreen(), abs = graphicsScreen();
        // Both screens get the same start. The point in colour 2 sets the turtle colour to
        // something other than the 9 that the -1 cases must leave.
        for (ScreenModel* s : {&rel, &abs}) {
            s->setColor(9);
            s->drawPoint(100, 60, 2);
        }
        c.relative(rel);
        c.absolute(abs);
        // Two blank screens would also be equal, so the relative call must have drawn something.
        EXPECT_GT(countColor(rel, c.turtle), 0);
        EXPECT_TRUE(rel.render() == abs.render());
        EXPECT_EQ(rel.currentX(), c.endX);
        EXPECT_EQ(rel.currentY(), c.endY);
        EXPECT_EQ(rel.turtleColor(), c.turtle);
    }

    // Offsets that would wrap round a 32-bit sum onto the screen stay off it.
    ScreenModel s = graphicsScreen();
    // 2147483647 twice is 4294967294, which wraps to -2 in 32 bits. The line would then run from
    // far right to just left of the screen and paint all of row 5.
    s.drawLineRelative(2147483647, 5, 2147483647, 0, 4, 0xFFFF);
    s.drawBoxRelative(2147483000, 5, 2147483000, 10, 4, 0xFFFF);
    s.fillBoxRelative(2147483000, 0, 2147483000, 479, 4);
    EXPECT_EQ(countColor(s, 4), 0);
    // Here the sum is 147483647, still right of the screen, while the start lies far to the left.
    // The line crosses row 240 from edge to edge, so 640 pixels are set.
    s.drawLineRelative(-2000000000, 240, 2147483647, 0, 5, 0xFFFF);
    EXPECT_EQ(countColor(s, 5), 640);
}

TEST(Boxes, OutlineFillAndDottedOutline) {
    ScreenModel s = graphicsScreen();
    s.drawBox(30, 20, 10, 40, 6, 0xFFFF); // corners in any order, inclusive
    EXPECT_EQ(s.pixel(10, 20), 6);
    EXPECT_EQ(s.pixel(30, 40), 6);
    EXPECT_EQ(s.pixel(10, 40), 6);
    EXPECT_EQ(s.pixel(30, 20), 6);
    EXPECT_EQ(s.pixel(20, 30), 0);
    // The box is 21 pixels wide and 21 high. The two sides count 19 each because the corners
    // already belong to the top and bottom rows, which makes 80.
    EXPECT_EQ(countColor(s, 6), 2 * 21 + 2 * 19);
    // The current point is the second corner as it was passed, (10, 40), not the corner with the
    // larger coordinates.
    EXPECT_EQ(s.currentX(), 10);
    EXPECT_EQ(s.currentY(), 40);
    s.fillBox(50, 50, 52, 54, 5);
    EXPECT_EQ(countColor(s, 5), 15);

    // Hex 5555 sets every other pixel all round the outline.
    ScreenModel d = graphicsScreen();
    d.drawBox(72, 293, 272, 368, 11, 0x5555);
    // The width from 72 to 272 is 201 pixels, and the height from 293 to 368 is 76, or 74 without
    // the corners. That makes 550 pixels, of which the pattern sets 275.
    const int perimeter = 2 * 201 + 2 * 74;
    EXPECT_EQ(countColor(d, 11), perimeter / 2);
    for (int x = 73; x < 272; ++x) EXPECT_NE(d.pixel(x, 293) == 11, d.pixel(x + 1, 293) == 11);
    for (int y = 294; y < 368; ++y) EXPECT_NE(d.pixel(272, y) == 11, d.pixel(272, y + 1) == 11);
}

TEST(Clipping, FarOutsideIsCutQuickly) {
    // The clock covers all the calls below. Walking lines of billions of steps pixel by pixel
    // would exceed the limit at the end, so the coordinates have to be cut to the screen first.
    const auto start = std::chrono::steady_clock::now();
    ScreenModel s = graphicsScreen();
    s.drawLine(-2000000000, -2000000000, 2000000000, 2000000000, 4, 0xFFFF);
    EXPECT_EQ(s.pixel(100, 100), 4);
    EXPECT_EQ(s.pixel(479, 479), 4);
    // The diagonal passes through (0, 0) and leaves at the bottom after (479, 479), hence 480
    // pixels.
    EXPECT_EQ(countColor(s, 4), 480);
    s.drawLine(-5, 3, 700, 3, 5, 0xFFFF);
    EXPECT_EQ(countColor(s, 5), 640);
    // All four sides lie outside the screen, so the box draws nothing although it encloses the
    // whole picture.
    s.drawBox(-2147483647, -2147483647, 2147483647, 2147483647, 6, 0xFFFF);
    EXPECT_EQ(countColor(s, 6), 0);
    s.fillBox(-2147483647, 470, 2147483647, 2147483647, 7);
    EXPECT_EQ(countColor(s, 7), 640 * 10);
    s.fillBox(-50, 10, -20, 20, 12); // wholly left, then wholly right of the screen
    s.fillBox(700, 10, 800, 20, 12);
    EXPECT_EQ(countColor(s, 12), 0);
    s.drawPoint(-1, 0, 8);
    s.drawPoint(640, 479, 8);
    EXPECT_EQ(countColor(s, 8), 0);
    s.floodFill(-10, 5000, 9, -1);
    EXPECT_EQ(countColor(s, 9), 0);
    // For these arcs nothing is compared afterwards. They have to return at all, and within the
    // time limit, with huge radii, a far centre and a radius that is not a number.
    s.drawArc(320, 240, 1e12, 10, 0, 6.2831853, 1);
    s.drawArc(1e15, -1e15, 5, 10, 0, 6.2831853, 0.5);
    s.drawArc(320, 240, NAN, 10, 0, 1, 1);
    s.drawPoint(630, 470, 11);
    // The path runs off the right edge and goes on down outside. The pixels up to x 639 must still
    // be painted, and the huge counts may not cost time.
    s.drawTurtle("r99999999d99999999");
    EXPECT_EQ(s.pixel(639, 470), 11);
    EXPECT_EQ(s.pixel(636, 470), 11);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// ------------------------------------------------------------- flood fill ---

TEST(FloodFill, BordersAndConnectivity) {
    struct Case {
        const char* name;
        // A border of -1 means that the fill colour itself is the border. The last case fills with
        // 4 where no 4 exists, so nothing stops it and it runs over the outline to the rest of the
        // screen.
        int fill, border, startX, startY;
        int expectFilled; // pixels of the fill colour inside the 10x10 box
        bool leaksOut;
    };
    // A box outline of colour 7 from (10,10) to (21,21): inside 10x10 pixels.
    const std::vector<Case> cases = {
        {"border colour given", 4, 7, 15, 15, 100, false},
        {"border -1 is the fill colour", 7, -1, 15, 15, 100, false},
        {"start pixel of the border colour fills nothing", 4, 7, 10, 15, 0, false},
        {"fill colour not the outline's colour leaks out", 4, -1, 15, 15, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenModel s = graphicsScreen(ScreenMode::Graphics350);
        s.drawBox(10, 10, 21, 21, 7, 0xFFFF);
        s.floodFill(c.startX, c.startY, c.fill, c.border);
        int inside = 0;
        for (int y = 11; y <= 20; ++y)
            for (int x = 11; x <= 20; ++x) inside += s.pixel(x, y) == c.fill;
        EXPECT_EQ(inside, c.expectFilled);
        // (300, 300) is far outside the box, so it has the fill colour only if the fill got out.
        EXPECT_EQ(s.pixel(300, 300) == c.fill, c.leaksOut);
        // The current point and the turtle colour follow the call even in the case whose start
        // lies on the border and fills nothing.
        EXPECT_EQ(s.currentX(), c.startX);
        EXPECT_EQ(s.turtleColor(), c.fill);
    }
}

TEST(FloodFill, FourConnectedStopsAtDiagonalLinesAndPassesFillColouredPixels) {
    ScreenModel s = graphicsScreen();
    // A closed diamond of diagonal (8-connected) steps.
    s.drawLine(50, 10, 90, 50, 8, 0xFFFF);
    s.drawLine(90, 50, 50, 90, 8, 0xFFFF);
    s.drawLine(50, 90, 10, 50, 8, 0xFFFF);
    s.drawLine(10, 50, 50, 10, 8, 0xFFFF);
    s.drawPoint(50, 40, 3); // already the fill colour, inside
    s.drawPoint(52, 40, 5); // another colour, inside: filled over
    // The fill steps up, down, left and right only, so it cannot slip between two outline pixels
    // that touch at a corner. A fill that also stepped diagonally would escape here.
    s.floodFill(50, 50, 3, 8);
    EXPECT_EQ(s.pixel(50, 40), 3);
    EXPECT_EQ(s.pixel(52, 40), 3);
    EXPECT_EQ(s.pixel(50, 11), 3);
    EXPECT_EQ(s.pixel(5, 5), 0);
    EXPECT_EQ(s.pixel(89, 89), 0);
    EXPECT_EQ(s.pixel(50, 10), 8);
}

TEST(FloodFill, WholeScreenAndMazeAreIterativeAndFast) {
    ScreenModel s = graphicsScreen();
    auto start = std::chrono::steady_clock::now();
    s.floodFill(320, 240, 6, -1);
    EXPECT_EQ(countColor(s, 6), 640 * 480);
    // A comb whose one region winds through the whole screen.
    ScreenModel m = graphicsScreen();
    // Walls stand on the even columns. Those with x % 4 = 2 leave the bottom pixel open and those
    // with x % 4 = 0 the top one, so the way goes down column 1, through (2, 479), up column 3,
    // through (4, 0) and so on. A fill calling itself for each pixel would nest over a path of
    // some 150000.
    for (int x = 2; x < 640; x += 2)
        m.drawLine(x, x % 4 ? 0 : 1, x, x % 4 ? 478 : 479, 1, 0xFFFF);
    m.floodFill(0, 0, 2, 1);
    // The far end of the way: column 638 is open at the bottom, so (639, 479) is reached after all
    // the other corridors.
    EXPECT_EQ(m.pixel(639, 479), 2);
    EXPECT_EQ(m.pixel(3, 479), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// ------------------------------------------------------------------- arcs ---

TEST(Arcs, RadiiByAspectAndCounterClockwiseFromTheRight) {
    ScreenModel s = graphicsScreen();
    s.drawArc(320, 240, 100, 4, 0, 6.2831853, 0.5); // horizontal 100, vertical 50
    EXPECT_EQ(s.pixel(420, 240), 4);
    EXPECT_EQ(s.pixel(220, 240), 4);
    EXPECT_EQ(s.pixel(320, 190), 4);
    EXPECT_EQ(s.pixel(320, 290), 4);
    EXPECT_EQ(s.pixel(320, 140), 0);
    ScreenModel t = graphicsScreen();
    // An aspect above 1 keeps the radius for the vertical and divides the horizontal one by it:
    // 100 / 2 = 50. Below 1 the horizontal keeps it and the vertical is multiplied.
    t.drawArc(320, 240, 100, 4, 0, 1.5707963, 2); // vertical 100, horizontal 50
    EXPECT_EQ(t.pixel(370, 240), 4);
    EXPECT_EQ(t.pixel(320, 140), 4); // a quarter turn ends on top
    EXPECT_EQ(t.pixel(320, 340), 0);
    EXPECT_EQ(t.pixel(270, 240), 0);
    // Finds the lowest pixel of the quarter. It must be on the centre row 240, since angles go up
    // from the right and y grows downwards; a turn the wrong way would reach below it.
    int lowest = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (t.pixel(x, y) == 4) lowest = std::max(lowest, y);
    EXPECT_EQ(lowest, 240);
    // An end below the start wraps through angle 0: the right half only.
    ScreenModel w = graphicsScreen();
    // The start is three quarters of a turn, at the bottom, and the end one quarter, at the top.
    // The way between them passes angle 0 on the right.
    w.drawArc(320, 240, 100, 4, 4.712389, 1.5707963, 1);
    EXPECT_EQ(w.pixel(420, 240), 4);
    EXPECT_EQ(w.pixel(320, 340), 4);
    EXPECT_EQ(w.pixel(220, 240), 0);
    EXPECT_EQ(w.currentX(), 320); // the centre is the current point
}

TEST(Arcs, OutlinesAreEightConnectedWithoutGaps) {
    // The aspects lie on both sides of 1, with two narrow ellipses whose tight ends are where a
    // step between points could leave a gap.
    for (double aspect : {0.7, 1.0, 0.2, 3.0}) {
        ScreenModel s = graphicsScreen();
        s.drawArc(320, 240, 200, 5, 0, 6.2831853, aspect);
        // A whole ellipse must keep a fill inside it.
        s.floodFill(320, 240, 6, 5);
        // A single gap would let the fill out to the corner. The check beside the centre shows
        // that the fill ran at all.
        EXPECT_EQ(s.pixel(0, 0), 0) << aspect;
        EXPECT_EQ(s.pixel(321, 241), 6) << aspect;
    }
}

// The splash logo: seven bands between eight arcs, closed by two lines,
// each flood filled; every fill must stay in its band.
TEST(Arcs, SplashBandsStayInTheirBands) {
    ScreenModel s = graphicsScreen();
    // Colour 8 is shown as black but remains a number of its own, so it can act as a fill border
    // that looks like the background.
    s.setPalette(8, 0);
    for (float P = 125; P <= 300; P += 25)
        s.drawArc(0.8 * P + 70, 240, P, 8, 0, 3.8, 0.7);
    // The arcs start at the right at x = 0.8 * P + 70 + P, which is 295 for the smallest and 610
    // for the largest, and this line joins those ends. The arcs stop a little past half a turn,
    // near x 72 at heights from 293 to 368, where the second line closes the bands.
    s.drawLine(295, 240, 610, 240, 8, 0xFFFF);
    s.drawLine(72, 293, 72, 368, 8, 0xFFFF);
    // A copy of the picture before filling. It tells which pixels were outlines, so they can be
    // checked for damage afterwards.
    ScreenModel outlines = s;
    struct Fill {
        int x, y, color;
    };
    const std::vector<Fill> fills = {{310, 230, 5},  {350, 230, 1},  {390, 230, 9}, {450, 230, 10},
                                     {480, 230, 14}, {540, 230, 12}, {600, 230, 4}};
    for (const Fill& f : fills) s.floodFill(f.x, f.y, f.color, 8);

    // Band k lies between arc k and arc k+1: outside ellipse k, inside
    // ellipse k+1 (measured from each arc's own centre).
    const auto inside = [](int x, int y, double P) {
        // The centre moves right as the radius grows, so the ellipses are not concentric and each
        // one has to be measured from its own centre.
        const double cx = 0.8 * P + 70, rx = P, ry = 0.7 * P;
        const double u = (x - cx) / rx, v = (y - 240) / ry;
        return u * u + v * v < 1.0;
    };
    std::set<int> seen;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const int p = s.pixel(x, y);
            if (outlines.pixel(x, y) == 8) {
                ASSERT_EQ(p, 8) << x << "," << y; // seams keep colour 8
                continue;
            }
            for (std::size_t k = 0; k < fills.size(); ++k) {
                if (p != fills[k].color) continue;
                seen.insert(p);
                const double inner = 125 + 25.0 * k, outer = inner + 25;
                // Allow a pixel of rounding at the outlines themselves.
                const bool near = inside(x, y, outer + 1.5) && !inside(x, y, inner - 1.5);
                ASSERT_TRUE(near) << "colour " << p << " at " << x << "," << y;
                // Below the centre row the bands exist only in the short piece at the left, up to
                // the closing line at x 72. Colour further right means that a fill broke through a
                // seam.
                ASSERT_TRUE(y <= 240 || x <= 72 + 1) << "colour " << p << " at " << x << "," << y;
            }
            if (p != 8 && p != 0) {
                ASSERT_TRUE(seen.count(p)) << p; // nothing but the fills and the seams
            }
        }
    }
    EXPECT_EQ(seen.size(), 7u);
    // Each band is filled, not just its seed: its top at x of the centre.
    for (std::size_t k = 0; k < fills.size(); ++k) {
        // The ellipse halfway between two arcs. For the first band the radius is 137.5, so its top
        // is near x 180, y 143, far from the seed at (310, 230).
        const double mid = 125 + 25.0 * k + 12.5;
        const int x = static_cast<int>(0.8 * mid + 70), y = static_cast<int>(240 - 0.7 * mid);
        EXPECT_EQ(s.pixel(x, y), fills[k].color) << k;
    }
    EXPECT_EQ(s.render()[static_cast<std::size_t>(240) * 640 + 400], 0u); // colour 8 shows black
}

// ----------------------------------------------------------- results frame ---

TEST(ResultsFrame, PointsAndBandFill) {
    ScreenModel s = graphicsScreen(ScreenMode::Graphics350);
    s.setColors(7, 1);
    // Has to come before the frame, as it wipes the screen. In this mode the cleared pixels are 0
    // and not 1, which is why untouched places are compared with 0 below.
    s.clear();
    for (int m = 15; m <= 617; ++m) s.drawPoint(m, 20, -1), s.drawPoint(m, 320, -1);
    for (int m = 17; m <= 615; ++m) s.drawPoint(m, 22, -1), s.drawPoint(m, 318, -1);
    for (int m = 20; m <= 320; ++m) s.drawPoint(15, m, -1), s.drawPoint(617, m, -1);
    for (int m = 22; m <= 318; ++m) s.drawPoint(17, m, -1), s.drawPoint(615, m, -1);
    for (int m = 50; m <= 580; ++m) s.drawPoint(m, 40, -1), s.drawPoint(m, 298, -1);
    for (int m = 40; m <= 298; ++m) s.drawPoint(580, m, -1), s.drawPoint(50, m, -1);
    // The start lies between the inner border line and the box, and both are drawn in foreground
    // 7, the border of the fill.
    s.floodFill(20, 200, 8, 7);
    EXPECT_EQ(s.pixel(18, 23), 8);
    EXPECT_EQ(s.pixel(614, 317), 8);
    EXPECT_EQ(s.pixel(16, 100), 0); // the gap between the border lines
    EXPECT_EQ(s.pixel(300, 100), 0); // inside the box
    EXPECT_EQ(s.pixel(5, 5), 0);
    // The area inside the inner line runs from x 18 to 614 and y 23 to 317. The box with its
    // outline, x 50 to 580 and y 40 to 298, is taken away: 176115 - 137529 = 38586 pixels.
    EXPECT_EQ(countColor(s, 8), 597 * 295 - 531 * 259);
    EXPECT_EQ(s.render()[0], egaColor(1));
}

// ----------------------------------------------------------------- turtle ---

TEST(Turtle, HookPathFromTheCurrentPointInTheTurtleColour) {
    ScreenModel s = graphicsScreen();
    const int x = 370, y = 270;
    s.drawPoint(x + 10, y - 6, 3);
    // Changes the foreground but not the turtle colour, which the point above set to 3, so the
    // path must still come out in 3.
    s.setColor(9);
    s.drawTurtle("ddrdddlllu");
    const std::set<std::pair<int, int>> hook = {
        {x + 10, y - 6}, {x + 10, y - 5}, {x + 10, y - 4}, {x + 11, y - 4}, {x + 11, y - 3},
        {x + 11, y - 2}, {x + 11, y - 1}, {x + 10, y - 1}, {x + 9, y - 1},  {x + 8, y - 1},
        {x + 8, y - 2}};
    for (int py = y - 10; py <= y + 2; ++py)
        for (int px = x; px <= x + 20; ++px)
            EXPECT_EQ(s.pixel(px, py), hook.count({px, py}) ? 3 : 0) << px << "," << py;
    EXPECT_EQ(s.currentX(), x + 8);
    EXPECT_EQ(s.currentY(), y - 2);
    // Capital letters and counts: from (x + 8, y - 2), three right and two up end at (x + 11, y -
    // 4).
    s.drawTurtle("R3U2");
    EXPECT_EQ(s.pixel(x + 11, y - 4), 3);
    EXPECT_EQ(s.currentY(), y - 4);
}

TEST(Turtle, OnlyUpDownLeftRightDrawAndOtherLettersArePassedOver) {
    struct Case {
        const char* path;
        // Contains the start point in each case, because the test marks it with a point before the
        // path runs.
        std::set<std::pair<int, int>> drawn; // offsets from the start point
        int endDx, endDy;
    };
    const std::vector<Case> cases = {
        {"e3r2", {{0, 0}, {1, 0}, {2, 0}}, 2, 0},      // a former diagonal, its count too
        {"FGH", {{0, 0}}, 0, 0},
        {"bu2", {{0, 0}, {0, -1}, {0, -2}}, 0, -2},    // no longer a move without drawing
        {"nl2d", {{0, 0}, {-1, 0}, {-2, 0}, {-2, 1}}, -2, 1}, // nor a return after drawing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScreenModel s = graphicsScreen();
        const int x = 300, y = 200;
        s.drawPoint(x, y, 5);
        s.drawTurtle(c.path);
        // Looks at the whole 11 by 11 square around the start, so a letter that still drew a
        // diagonal would show as an extra pixel.
        for (int py = y - 5; py <= y + 5; ++py)
            for (int px = x - 5; px <= x + 5; ++px)
                EXPECT_EQ(s.pixel(px, py), c.drawn.count({px - x, py - y}) ? 5 : 0)
                    << px << "," << py;
        EXPECT_EQ(s.currentX(), x + c.endDx);
        EXPECT_EQ(s.currentY(), y + c.endDy);
    }
}

// ------------------------------------------------------- version, keys ---

TEST(Version, BumpsOnEveryChange) {
    ScreenModel s;
    auto v = s.version();
    // The changes run in this order on one screen. eraseBack comes after putChar so that there is
    // a character to remove, and the drawing calls follow the switch to a graphics mode.
    const std::vector<std::function<void()>> changes = {
        [&] { s.printItem("a"); },          [&] { s.endLine(); },
        [&] { s.setCursor(3, 3); },         [&] { s.setColors(1, 2); },
        [&] { s.setPalette(1, 5); },        [&] { s.clear(); },
        [&] { s.putChar('x'); },            [&] { s.eraseBack(); },
        [&] { s.selectScreen(ScreenMode::Graphics350, 0); },
        [&] { s.drawPoint(1, 1, 2); },      [&] { s.drawLine(0, 0, 5, 5, 2, 0xFFFF); },
        [&] { s.drawBox(0, 0, 5, 5, 2, 0xFFFF); }, [&] { s.fillBox(0, 0, 5, 5, 2); },
        [&] { s.drawLineRelative(0, 0, 5, 5, 2, 0xFFFF); },
        [&] { s.drawLineToRelative(3, 0, 2, 0xFFFF); },
        [&] { s.drawBoxRelative(0, 0, 5, 5, 2, 0xFFFF); },
        [&] { s.fillBoxRelative(0, 0, 5, 5, 2); },
        [&] { s.floodFill(100, 100, 3, -1); },     [&] { s.drawArc(50, 50, 10, 4, 0, 1, 1); },
        [&] { s.drawTurtle("r2"); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // The version must grow with each single step, so it is compared with the value after the
        // step before and not with the first one.
        EXPECT_GT(s.version(), v) << i;
        v = s.version();
    }
}

TEST(KeyBufferTest, HoldsFifteenKeysInOrderAndDropsTheRest) {
    KeyBuffer keys;
    // The keys a to o are taken, and the five after them are refused without pushing out older
    // ones.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(keys.push(std::string(1, static_cast<char>('a' + i))), i < 15);
    EXPECT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.pop(), "a");
    // The pop above made room for one more key. The length 2 is needed because the key begins with
    // a zero byte, which would otherwise end the string at once.
    EXPECT_TRUE(keys.push(std::string("\0H", 2)));
    // Removes b to o, 14 keys, so the two-byte key is next and the buffer is empty after it.
    for (int i = 1; i < 15; ++i) keys.pop();
    EXPECT_EQ(keys.pop(), std::string("\0H", 2));
    EXPECT_EQ(keys.pop(), std::nullopt);
    keys.push("x");
    keys.clear();
    EXPECT_EQ(keys.size(), 0u);
}

TEST(Glyphs, TablesHoldTheCodePage) {
    // A few shapes that tell the code page order apart.
    EXPECT_EQ(glyphs8x16[0xDB][0], 0xFF); // full block
    // Row 13 is the last of the smaller glyph, so the block has to reach the bottom edge there as
    // well.
    EXPECT_EQ(glyphs8x14[0xDB][13], 0xFF);
    EXPECT_EQ(glyphs8x16[' '][8], 0x00);
    EXPECT_EQ(glyphs8x16[0xC4][7], 0xFF); // single horizontal line
    EXPECT_EQ(glyphs8x14[0xC4][6], 0xFF);
    // The double line and the single line are different glyphs at 8x14.
    bool differ = false;
    for (int y = 0; y < 14; ++y) differ |= glyphs8x14[0xCD][y] != glyphs8x14[0xC4][y];
    EXPECT_TRUE(differ);
    // The loop checks the 255 codes from 1 to 255. Without the blank and the no-break blank, 253
    // have ink, and a glyph missing from the table lowers the count.
    int inked = 0;
    for (int ch = 1; ch < 256; ++ch) {
        bool any = false;
        for (int y = 0; y < 14; ++y) any |= glyphs8x14[ch][y] != 0;
        inked += any;
    }
    EXPECT_EQ(inked, 253); // all but NUL, blank and no-break blank
}
