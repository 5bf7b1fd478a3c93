// FENDIKRA: portal frames of variable depth, haunched lattice girders of
// U-profile chords and C-profile lattice on columns of varying section
// (menu letter F).
#pragma once

#include "haunched_frame.h"

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/catalogue.h"
#include "common/data_entry.h"
#include "common/report.h"
#include "common/results.h"

#include <vector>

namespace fendikra {

inline constexpr const char* title =
    "   DIMENSIONAMIENTO DE PORTICOS DE SECCION VARIABLE PERFILES   LRFD  DATOS   ";
inline constexpr const char* reportPath = "C:\\KORVEN\\PORTICO SECCION VARIABLE .TXT";
inline constexpr const char* reportTitle = " DIMENSIONAMIENTO DE PORTICO DE SECCION U VARIABLE ";
inline constexpr float areaFactor = 7; // K of the short-column area

// Every variable of the program, 0 at start and kept for the whole run.
struct Fendikra : Variables {
    common::ProfileCatalogue catalogue;
    common::BuiltInTable table{common::profileCatalogueItems()};
};

// The portal frames' data-entry screen with its own title.
common::DataEntryScreen dataEntryScreen(Fendikra& v);

// Block 107, blocks 110-250 with block 115, the haunched frame (270-410),
// the catalogue (427-486) and the member design (540-583).  May raise a
// stop message.
void computationPass(Fendikra& v);

// Blocks 800-850 (MAYOR is set, block 841); questions on rows 19 and 20.
common::ResultsScreen resultsScreen(Fendikra& v);

// Blocks 3500-4198: the 50 report lines.
std::vector<common::ReportLine> reportLines(const Fendikra& v);

// The report file of the last pass: path, opening at 3503, lines and the
// block of each line.
common::Report report(const Fendikra& v);

common::Calculator calculator(Fendikra& v);

} // namespace fendikra
