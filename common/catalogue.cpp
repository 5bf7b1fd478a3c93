/*
 * Holds the profile tables as one flat run of texts and fills the column arrays by reading a
 * built-in table item by item. No item carries a label: the order of the load calls alone decides
 * which column a value lands in, so the lists, the load functions and the reading position have to
 * agree. The spans handed out view static storage and stay valid for the whole run.
 */
#include "common/catalogue.h"

namespace common {

namespace {
// Column after column, rows 0 to 16 each, as the loading blocks read them.
constexpr std::string_view items[] = {
    // D$: C names
    "50x25x15x2", "50x25x15x3", "80x40x15x2", "100x50x15x2", "125x50x15x2", "80x40x15x3",
    "150x50x15x2", "100x50x15x3", "200x50x15x2", "80x40x15x4", "125x50x15x3", "150x50x15x3",
    "100x50x15x4", "125x50x15x4", "200x50x15x3", "150x50x15x4", "200x50x15x4",
    // PT
    "1.81", "2.52", "2.78", "3.40", "3.80", "4.01", "4.19", "4.95", "4.97", "5.14", "5.54", "6.13",
    "6.40", "7.18", "7.31", "7.97", "9.54",
    // WY
    "1.17", "1.53", "3.18", "4.57", "4.70", "4.27", "4.79", "6.25", "4.91", "5.05", "6.43", "6.56",
    "7.55", "7.78", "6.74", "7.95", "8.18",
    // JY
    "1.81", "2.39", "8.07", "14.98", "16.16", "10.85", "17.13", "20.52", "18.60", "12.88", "22.16",
    "23.49", "24.86", "26.89", "25.51", "28.51", "30.97",
    // WX
    "3.20", "4.47", "8.81", "13.85", "18.63", "12.26", "23.83", "19.56", "35.49", "15.11", "26.48",
    "34.03", "24.50", "33.39", "51.04", "43.13", "65.14",
    // E$: U names (row 7 is stored as "100x15x3")
    "50x25x2", "50x25x3", "80x40x2", "100x50x2", "125x50x2", "80x40x3", "150x50x2", "100x15x3",
    "200x50x2", "80x40x4", "125x50x3", "150x50x3", "100x50x4", "125x50x4", "200x50x3", "150x50x4",
    "200x50x4",
    // PTU
    "1.47", "2.12", "2.41", "3.04", "3.43", "3.54", "3.82", "4.48", "4.61", "4.62", "5.07", "5.66",
    "5.87", "6.65", "6.83", "7.44", "9.01",
    // WYU
    "0.63", "0.91", "1.68", "2.66", "2.74", "2.45", "2.80", "3.89", "2.88", "3.17", "4.02", "4.11",
    "5.07", "5.24", "4.23", "5.36", "5.52",
    // JYU
    "1.13", "1.57", "4.89", "9.72", "10.40", "7.01", "10.94", "14.07", "11.75", "8.92", "15.08",
    "15.89", "18.08", "19.43", "17.08", "20.49", "22.06",
    // WXU
    "2.83", "3.88", "7.71", "12.30", "16.51", "10.97", "21.14", "17.69", "31.65", "13.85", "23.89",
    "30.70", "22.61", "30.70", "46.22", "39.62", "59.98",
    // AC
    "1.93", "2.84", "3.54", "4.34", "4.84", "5.11", "5.34", "6.31", "6.34", "6.55", "7.06", "7.81",
    "8.15", "9.15", "9.31", "10.15", "12.15",
    // ACU
    "1.87", "2.70", "3.07", "3.87", "4.37", "4.50", "4.87", "5.70", "5.87", "5.88", "6.45", "7.20",
    "7.47", "8.47", "8.70", "9.45", "11.47",
};
// A lost or doubled item would shift all that follow into the wrong row or column, so the count is
// fixed at compile time: 12 columns of 17 make 204. Two swapped items still pass.
static_assert(std::size(items) == 12 * 17);

// The C-only list of the single-profile purlins: the C names, weights, WY
// and WX columns of the same rows (JY left out), 68 items.
constexpr auto cItems = [] {
    std::array<std::string_view, 4 * 17> c{};
    std::size_t at = 0;
    // Column numbers count from 0 in the full list: WX is column 4, so its row 0 is item 4 * 17 +
    // 0 = 68, the text "3.20", and it lands at place 51 here.
    for (std::size_t column : {0, 1, 2, 4})
        for (std::size_t row = 0; row < 17; ++row) c[at++] = items[column * 17 + row];
    return c;
}();

void loadNames(NameColumn& column, BuiltInTable& table) {
    for (int row = 0; row <= lastCatalogueRow; ++row) column[row] = std::string(table.readText());
}

// Takes exactly 17 items, so the next call begins at the next column; slot 17 keeps its old
// content.
void loadNumbers(Column& column, BuiltInTable& table) {
    for (int row = 0; row <= lastCatalogueRow; ++row) column[row] = table.readNumber();
}
} // namespace

std::span<const std::string_view> profileCatalogueItems() { return items; }

std::span<const std::string_view> cProfileCatalogueItems() { return cItems; }

// Reads WX straight after WY, so the table must hold the C-only list; from the full list WX would
// receive the JY values.
void loadCProfileCatalogue(ProfileCatalogue& c, BuiltInTable& table) {
    loadNames(c.D, table);
    loadNumbers(c.PT, table);
    loadNumbers(c.WY, table);
    loadNumbers(c.WX, table);
}

// The area columns rise row by row, which lets a first-fit search stop at the lightest row that is
// large enough. JY does not rise this way: it falls from 16.16 in row 4 to 10.85 in row 5.
void loadProfileCatalogue(ProfileCatalogue& c, BuiltInTable& table) {
    loadNames(c.D, table);
    loadNumbers(c.PT, table);
    loadNumbers(c.WY, table);
    loadNumbers(c.JY, table);
    loadNumbers(c.WX, table);
    loadNames(c.E, table);
    loadNumbers(c.PTU, table);
    loadNumbers(c.WYU, table);
    loadNumbers(c.JYU, table);
    loadNumbers(c.WXU, table);
    loadNumbers(c.AC, table);
    loadNumbers(c.ACU, table);
}

} // namespace common
