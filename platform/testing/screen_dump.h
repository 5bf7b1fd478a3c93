// Reading back what a headless run leaves in QUELTARO_SCREEN: the text grid
// NAME.txt and the picture NAME.png.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace program_test {

// The text grid, rows and columns counted from 1; each cell one character as
// UTF-8.  Cells past the end of a row read as a blank.
class TextDump {
public:
    explicit TextDump(const std::filesystem::path& file);
    int rows() const { return static_cast<int>(rows_.size()); }
    std::string cell(int row, int column) const;
    // `length` cells from (row, column) joined.
    std::string cells(int row, int column, int length) const;
    std::string row(int row) const; // the whole row, trailing blanks cut

private:
    std::vector<std::vector<std::string>> rows_;
};

// An 8-bit RGB or RGBA picture, decoded with zlib; pixels as 0xRRGGBB.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// True when two colours match within a few levels per channel (levels of 0
// to 63 may be scaled to bytes by shifting or by exact scaling).
bool sameColor(std::uint32_t a, std::uint32_t b);

} // namespace program_test
