// NOSTAREL: triangular purlins (menu letter C): two top chords joined by the
// upper lattice welded every LO, one bottom chord HV below their plane and
// midway between them, and two side lattices of round bars; chords of
// round bars or angles.  DORPELIN's program with the triangle's forces.
#pragma once

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/report.h"
#include "common/results.h"
#include "purlins/lattice/variables.h"

namespace nostarel {

inline constexpr const char* entryTitle =
    "   DIMENSIONAMIENTO DE VIGUETAS DE TRES RETICULADOS           LRFD   DATOS   ";
inline constexpr const char* spacingLabel =
    "   SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR ....(cm)      LO =        ";
inline constexpr const char* reportPath = "C:\\KORVEN\\CORREAS TRIANGULARES .TXT";
// The ladder's title, as the program writes it.
inline constexpr const char* reportTitle = " DIMENSIONAMIENTO DE VIGUETAS ESCALERILLA Y RETICULADO";

struct Nostarel : purlins::LatticePurlinVariables {
    common::BuiltInTable table{common::roundBarTableItems()};
};

common::DataEntryScreen dataEntryScreen(Nostarel& v);

// Blocks 108-790: loads, triangle forces, the round-bar table, member
// design with the top chords buckling over LO/2, section inertia.
void computationPass(Nostarel& v);

// Rows 6-12: depth, chord spacing, weld-point spacing, chords, lattice,
// deflection.
common::ResultsScreen resultsScreen(const Nostarel& v);

common::Report report(const Nostarel& v);

common::Calculator calculator(Nostarel& v);

} // namespace nostarel
