// HULVRAKE: two-slope portal frames (30 and 14 degrees) whose lattice girder
// has a bottom chord shaped as a circular arc, U-profile chords and C-profile
// lattice (menu letter I).
#pragma once

#include "two_slope_frame.h"

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/catalogue.h"
#include "common/data_entry.h"
#include "common/report.h"
#include "common/results.h"
#include "common/sizing.h"

#include <vector>

namespace hulvrake {

inline constexpr const char* title =
    "   PORTICOS DE DOBLE CAIDA Y ARCO DE DIRECTRIZ CIRCULAR      LRFD    DATOS   ";
inline constexpr const char* reportPath = "C:\\KORVEN\\PORTICOS DE DOS CAIDAS .TXT";
inline constexpr const char* reportTitle = " PORTICO DE DOBLE CAIDA Y ARCO DE DIRECTRIZ CIRCULAR ";
inline constexpr float areaFactor = 7; // K of the short-column area
inline constexpr float largestSpan = 60;
inline constexpr float onlySlope = 30;

// The sizing searches and the picks start at row 2; the stop texts name the
// depth HP, and the slenderness message stands at row 3.
inline constexpr common::SizingRules sizingRules{
    2,
    {
        common::profileSizingStops.noFit,
        {"REVISA EN DATOS HP , LO o FY, ENTER PARA SEGUIR", 5, 15, common::Beeps::None},
        {"LA PIEZA ES DEMASIADO ESBELTA, REVISA HP Y LO, ENTER PARA SEGUIR", 3, 15,
         common::Beeps::AfterCursor},
    },
};

// Every variable of the program, 0 at start and kept for the whole run.
struct Hulvrake : Variables {
    common::ProfileCatalogue catalogue;
    common::BuiltInTable table{common::profileCatalogueItems()};
};

// Its own data-entry screen: no HP row, the rows from FY on one higher, the
// prompt on row 21, the span and slope gates, and block 20 restoring the
// reading position of the built-in table.
common::DataEntryScreen dataEntryScreen(Hulvrake& v);

// Blocks 110-250 with its own 110, 130 and 250, the two-slope frame and the
// shear scan (270-371), the catalogue (427-486) and the member design
// (540-583) from row 2.  May raise a stop message.
void computationPass(Hulvrake& v);

// Blocks 800-852 (MAYOR is set, block 841); questions on rows 19 and 20.
common::ResultsScreen resultsScreen(Hulvrake& v);

// Blocks 3500-4098: the 49 report lines.
std::vector<common::ReportLine> reportLines(const Hulvrake& v);

// The report file of the last pass: path, opening at 3503, lines and the
// block of each line.
common::Report report(const Hulvrake& v);

common::Calculator calculator(Hulvrake& v);

} // namespace hulvrake
