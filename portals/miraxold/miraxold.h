// MIRAXOLD: portal frames of constant depth, lattice girders of U-profile
// chords and C-profile lattice (menu letter E).
#pragma once

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/catalogue.h"
#include "common/data_entry.h"
#include "common/portal_variables.h"
#include "common/report.h"
#include "common/results.h"

#include <vector>

namespace miraxold {

inline constexpr const char* reportPath = "C:\\KORVEN\\PORTICO DE SECCION CONSTANTE PERFILES .TXT";
inline constexpr float areaFactor = 7; // K of the short-column area

// Every variable of the program, 0 at start and kept for the whole run.
struct Miraxold : common::PortalVariables {
    common::ProfileCatalogue catalogue;
    common::BuiltInTable table{common::profileCatalogueItems()};
};

// The data-entry screen: inputs, headings, the slope gate, zero checks.
common::DataEntryScreen dataEntryScreen(Miraxold& v);

// Blocks 110 to 583: loads, gable frame, catalogue, member design.  May
// raise a stop message.
void computationPass(Miraxold& v);

// Blocks 800-853 (MAYOR is set, block 841) and the question row.
common::ResultsScreen resultsScreen(Miraxold& v);

// Blocks 3500-4098: the 52 report lines.
std::vector<common::ReportLine> reportLines(const Miraxold& v);

// The report file of the last pass: path, lines and the block of each line.
common::Report report(const Miraxold& v);

// The whole calculator for the frame.
common::Calculator calculator(Miraxold& v);

} // namespace miraxold
