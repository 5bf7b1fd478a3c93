// TREMOLAX: circular arches of 60 degrees built as a lattice girder of two
// U-profile chords, the upper and the lower chord, and C-profile lattice
// (menu letter H).
#pragma once

#include "arches/analysis/arch_analysis.h"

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

namespace tremolax {

inline constexpr const char* title =
    "   DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE PERFILES U   LRFD   DATOS  ";
inline constexpr const char* reportPath = "C:\\KORVEN\\ARCO DE 2 CORDONES PERFILES.TXT";
inline constexpr const char* reportTitle = "DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE PERFILES U";
inline constexpr float areaFactor = 6; // K of the short-column area
inline constexpr int leaveBlock = 1170; // the hand-over after a declined report

// Blocks 1075-1139: the lattice geometry and the arguments and areas of the
// sizing calls; ACS, ACI, SADMC, Z1, Z2, Z3 and MAYOR as in the portal frames.
struct MemberDesignVariables : common::SizingVariables, common::DesignVariables {
    float ANR = 0; // lattice angle, rad
    float LOR = 0; // lattice bar length, cm
};

// Every variable of the program, 0 at start and kept for the whole run.
struct Tremolax : arches::ArchVariables, MemberDesignVariables {
    std::string projectName; // C$
    float NARCOS = 0;        // arches to build
    common::ProfileCatalogue catalogue;
    common::BuiltInTable table{common::profileCatalogueItems()};
};

// Blocks 20-104: the arch calculators' screen under TREMOLAX's title ("S"
// names the menu with a capital drive letter, the other hand-overs with the
// frame's lower-case path: the same file).
common::DataEntryScreen dataEntryScreen(Tremolax& v);

// Block 1075: ANR and LOR.
void latticeGeometry(Tremolax& v);
// Blocks 1080-1139: the chords and the lattice by the sign of MFDIS.  May
// raise a stop message.
void designMembers(Tremolax& v);

// The arch analysis (110-678), the catalogue (680-802), the member design.
void computationPass(Tremolax& v);

// Blocks 1148-1155 (MAYOR is set after the lattice line); questions on rows
// 19 and 20.
common::ResultsScreen resultsScreen(Tremolax& v);

// Blocks 3503-4098: the 42 report lines.
std::vector<common::ReportLine> reportLines(const Tremolax& v);
// The report file: its path, its lines and the block of each line.
common::Report report(const Tremolax& v);

common::Calculator calculator(Tremolax& v);

} // namespace tremolax
