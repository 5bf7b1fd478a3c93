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

class ScreenModel {
public:
    ScreenModel(); // 80x25 text screen, page 0, colours 7 on 0, standard palette

    // Returns true when the mode (or page) actually changed.
    bool selectScreen(ScreenMode mode, int page);
    ScreenMode mode() const { return mode_; }
    int page() const { return page_; }
    int rows() const;      // 25, or 30 in Graphics480
    int columns() const { return 80; }
    int pixelWidth() const { return 640; }
    int pixelHeight() const; // 400 (text), 350 or 480
    int cellHeight() const;  // 16 (text), 14 or 16

    void setColor(int foreground);
    void setColors(int foreground, int background);
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    // False when the value is out of range for the mode (nothing changes).
    bool setPalette(int attribute, long value);

    void clear();
    void setCursor(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return col_; }

    // One print item with the wrap rule; then the cursor stands after it.
    void printItem(std::string_view cp437);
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
    void floodFill(int x, int y, int color, int border);
    void drawArc(double cx, double cy, double radius, int color, double startAngle,
                 double endAngle, double aspect);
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

private:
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
