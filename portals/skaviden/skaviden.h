// SKAVIDEN: portal frames of constant depth whose rafters and columns are
// lattice girders of four round-bar chords and round-bar lattice (menu
// letter D).
#pragma once

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/data_entry.h"
#include "portals/skaviden/variables.h"

namespace skaviden {

inline constexpr const char* entryTitle =
    "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA 4 CORDONES   LRFD   DATOS   ";

// Every variable of the program and its built-in table, the round bars.
struct Skaviden : Variables {
    common::BuiltInTable table{common::roundBarTableItems()};
};

common::DataEntryScreen dataEntryScreen(Skaviden& v);

// Blocks 110-580: loads, gable frame with the halved girder forces, the
// round-bar table, member design.  May raise a stop message.
void computationPass(Skaviden& v);

common::Calculator calculator(Skaviden& v);

} // namespace skaviden
