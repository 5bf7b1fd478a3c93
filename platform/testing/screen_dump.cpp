/*
 * Loads dump files into memory so that tests can compare single cells and pixels. readDump fetches
 * the bytes and throws when the file cannot be opened. TextDump splits them into lines and then
 * characters, and its readers all go through cell, which handles positions outside the grid.
 * Picture decodes a PNG in its constructor: it gathers the chunks, inflates them, undoes the row
 * filters and packs the colours.
 */
#include "platform/testing/screen_dump.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace program_test {

namespace {

std::string readDump(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lead byte gives the length of each character: "a═" starts with 0x61 and 0xE2, so it splits
// into 1 and 3 bytes. The input has to be well-formed UTF-8, as continuation bytes are not
// checked.
std::vector<std::string> codePoints(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        cells.push_back(line.substr(i, length));
        i += length;
    }
    return cells;
}

// The casts through uint8_t stop bytes from 0x80 up being sign-extended. Bytes 00 00 03 20 give
// 800. Four bytes must be present from `at`.
std::uint32_t bigEndian(const std::string& data, std::size_t at) {
    return (std::uint32_t(std::uint8_t(data[at])) << 24) | (std::uint32_t(std::uint8_t(data[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(data[at + 2])) << 8) | std::uint32_t(std::uint8_t(data[at + 3]));
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b, as PNG requires. For 10,
// 20 and 15 the estimate is 15, so c wins with distance 0.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

TextDump::TextDump(const std::filesystem::path& file) {
    std::istringstream in(readDump(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Empty lines are kept as empty rows, so that later rows keep their numbers.
        rows_.push_back(codePoints(line));
    }
}

std::string TextDump::cell(int row, int column) const {
    if (row < 1 || row > rows()) return " ";
    const auto& cells = rows_[row - 1];
    return column >= 1 && column <= static_cast<int>(cells.size()) ? cells[column - 1] : " ";
}

// `length` counts characters, so the returned string can have more bytes than that.
std::string TextDump::cells(int row, int column, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += cell(row, column + i);
    return text;
}

// Reads columns 1 to 80. Trimming by byte cannot split a character, since a space byte never
// occurs inside a longer UTF-8 sequence.
std::string TextDump::row(int row) const {
    std::string text = cells(row, 1, 80);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

Picture::Picture(const std::filesystem::path& file) {
    const std::string data = readDump(file);
    if (data.size() < 8 || data.compare(1, 3, "PNG") != 0) throw std::runtime_error("not a PNG");
    std::string compressed;
    int channels = 0;
    for (std::size_t at = 8; at + 8 <= data.size();) {
        const std::uint32_t length = bigEndian(data, at);
        const std::string type = data.substr(at + 4, 4);
        const std::size_t body = at + 8;
        if (type == "IHDR") {
            width_ = static_cast<int>(bigEndian(data, body));
            height_ = static_cast<int>(bigEndian(data, body + 4));
            const int depth = std::uint8_t(data[body + 8]), colorType = std::uint8_t(data[body + 9]);
            const int interlace = std::uint8_t(data[body + 12]);
            // Only 8-bit, non-interlaced RGB (type 2) and RGBA (type 6) are decoded below; other
            // forms throw here.
            if (depth != 8 || interlace != 0 || (colorType != 2 && colorType != 6))
                throw std::runtime_error("PNG form not read here");
            channels = colorType == 2 ? 3 : 4;
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of a single zlib stream, so they are joined before
            // inflating.
            compressed += data.substr(body, length);
        } else if (type == "IEND") {
            break;
        }
        // Steps over the body and the 4-byte checksum that follows it.
        at = body + length + 4;
    }
    const std::size_t stride = static_cast<std::size_t>(width_) * channels;
    // Each row is preceded by one filter byte: 800 RGB pixels take 2400 bytes, stored as 2401.
    std::vector<unsigned char> raw((stride + 1) * height_);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size())
        throw std::runtime_error("PNG data does not inflate");

    std::vector<unsigned char> image(stride * height_);
    for (int y = 0; y < height_; ++y) {
        const unsigned char filter = raw[y * (stride + 1)];
        const unsigned char* in = &raw[y * (stride + 1) + 1];
        unsigned char* out = &image[y * stride];
        const unsigned char* up = y > 0 ? &image[(y - 1) * stride] : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // a is the same channel one pixel to the left, b the one above and c the one above
            // left, all already decoded, which is why rows run top down. Neighbours outside the
            // picture count as 0.
            const int a = i >= static_cast<std::size_t>(channels) ? out[i - channels] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= static_cast<std::size_t>(channels) ? up[i - channels] : 0;
            int predictor = 0;
            switch (filter) {
            case 0: predictor = 0; break;
            case 1: predictor = a; break;
            case 2: predictor = b; break;
            case 3: predictor = (a + b) / 2; break;
            case 4: predictor = paeth(a, b, c); break;
            default: throw std::runtime_error("bad PNG filter");
            }
            // The sum wraps at 256: 250 plus a predictor of 10 gives 4.
            out[i] = static_cast<unsigned char>(in[i] + predictor);
        }
    }
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (std::size_t p = 0; p < pixels_.size(); ++p) {
        // An alpha byte, where there is one, is left out.
        const unsigned char* px = &image[p * channels];
        pixels_[p] = (std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2];
    }
}

bool sameColor(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // A top level of 63 becomes 252 by shifting and 255 by exact scaling; the difference of 3
        // stays within the limit.
        if (std::abs(ca - cb) > 4) return false;
    }
    return true;
}

} // namespace program_test
