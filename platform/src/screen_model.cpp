/*
 * Models an 80-column screen in memory: text cells with colours, one colour number per pixel in
 * the graphics modes, a palette, a cursor and a current drawing point. Printed text runs through
 * writeAtCursor() to writeCell(), which in graphics also paints the glyph, so the cells and the
 * pixels both hold it. Lines, boxes, arcs and turtle paths are reduced to strokeLine(), which
 * clips them to the screen. Changes raise version_, so callers can detect them. render() and
 * textDump() turn the state into RGB pixels and UTF-8 text. Nothing here locks, so callers must
 * keep threads apart.
 */
#include "screen_model.h"

#include "glyphs.h"
#include "platform/cp437.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace platform::detail {

namespace {

constexpr int kWidth = 640;
constexpr int kColumns = 80;
constexpr double kTwoPi = 6.283185307179586;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// 0..63 channel level as 8 bits, so that 63 is full intensity.
std::uint32_t level8(long v) { return static_cast<std::uint32_t>(v * 255 / 63); }

} // namespace

std::uint32_t egaColor(int index) {
    if (index < 0 || index > 63) return 0;
    auto channel = [index](int high, int low) -> std::uint32_t {
        return (index >> high & 1 ? 0xAAu : 0u) + (index >> low & 1 ? 0x55u : 0u);
    };
    return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

ScreenModel::ScreenModel() { reset(ScreenMode::Text, 0); }

// Rows times cellHeight() equals pixelHeight() in each mode (25 x 16 = 400, 25 x 14 = 350, 30 x 16
// = 480); painting and scrolling text depend on it to stay inside the pixel buffer.
int ScreenModel::rows() const { return mode_ == ScreenMode::Graphics480 ? 30 : 25; }

int ScreenModel::pixelHeight() const {
    switch (mode_) {
    case ScreenMode::Graphics350: return 350;
    case ScreenMode::Graphics480: return 480;
    default: return 400;
    }
}

int ScreenModel::cellHeight() const { return mode_ == ScreenMode::Graphics350 ? 14 : 16; }

void ScreenModel::reset(ScreenMode mode, int page) {
    mode_ = mode;
    page_ = graphics() ? 0 : page;
    fg_ = graphics() ? 15 : 7;
    bg_ = 0;
    turtleColor_ = fg_;
    row_ = col_ = 1;
    pageRow_.fill(1);
    pageCol_.fill(1);
    pendingWrap_ = false;
    for (int i = 0; i < 16; ++i) palette_[i] = egaColor(standardPalette[i]);
    const Cell blank{' ', static_cast<std::uint8_t>(fg_)};
    for (auto& p : pages_) p.assign(static_cast<std::size_t>(rows() * kColumns), blank);
    if (graphics()) {
        pixels_.assign(static_cast<std::size_t>(kWidth * pixelHeight()), 0);
        lastX_ = kWidth / 2;
        lastY_ = pixelHeight() / 2;
    } else {
        // Text mode stores no pixels; render() draws them from the cells.
        pixels_.clear();
        lastX_ = lastY_ = 0;
    }
    ++version_;
}

// Returns false when nothing changes: a text page outside 0..3, or the screen already in use. So
// asking for the current graphics mode again does not clear it, and there the page number is
// ignored.
bool ScreenModel::selectScreen(ScreenMode mode, int page) {
    if (mode == ScreenMode::Text && (page < 0 || page > 3)) return false;
    if (mode == mode_ && (mode != ScreenMode::Text || page == page_)) return false;
    if (mode == ScreenMode::Text && mode_ == ScreenMode::Text) {
        // Another text page: its cells and cursor were kept, nothing is cleared.
        pageRow_[page_] = row_;
        pageCol_[page_] = col_;
        page_ = page;
        row_ = pageRow_[page_];
        col_ = pageCol_[page_];
        pendingWrap_ = false;
        ++version_;
        return true;
    }
    reset(mode, page);
    return true;
}

void ScreenModel::setColor(int foreground) {
    if (foreground < 0 || foreground > 15) return;
    fg_ = foreground;
    ++version_;
}

void ScreenModel::setColors(int foreground, int background) {
    setColor(foreground);
    switch (mode_) {
    case ScreenMode::Text:
        // Three bits at most: the cell's attribute keeps the background in bits 4 to 6, which
        // render() masks with 7.
        if (background >= 0 && background <= 7) bg_ = background;
        break;
    case ScreenMode::Graphics350:
        // The background is what palette entry 0 shows; pixels stay 0.
        if (background >= 0 && background <= 63) {
            bg_ = background;
            palette_[0] = egaColor(background);
        }
        break;
    case ScreenMode::Graphics480:
        // An attribute like the foreground, painted as it stands.
        if (background >= 0 && background <= 15) bg_ = background;
        break;
    }
    ++version_;
}

bool ScreenModel::setPalette(int attribute, long value) {
    if (attribute < 0 || attribute > 15) return false;
    if (mode_ == ScreenMode::Graphics480) {
        if (value < 0 || value > 0x3F3F3F) return false;
        const long red = value & 0xFF, green = value >> 8 & 0xFF, blue = value >> 16 & 0xFF;
        // The bound above still lets through values such as 0x00FF00, whose green of 255 is no
        // 6-bit level. Red arrives in the lowest byte and is stored in the highest: 0x00003F
        // becomes 0xFF0000.
        if (red > 63 || green > 63 || blue > 63) return false;
        palette_[attribute] = level8(red) << 16 | level8(green) << 8 | level8(blue);
    } else {
        if (value < 0 || value > 63) return false;
        palette_[attribute] = egaColor(static_cast<int>(value));
    }
    ++version_;
    return true;
}

// ------------------------------------------------------------ text cells ---

void ScreenModel::clear() {
    // Text packs foreground and background into one byte: 15 on 1 gives 0x1F. In graphics the
    // background may be as high as 63, which would not fit, so the attribute holds the foreground
    // alone.
    const std::uint8_t attr =
        static_cast<std::uint8_t>(graphics() ? fg_ : (fg_ | bg_ << 4));
    std::fill(grid().begin(), grid().end(), Cell{' ', attr});
    if (graphics()) std::fill(pixels_.begin(), pixels_.end(), backgroundPixel());
    row_ = col_ = 1;
    pendingWrap_ = false;
    ++version_;
}

void ScreenModel::setCursor(int row, int column) {
    row_ = std::clamp(row, 1, rows());
    col_ = std::clamp(column, 1, kColumns);
    // A wrap still pending would send the next character to a new line and not to the position
    // chosen here.
    pendingWrap_ = false;
    ++version_;
}

// Row and column are not checked and must be on the screen. The cell is opaque: bits that are off
// are painted in the background, so old pixels under the character go. Row 2, column 3 with
// 16-line glyphs starts at 16 * 640 + 16 = 10256.
void ScreenModel::paintCell(int row, int column, std::uint8_t ch) {
    const int h = cellHeight();
    const std::uint8_t* glyph =
        h == 14 ? glyphs8x14[ch] : glyphs8x16[ch];
    const auto fg = static_cast<std::uint8_t>(fg_), bg = backgroundPixel();
    std::uint8_t* p = pixels_.data() + static_cast<std::size_t>((row - 1) * h) * kWidth +
                      static_cast<std::size_t>((column - 1) * 8);
    for (int y = 0; y < h; ++y, p += kWidth) {
        const std::uint8_t bits = glyph[y];
        for (int x = 0; x < 8; ++x) p[x] = (bits & (0x80 >> x)) ? fg : bg;
    }
}

void ScreenModel::writeCell(int row, int column, std::uint8_t ch) {
    Cell& c = grid()[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
    c.ch = ch;
    c.attr = static_cast<std::uint8_t>(graphics() ? fg_ : (fg_ | bg_ << 4));
    if (graphics()) paintCell(row, column, ch);
}

void ScreenModel::scrollUp() {
    // Rows 1 to the scroll area's last move up one; the bottom row stays.
    auto& g = grid();
    const int last = scrollBottom();
    // The ranges overlap; copying forward works because the target lies before the source. The
    // last row is blanked afterwards in the current colours, not those of the text that moved.
    std::copy(g.begin() + kColumns, g.begin() + last * kColumns, g.begin());
    const std::uint8_t attr =
        static_cast<std::uint8_t>(graphics() ? fg_ : (fg_ | bg_ << 4));
    std::fill(g.begin() + (last - 1) * kColumns, g.begin() + last * kColumns, Cell{' ', attr});
    if (graphics()) {
        const std::size_t band = static_cast<std::size_t>(cellHeight()) * kWidth;
        std::copy(pixels_.begin() + static_cast<std::ptrdiff_t>(band),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(band * last), pixels_.begin());
        std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(band * (last - 1)),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(band * last), backgroundPixel());
    }
}

void ScreenModel::newLine() {
    // From the bottom row, too, the scroll area moves up and the cursor goes
    // to its last row: the bottom row itself never scrolls.
    pendingWrap_ = false;
    col_ = 1;
    if (row_ >= scrollBottom()) {
        scrollUp();
        row_ = scrollBottom();
    } else {
        ++row_;
    }
}

// The wrap is put off: after column 80 the cursor stays there and only the next character starts a
// new line. A row filled exactly therefore does not scroll, and an endLine() after it moves down
// once, not twice.
void ScreenModel::writeAtCursor(std::uint8_t ch) {
    if (pendingWrap_) newLine();
    writeCell(row_, col_, ch);
    if (col_ == kColumns)
        pendingWrap_ = true;
    else
        ++col_;
}

void ScreenModel::printItem(std::string_view cp437) {
    if (cp437.empty()) return;
    // Keeps an item whole where it can: at column 70 an item of 11 characters fits (69 + 11 = 80),
    // one of 12 starts a new line. From column 1 no line is skipped, and an item over 80 wraps as
    // it is written.
    const bool fits = !pendingWrap_ && col_ - 1 + static_cast<long>(cp437.size()) <= kColumns;
    if (!fits && (col_ != 1 || pendingWrap_)) newLine();
    for (char c : cp437) writeAtCursor(static_cast<std::uint8_t>(c));
    ++version_;
}

void ScreenModel::endLine() {
    newLine();
    ++version_;
}

void ScreenModel::putChar(std::uint8_t ch) {
    writeAtCursor(ch);
    ++version_;
}

// Takes back one putChar(), blanking its cell in the current colours. At row 1, column 1 there is
// nothing to go back to, and the version stays.
void ScreenModel::eraseBack() {
    if (pendingWrap_) {
        pendingWrap_ = false; // the last character is under the cursor at column 80
    } else if (col_ > 1) {
        --col_;
    } else if (row_ > 1) {
        --row_; // the echo had wrapped: back to the end of the row above
        col_ = kColumns;
    } else {
        return;
    }
    writeCell(row_, col_, ' ');
    ++version_;
}

// --------------------------------------------------------------- graphics ---

int ScreenModel::resolveColor(int color) const { return color < 0 ? fg_ : (color & 15); }

// Draws n + 1 pixels, stepping along the longer axis, and returns the pattern phase for a line
// that goes on from here: 10 pixels from phase 0 return 10. Both ends may lie far off the screen;
// off-screen steps are skipped but still counted.
int ScreenModel::strokeLine(long long x1, long long y1, long long x2, long long y2, int color,
                            std::uint16_t pattern, int phase) {
    const long long dx = x2 > x1 ? x2 - x1 : x1 - x2;
    const long long dy = y2 > y1 ? y2 - y1 : y1 - y2;
    const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long n = xMajor ? dx : dy; // steps; n + 1 pixels
    const long long minorD = xMajor ? dy : dx;
    const long long major0 = xMajor ? x1 : y1, minor0 = xMajor ? y1 : x1;
    const int majorStep = xMajor ? sx : sy, minorStep = xMajor ? sy : sx;
    const long long majorLimit = xMajor ? kWidth : pixelHeight();
    const long long minorLimit = xMajor ? pixelHeight() : kWidth;

    // Only the steps whose major coordinate lies on the screen can plot.
    long long first = 0, last = n;
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorLimit - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorLimit - 1));
        last = std::min(last, major0);
    }
    // With n = 4 and minorD = 2 the offsets are 0, 1, 1, 2, 2. Steps and minorD can both reach
    // about 2^32, so their product needs 128 bits.
    for (long long i = first; i <= last; ++i) {
        // Closed form of the midpoint step: the minor offset is i*minorD/n
        // rounded half up, so a clipped start costs nothing.
        const long long m =
            n == 0 ? 0
                   : static_cast<long long>((static_cast<__int128>(2) * i * minorD + n) /
                                            (static_cast<__int128>(2) * n));
        const long long minor = minor0 + minorStep * m;
        if (minor < 0 || minor >= minorLimit) continue;
        // The step counts from the true start, so clipping does not shift the dashes. Bit 15 comes
        // first: 0xFF00 draws eight pixels, then leaves eight out.
        const int bit = static_cast<int>((phase + i) % 16);
        if (!(pattern & (0x8000 >> bit))) continue;
        const long long major = major0 + majorStep * i;
        if (xMajor)
            plot(static_cast<int>(major), static_cast<int>(minor), color);
        else
            plot(static_cast<int>(minor), static_cast<int>(major), color);
    }
    return static_cast<int>((phase + (n + 1) % 16) % 16);
}

// A negative colour means the current foreground, otherwise the low four bits count, so 17 is 1.
// The point and colour are remembered for later calls even when the pixel is off the screen.
void ScreenModel::drawPoint(int x, int y, int color) {
    if (!graphics()) return;
    const int c = resolveColor(color);
    plot(x, y, c);
    lastX_ = x;
    lastY_ = y;
    turtleColor_ = c;
    ++version_;
}

void ScreenModel::setCurrentPoint(long long x, long long y) {
    lastX_ = static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX));
    lastY_ = static_cast<int>(std::clamp<long long>(y, INT_MIN, INT_MAX));
}

void ScreenModel::line(long long x1, long long y1, long long x2, long long y2, int color,
                       std::uint16_t pattern) {
    if (!graphics()) return;
    const int c = resolveColor(color);
    strokeLine(x1, y1, x2, y2, c, pattern, 0);
    setCurrentPoint(x2, y2);
    turtleColor_ = c;
    ++version_;
}

void ScreenModel::box(long long x1, long long y1, long long x2, long long y2, int color,
                      std::uint16_t pattern) {
    if (!graphics()) return;
    const int c = resolveColor(color);
    // Sorting the corners makes the outline start at the top left whichever two were given; the
    // current point still becomes x2, y2 as passed.
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    // Once round the outline, each pixel visited once, the pattern going on
    // from side to side.
    int phase = strokeLine(left, top, right, top, c, pattern, 0);
    // The sides leave out corners already drawn: a box from 0,0 to 3,2 takes 4 + 2 + 3 + 1 = 10
    // pixels. The tests on height and width keep a flat or one-column box from running past its
    // edge or over itself.
    if (bottom > top) {
        phase = strokeLine(right, top + 1, right, bottom, c, pattern, phase);
        if (right > left) {
            phase = strokeLine(right - 1, bottom, left, bottom, c, pattern, phase);
            if (bottom - 1 >= top + 1) strokeLine(left, bottom - 1, left, top + 1, c, pattern, phase);
        }
    }
    setCurrentPoint(x2, y2);
    turtleColor_ = c;
    ++version_;
}

void ScreenModel::fill(long long x1, long long y1, long long x2, long long y2, int color) {
    if (!graphics()) return;
    const int c = resolveColor(color);
    // Clipped before the loop, so a huge box costs no more than a full screen and the writes stay
    // inside pixels_.
    const long long left = std::max(std::min(x1, x2), 0LL);
    const long long right = std::min(std::max(x1, x2), static_cast<long long>(kWidth - 1));
    const long long top = std::max(std::min(y1, y2), 0LL);
    const long long bottom = std::min(std::max(y1, y2), static_cast<long long>(pixelHeight() - 1));
    // A box wholly left or right of the screen leaves left past right: no row to fill.
    for (long long y = top; left <= right && y <= bottom; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
        std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(c));
    }
    setCurrentPoint(x2, y2);
    turtleColor_ = c;
    ++version_;
}

void ScreenModel::drawLine(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern) {
    line(x1, y1, x2, y2, color, pattern);
}

void ScreenModel::drawLineTo(int x2, int y2, int color, std::uint16_t pattern) {
    line(lastX_, lastY_, x2, y2, color, pattern);
}

void ScreenModel::drawBox(int x1, int y1, int x2, int y2, int color, std::uint16_t pattern) {
    box(x1, y1, x2, y2, color, pattern);
}

void ScreenModel::fillBox(int x1, int y1, int x2, int y2, int color) {
    fill(x1, y1, x2, y2, color);
}

void ScreenModel::drawLineRelative(int x1, int y1, int dx, int dy, int color,
                                   std::uint16_t pattern) {
    // 0LL widens the sum before it is made, as x1 + dx in int could overflow; line() takes long
    // long.
    line(x1, y1, 0LL + x1 + dx, 0LL + y1 + dy, color, pattern);
}

void ScreenModel::drawLineToRelative(int dx, int dy, int color, std::uint16_t pattern) {
    line(lastX_, lastY_, 0LL + lastX_ + dx, 0LL + lastY_ + dy, color, pattern);
}

void ScreenModel::drawBoxRelative(int x1, int y1, int dx, int dy, int color,
                                  std::uint16_t pattern) {
    box(x1, y1, 0LL + x1 + dx, 0LL + y1 + dy, color, pattern);
}

void ScreenModel::fillBoxRelative(int x1, int y1, int dx, int dy, int color) {
    fill(x1, y1, 0LL + x1 + dx, 0LL + y1 + dy, color);
}

void ScreenModel::floodFill(int x, int y, int color, int border) {
    if (!graphics()) return;
    const int c = resolveColor(color);
    const int b = border < 0 ? c : (border & 15);
    // Set before the tests below, so a start off the screen or on the border fills nothing but
    // still moves the current point.
    lastX_ = x;
    lastY_ = y;
    turtleColor_ = c;
    ++version_;
    const int h = pixelHeight();
    if (x < 0 || y < 0 || x >= kWidth || y >= h) return;
    const auto at = [](int px, int py) { return static_cast<std::size_t>(py) * kWidth + px; };
    if (pixels_[at(x, y)] == b) return;

    // Scanline fill with an explicit stack of seeds.  A pixel may already
    // have the fill colour, so visited pixels are marked apart.
    std::vector<std::uint8_t> done(pixels_.size(), 0);
    std::vector<std::pair<int, int>> seeds{{x, y}};
    const auto open = [&](int px, int py) {
        const std::size_t i = at(px, py);
        return !done[i] && pixels_[i] != b;
    };
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int l = sx, r = sx;
        while (l > 0 && open(l - 1, sy)) --l;
        while (r < kWidth - 1 && open(r + 1, sy)) ++r;
        for (int px = l; px <= r; ++px) {
            done[at(px, sy)] = 1;
            pixels_[at(px, sy)] = static_cast<std::uint8_t>(c);
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            // One seed per open run is enough, as it is widened when popped. Over a span of 10 to
            // 20 with a border pixel at 15, the seeds are 10 and 16.
            bool inRun = false;
            for (int px = l; px <= r; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) seeds.emplace_back(px, ny);
                inRun = o;
            }
        }
    }
}

void ScreenModel::drawArc(double cx, double cy, double radius, int color, double startAngle,
                          double endAngle, double aspect) {
    if (!graphics()) return;
    const int c = resolveColor(color);
    turtleColor_ = c;
    ++version_;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) ||
        !std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(aspect))
        return;
    // The centre becomes the current point.
    lastX_ = static_cast<int>(std::clamp(std::round(cx), -1e9, 1e9));
    lastY_ = static_cast<int>(std::clamp(std::round(cy), -1e9, 1e9));
    radius = std::fabs(radius);
    aspect = std::fabs(aspect);
    // The radius is the longer half-axis and the aspect is height over width: radius 100 gives 100
    // by 50 at aspect 0.5 and 50 by 100 at aspect 2.
    const double rx = aspect < 1 ? radius : radius / aspect;
    const double ry = aspect < 1 ? radius * aspect : radius;
    double a0 = std::fmod(startAngle, kTwoPi), a1 = std::fmod(endAngle, kTwoPi);
    if (a0 < 0) a0 += kTwoPi;
    if (a1 < 0) a1 += kTwoPi;
    // Angles run anticlockwise, as y is subtracted below: from 3/2 pi to 1/2 pi the difference is
    // -pi, and the turn added gives pi.
    double sweep = a1 - a0;
    if (sweep < 0) sweep += kTwoPi;
    // An arc from 0 to kTwoPi reduces to 0 and 0, and only the angles as passed tell it from an
    // empty one; equal angles draw a single pixel.
    if (sweep == 0 && startAngle != endAngle) sweep = kTwoPi; // a whole turn
    // Samples no more than half a pixel apart join into an 8-connected
    // outline, which a 4-connected fill cannot cross; far too large arcs
    // get fewer samples joined by lines.
    const double steps = std::ceil(sweep * std::max(rx, ry) * 2.0);
    // A full circle of radius 100 gives 1257 steps. The minimum of 1 avoids dividing by zero in
    // point().
    const long long n = static_cast<long long>(std::clamp(steps, 1.0, 200000.0));
    const auto point = [&](long long i) {
        const double t = a0 + sweep * static_cast<double>(i) / static_cast<double>(n);
        const double px = std::clamp(std::round(cx + rx * std::cos(t)), -4e9, 4e9);
        const double py = std::clamp(std::round(cy - ry * std::sin(t)), -4e9, 4e9);
        return std::pair<long long, long long>{static_cast<long long>(px),
                                               static_cast<long long>(py)};
    };
    auto [px, py] = point(0);
    strokeLine(px, py, px, py, c, 0xFFFF, 0);
    for (long long i = 1; i <= n; ++i) {
        auto [qx, qy] = point(i);
        if (qx == px && qy == py) continue;
        // Neighbouring samples give one new pixel; a longer step its line.
        strokeLine(qx, qy, px, py, c, 0xFFFF, 0);
        px = qx;
        py = qy;
    }
}

void ScreenModel::drawTurtle(std::string_view path) {
    if (!graphics()) return;
    // The colour is that of the last drawing call, not the foreground. From 100,100 the path
    // "r10d5u" goes to 110,100, then 110,105, then 110,104.
    const int c = turtleColor_;
    std::size_t i = 0;
    while (i < path.size()) {
        const char cmd = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i++])));
        int dx = 0, dy = 0;
        switch (cmd) {
        case 'u': dy = -1; break;
        case 'd': dy = 1; break;
        case 'l': dx = -1; break;
        case 'r': dx = 1; break;
        default: continue; // anything else, and a count standing after it
        }
        long long count = 0;
        bool digits = false;
        while (i < path.size() && path[i] >= '0' && path[i] <= '9') {
            count = std::min(count * 10 + (path[i++] - '0'), 100000LL);
            digits = true;
        }
        // A missing count means 1; an explicit 0 strokes the current pixel and does not move.
        if (!digits) count = 1;
        const long long tx = std::clamp(lastX_ + dx * count, -1000000LL, 1000000LL);
        const long long ty = std::clamp(lastY_ + dy * count, -1000000LL, 1000000LL);
        strokeLine(lastX_, lastY_, tx, ty, c, 0xFFFF, 0);
        lastX_ = static_cast<int>(tx);
        lastY_ = static_cast<int>(ty);
    }
    ++version_;
}

// ------------------------------------------------------------ reading back ---

int ScreenModel::pixel(int x, int y) const {
    // -1 cannot be a colour, so a caller can tell text mode or a place off the screen from colour
    // 0.
    if (!graphics() || x < 0 || y < 0 || x >= kWidth || y >= pixelHeight()) return -1;
    return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

Cell ScreenModel::cell(int row, int column) const {
    if (row < 1 || row > rows() || column < 1 || column > kColumns) return {};
    return grid()[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
}

std::uint32_t ScreenModel::paletteRgb(int attribute) const {
    return attribute < 0 || attribute > 15 ? 0 : palette_[attribute];
}

// One line per row, with blanks at the end kept. In a graphics mode this gives the printed text
// alone, not what was drawn.
std::string ScreenModel::textDump() const {
    std::string out;
    out.reserve(static_cast<std::size_t>(rows() * (kColumns + 1)));
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::uint8_t ch = grid()[static_cast<std::size_t>(r * kColumns + c)].ch;
            appendUtf8(out, ch == 0 ? U' ' : cp437ToUnicode(ch));
        }
        out += '\n';
    }
    return out;
}

std::vector<std::uint32_t> ScreenModel::render() const {
    const int h = pixelHeight();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kWidth * h));
    if (graphics()) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = palette_[pixels_[i] & 15];
        return out;
    }
    const auto& g = grid();
    // Only text mode gets here, so 25 rows of 16 lines fill the 400. Attribute 0x1F shows palette
    // entry 15 on entry 1.
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Cell cl = g[static_cast<std::size_t>(r * kColumns + c)];
            const std::uint32_t fg = palette_[cl.attr & 15], bg = palette_[cl.attr >> 4 & 7];
            const std::uint8_t* glyph = glyphs8x16[cl.ch];
            std::uint32_t* p = out.data() + static_cast<std::size_t>(r * 16) * kWidth +
                               static_cast<std::size_t>(c * 8);
            for (int y = 0; y < 16; ++y, p += kWidth) {
                const std::uint8_t bits = glyph[y];
                for (int x = 0; x < 8; ++x) p[x] = (bits & (0x80 >> x)) ? fg : bg;
            }
        }
    }
    return out;
}

// -------------------------------------------------------------- key buffer ---

bool KeyBuffer::push(std::string key) {
    // A full buffer refuses the new key and keeps the older ones.
    if (keys_.size() >= capacity) return false;
    keys_.push_back(std::move(key));
    return true;
}

std::optional<std::string> KeyBuffer::pop() {
    if (keys_.empty()) return std::nullopt;
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void KeyBuffer::clear() { keys_.clear(); }

} // namespace platform::detail
