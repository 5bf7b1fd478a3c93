/*
 * Keeps the table items as text, loads them through the built-in table's reader, and works out
 * inertia and diameter from a bar's area. A load fills the named variables first and then copies
 * them into the slot arrays, so both views agree afterwards. Reading is purely by position, so the
 * content given to the load has to match the one the item list was cut with.
 */
#include "common/roundbar_table.h"

#include "common/numbers.h"
#include "platform/screen.h"

namespace common {

namespace {

constexpr std::array<std::string_view, 19> items = {
    "0.317", "0.495", "0.713", "1.267", "1.979", "2.850", "5.067", // FEC .. FEU
    "1.032", "1.484", "2.194", "1.935", "2.323", "3.419",          // FAU .. FAS
    "0.416", "0.83",  "1.25",  "1.665", "3.33",  "4.6",            // MOU .. MOS
};

} // namespace

std::span<const std::string_view> roundBarTableItems(RoundBarContent content)
{
    std::span<const std::string_view> all(items);
    // lastBarRow doubles as a count because bar slots start at 1: rows 1 to 7 are the first seven
    // items.
    return content == RoundBarContent::BarsOnly ? all.first(lastBarRow) : all;
}

void loadRoundBarTable(RoundBarTable& t, BuiltInTable& in, RoundBarContent content)
{
    // Block 430.
    for (float* bar : {&t.FEC, &t.FESD, &t.FETO, &t.FEME, &t.FESO, &t.FETC, &t.FEU})
        *bar = in.readNumber();
    if (content == RoundBarContent::BarsAndAngles) {
        // Blocks 450 and 470.
        for (float* area : {&t.FAU, &t.FAD, &t.FAT, &t.FAC, &t.FACI, &t.FAS})
            *area = in.readNumber();
        for (float* inertia : {&t.MOU, &t.MODI, &t.MOT, &t.MOC, &t.MOCI, &t.MOS})
            *inertia = in.readNumber();
    }
    // Blocks 500-520.
    const float bars[] = {t.FEC, t.FESD, t.FETO, t.FEME, t.FESO, t.FETC, t.FEU};
    const float angleAreas[] = {t.FAU, t.FAD, t.FAT, t.FAC, t.FACI, t.FAS};
    const float angleInertias[] = {t.MOU, t.MODI, t.MOT, t.MOC, t.MOCI, t.MOS};
    for (int k = 0; k < 7; ++k)
        t.A[firstBarRow + k] = bars[k];
    for (int k = 0; k < 6; ++k) {
        t.A[firstAngleRow + k] = angleAreas[k];
        t.I[firstAngleRow + k] = angleInertias[k];
    }
}

float roundBarInertia(float A, float PI)
{
    // For an area of 1.267 this is 1.6053 / 12.566, about 0.128.
    return static_cast<float>(sq(A) / (4.0 * PI));
}

double roundBarDiameter(float A, float PI)
{
    return platform::squareRoot(static_cast<double>(A) * 4 / PI) * 10;
}

float roundBarDiameterShown(float A, float PI)
{
    return hundredthsRound(roundBarDiameter(A, PI));
}

} // namespace common
