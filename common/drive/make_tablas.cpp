// Writes the buckling coefficient table TABLAS.DAT: one line "L,W" with CR LF
// for every whole slenderness L from 100 to 150, W with two decimals.  From
// 115 on W is the elastic ratio L^2/76.95^2; below it a smooth fit that
// meets 1.90 at 100.
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tablas OUTPUT\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    for (int L = 100; L <= 150; ++L) {
        const double l = L;
        const double w = L >= 115 ? l * l / (76.95 * 76.95)
                                  : 0.99 + l / 728 + std::pow(l / 153, 2) + std::pow(l / 143, 3);
        std::fprintf(out, "%d,%.2f\r\n", L, std::round(w * 100) / 100);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
