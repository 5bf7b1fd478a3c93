// BILDAVOR: circular arches of 60 degrees built as a lattice girder of four
// round-bar chords and round-bar lattice (menu letter G).
#pragma once

#include "arches/bildavor/variables.h"
#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/data_entry.h"

namespace bildavor {

inline constexpr const char* entryTitle =
    "   DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE 4 CORDONES   LRFD   DATOS  ";
// The hand-over of a declined report (block 1070) names the menu in lower
// case; "S" at the prompt and the end of the report name it with "C:".
inline constexpr const char* reportEndMenuPath = "C:\\QUELTARO\\MENU.exe";
inline constexpr int leaveBlock = 1070;

// Every variable of the program and its built-in table, the seven bars.
struct Bildavor : Variables {
    common::BuiltInTable table{common::roundBarTableItems(common::RoundBarContent::BarsOnly)};
};

common::DataEntryScreen dataEntryScreen(Bildavor& v);

// Blocks 110-1036: the arch analysis, the round-bar table, member design.
// May raise a stop message.
void computationPass(Bildavor& v);

common::Calculator calculator(Bildavor& v);

} // namespace bildavor
