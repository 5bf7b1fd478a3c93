// WENDIXAR: built-up columns of two U-profile chords joined by a lattice of
// lipped C profiles, loaded by the roof and the wind (menu letter K).
#pragma once

#include "columns/analysis/column_variables.h"
#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/catalogue.h"
#include "common/data_entry.h"
#include "common/portal_variables.h"
#include "common/report.h"
#include "common/results.h"
#include "common/sizing.h"

#include <string>
#include <vector>

namespace wendixar {

inline constexpr const char* title =
    "   DIMENSIONAMIENTO DE COLUMNAS 2 PERFILES U RETICULADO C     LRFD   DATOS   ";
inline constexpr const char* structuresQuestion = "CUANTAS CERCHAS SE CONSTRUIRAN";
inline constexpr const char* reportPath = "C:\\KORVEN\\COLUMNA DE 2 CORDONES PERFILES .TXT";
inline constexpr const char* reportTitle = " DIMENSIONAMIENTO DE COLUMNA DE CORDONES U Y RETICULADO C";
inline constexpr float areaFactor = 7; // K of the short-column area, both members

// The searches by inertia run over every row; the chords are picked by area
// from row 2 on (the two lightest U profiles never make a chord), the
// lattice from row 0.
inline constexpr common::SizingRules sizingRules{0, common::profileSizingStops, 2};

// Every variable of the program, 0 at start and kept for the whole run: the
// column analysis's, the sizing's and the member design's.
struct Wendixar : columns::ColumnVariables, common::SizingVariables, common::DesignVariables {
    std::string projectName; // C$
    float NARCOS = 0;        // trusses to build
    common::ProfileCatalogue catalogue;
    common::BuiltInTable table{common::profileCatalogueItems()};
};

// The data-entry screen: the fourteen inputs under the column labels, the
// slope gate, the zero checks.
common::DataEntryScreen dataEntryScreen(Wendixar& v);

// Blocks 540-583: exterior chord (compressed, U rows), lattice (C rows),
// interior chord (tension); may raise a stop message.
void designMembers(Wendixar& v);

// Blocks 110-583: column analysis, catalogue, member design.
void computationPass(Wendixar& v);

// Blocks 800-842 (MAYOR is set, block 841); questions on rows 19 and 20.
common::ResultsScreen resultsScreen(Wendixar& v);

// Blocks 3510-4098: the 38 report lines.
std::vector<common::ReportLine> reportLines(const Wendixar& v);
// The report file: its path, its lines and the block of each line (the
// opening at 3502).
common::Report report(const Wendixar& v);

common::Calculator calculator(Wendixar& v);

} // namespace wendixar
