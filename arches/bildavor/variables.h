// BILDAVOR's program variables: the arch analysis's, those of the round-bar
// sizing subroutines, its round-bar table and its member design.
#pragma once

#include "arches/analysis/arch_analysis.h"
#include "common/roundbar_table.h"
#include "common/sizing.h"

#include <string>

namespace bildavor {

struct Variables : arches::ArchVariables, common::SizingVariables {
    // A() and I() of the program have rows 0 to 30; only rows 1 to 7 are
    // ever filled (the bars; no angle sections here) and the sizing reads
    // rows 1 to 13, so the table's 16 slots hold all that is read.
    common::RoundBarTable bars;
    float A = 0;     // area of the bar the sizing tries, then the area it leaves, cm2
    float TC = 0;    // section type of the tension sizing: never set, so bars
    float ANR = 0;   // angle of a lattice bar to the chords, rad (block 1012)
    float LOR = 0;   // length of a lattice bar, its buckling length, cm
    float ACS = 0;   // area of one top chord, cm2
    float ACI = 0;   // area of one bottom chord, cm2
    float SADMC = 0; // allowable stress of the compressed chords, kgf/cm2
    float DS = 0;    // top-chord diameter, mm (block 1051)
    float DI = 0;    // bottom-chord diameter, mm (block 1052)
    float MAYOR = 0; // the larger of DS and DI, for all four chords, mm
    std::string projectName; // C$
    float NARCOS = 0;        // arches to build
};

} // namespace bildavor
