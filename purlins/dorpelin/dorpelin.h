// DORPELIN: ladder-and-lattice purlins (menu letter B): two top chords side
// by side joined by rungs every LO, one bottom chord HV below them and one
// vertical lattice of round bars; chords of round bars or angles.
#pragma once

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/report.h"
#include "common/results.h"
#include "purlins/lattice/variables.h"

namespace dorpelin {

inline constexpr const char* entryTitle =
    "   DIMENSIONAMIENTO DE VIGUETAS DE ESCALERILLA Y RETICULADO   LRFD   DATOS   ";
inline constexpr const char* spacingLabel =
    "   SEPARACION DE ESCALERILLAS (TRAVESAÑOS)    .....(cm)      LO =        ";
inline constexpr const char* reportPath = "C:\\KORVEN\\CORREAS DE ESCALERILLA Y UN RETICULADO .TXT";
inline constexpr const char* reportTitle = " DIMENSIONAMIENTO DE VIGUETAS ESCALERILLA Y RETICULADO";

// Every variable of the program and its built-in table, the round bars and angles.
struct Dorpelin : purlins::LatticePurlinVariables {
    common::BuiltInTable table{common::roundBarTableItems()};
};

common::DataEntryScreen dataEntryScreen(Dorpelin& v);

// Blocks 108-790: loads, ladder forces, the round-bar table, member design,
// section inertia.  May raise a stop message.
void computationPass(Dorpelin& v);

// Rows 6-14: depth, chord spacing, rung spacing, chords, lattice, rungs,
// stiffeners, deflection.
common::ResultsScreen resultsScreen(const Dorpelin& v);

// Blocks 3500-4130.
common::Report report(const Dorpelin& v);

common::Calculator calculator(Dorpelin& v);

} // namespace dorpelin
