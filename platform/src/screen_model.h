// The screen model: cells, pixels, palette, cursor and colours of one
// program's screen.  Plain C++, no knowledge of any window system; the window
// and the headless driver both read it through render() and textDump().
// Texts here are already code page 437 bytes.
#pragma once

#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07; // foreground in the low nibble, background in the high one
};

// The 64 colours of the EGA palette: index bits r g b R G B from the highest,
// lower case a third of full intensity, upper case two thirds.
std::uint32_t egaColor(int index); // 0x00RRGGBB; black outside 0..63
// The EGA colour each of the 16 attributes starts with.
inline constexpr std::array<int, 16> standardPalette{0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

class ScreenModel {
public:
    ScreenModel(); // 80x25 text screen, page 0, colours 7 on 0, standard palette

    // Returns true when the mode (or page) actually changed.  Another text
    // page within the text screen is shown and written from then on, with
    // its cells and cursor as they were left; any other change clears every
    // page and resets cursor, colours and palette.  A text page outside 0..3
    // changes nothing (false).
    bool selectScreen(ScreenMode mode, int page);
    ScreenMode mode() const { return mode_; }
    int page() const { return page_; }
    int rows() const;      // 25, or 30 in Graphics480
    int columns() const { return 80; }
    int pixelWidth() const { return 640; }
    int pixelHeight() const; // 400 (text), 350 or 480
    int cellHeight() const;  // 16 (text), 14 or 16

    // Values outside the mode's range (foreground 0..15; background 0..7 in
    // text, an EGA index 0..63 in Graphics350, an attribute 0..15 in
    // Graphics480) are ignored.  Graphics350 shows its background through
    // palette entry 0, so its cells and clears paint pixel 0; Graphics480
    // paints them with the background attribute itself.
    void setColor(int foreground);
    void setColors(int foreground, int background);
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    // False when the value is out of range for the mode (nothing changes).
    bool setPalette(int attribute, long value);

    void clear();
    void setCursor(int row, int column); // clamped into the grid
    int cursorRow() const { return row_; }
    int cursorColumn() const { return col_; }

    // One print item with the wrap rule; then the cursor stands after it.
    // Every byte is a glyph.
    void printItem(std::string_view cp437);
    // Column 1 of the next row.  On the scroll area's last row the area
    // scrolls; on the bottom row (25 or 30, which never scrolls) the scroll
    // area scrolls too and the cursor goes to its last row.
    void endLine();
    // One character at the cursor, advancing (used by line input's echo).
    void putChar(std::uint8_t ch);
    // Moves the cursor back one cell and blanks it (line input's Backspace).
    void eraseBack();

    // Graphics (ignored in text mode).  Colour -1: the foreground colour.
    void drawPoint(int x, int y, int color);
    void drawLine(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern);
    void drawLineTo(int x2, int y2, int color, std::uint16_t pattern);
    void drawBox(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern);
    void fillBox(int x1, int y1, int x2, int y2, int color);
    // The same with the second point (dx, dy) away from the first; the
    // line from the current point counts from there.
    void drawLineRelative(int x1, int y1, int dx, int dy, int color, std::uint16_t pattern);
    void drawLineToRelative(int dx, int dy, int color, std::uint16_t pattern);
    void drawBoxRelative(int x1, int y1, int dx, int dy, int color, std::uint16_t pattern);
    void fillBoxRelative(int x1, int y1, int dx, int dy, int color);
    void floodFill(int x, int y, int color, int border);
    // Counter-clockwise from startAngle to endAngle (wrapping through 0 when
    // the end is the smaller); the centre becomes the current point.
    void drawArc(double cx, double cy, double radius, int color, double startAngle,
                 double endAngle, double aspect);
    // "u", "d", "l", "r", each with an optional count (upper case too).
    // Anything else is passed over, a count after it included.
    void drawTurtle(std::string_view path);

    // Reading back.
    int pixel(int x, int y) const; // colour index, -1 outside the screen
    Cell cell(int row, int column) const;
    std::uint32_t paletteRgb(int attribute) const; // 0x00RRGGBB as shown
    // The text grid, one line per row, UTF-8, trailing blanks kept.
    std::string textDump() const;
    // The whole screen as it shows in the window: 0x00RRGGBB pixels, row by row.
    std::vector<std::uint32_t> render() const;

    // Bumped on every change, so a front end knows when to redraw.
    std::uint64_t version() const { return version_; }

    // Whole-state copy, for the error dialog that draws over the screen.
    ScreenModel(const ScreenModel&) = default;
    ScreenModel& operator=(const ScreenModel&) = default;

    bool cursorPending() const { return pendingWrap_; } // after a text that ended at column 80
    int currentX() const { return lastX_; }
    int currentY() const { return lastY_; }
    int turtleColor() const { return turtleColor_; }

private:
    int scrollBottom() const { return rows() - 1; }
    bool graphics() const { return mode_ != ScreenMode::Text; }
    std::vector<Cell>& grid() { return pages_[graphics() ? 0 : page_]; }
    const std::vector<Cell>& grid() const { return pages_[graphics() ? 0 : page_]; }
    void reset(ScreenMode mode, int page);
    void writeCell(int row, int column, std::uint8_t ch);
    void paintCell(int row, int column, std::uint8_t ch);
    void writeAtCursor(std::uint8_t ch);
    void newLine();
    void scrollUp();
    void plot(int x, int y, int color) {
        if (x >= 0 && y >= 0 && x < 640 && y < pixelHeight())
            pixels_[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(color);
    }
    int resolveColor(int color) const;
    // Pixel value behind printed glyphs and of cleared or scrolled-in areas.
    std::uint8_t backgroundPixel() const {
        return static_cast<std::uint8_t>(mode_ == ScreenMode::Graphics480 ? bg_ : 0);
    }
    // Line, box and filled box with the second point in 64 bits, so that a
    // relative second point far off the screen cannot wrap round.
    void line(long long x1, long long y1, long long x2, long long y2, int color,
              std::uint16_t pattern);
    void box(long long x1, long long y1, long long x2, long long y2, int color,
             std::uint16_t pattern);
    void fill(long long x1, long long y1, long long x2, long long y2, int color);
    void setCurrentPoint(long long x, long long y);
    // Draws the line with the dash pattern starting at `phase` (0 = bit 15);
    // returns the phase after its last pixel.
    int strokeLine(long long x1, long long y1, long long x2, long long y2, int color,
                   std::uint16_t pattern, int phase);

    std::array<int, 4> pageRow_{1, 1, 1, 1}, pageCol_{1, 1, 1, 1}; // each text page keeps its cursor

    ScreenMode mode_ = ScreenMode::Text;
    int page_ = 0;
    int fg_ = 7, bg_ = 0;
    int row_ = 1, col_ = 1;
    bool pendingWrap_ = false; // a text ended exactly at column 80
    std::array<std::uint32_t, 16> palette_{}; // RGB of each attribute
    std::array<std::vector<Cell>, 4> pages_;  // text pages; graphics uses pages_[0] as its text grid
    std::vector<std::uint8_t> pixels_;        // graphics colour indices
    int lastX_ = 0, lastY_ = 0;               // current point
    int turtleColor_ = 15;
    std::uint64_t version_ = 0;
};

// The key buffer between the keyboard and the program: 15 keys at most; a key
// arriving at a full buffer is dropped.
class KeyBuffer {
public:
    static constexpr std::size_t capacity = 15;
    bool push(std::string key);
    std::optional<std::string> pop();
    void clear();
    std::size_t size() const { return keys_.size(); }

private:
    std::deque<std::string> keys_;
};

} // namespace platform::detail
