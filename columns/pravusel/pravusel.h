// PRAVUSEL: built-up columns of a shed frame, four round-bar chords joined
// by round-bar lattices, loaded by the roof and the wind (menu letter J).
#pragma once

#include "columns/pravusel/variables.h"
#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/data_entry.h"

namespace pravusel {

inline constexpr const char* entryTitle =
    "   DIMENSIONAMIENTO DE COLUMNAS 4 CORDONES Y RETICULADOS      LRFD   DATOS   ";
inline constexpr const char* structuresQuestion = "CUANTOS CERCHAS SE CONSTRUIRAN";

// Every variable of the program and its built-in table, the round bars.
struct Pravusel : Variables {
    common::BuiltInTable table{common::roundBarTableItems()};
};

common::DataEntryScreen dataEntryScreen(Pravusel& v);

// Blocks 110-580: the column analysis, the round-bar table, member design.
// May raise a stop message.
void computationPass(Pravusel& v);

common::Calculator calculator(Pravusel& v);

} // namespace pravusel
