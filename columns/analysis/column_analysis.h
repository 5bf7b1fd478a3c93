// The column analysis (blocks 110-410) that both column calculators run
// unchanged after "OK": the roof loads on one column and the wind moments at
// the column bases, no load combination; the amplification of the larger
// base moment; the shear; the chord and lattice forces.  One function per
// step over the program variables.
#pragma once

#include "columns/analysis/column_variables.h"
#include "common/sizing.h"
#include "common/stop.h"

namespace columns {

// Blocks 110-240, the column load model.
void roofGeometry(ColumnVariables& v);         // 110: PI, HC, F
void columnLoads(ColumnVariables& v);          // 120: CM, CN
void windPressures(ColumnVariables& v);        // 130-150: CB, CBC, VB, VBT, VBX, CS, VS, VSX
void windBaseMoments(ColumnVariables& v);      // 170-180: MMAXB, MMAXS
void designMoment(ColumnVariables& v);         // 210-240: MFDIS
void columnLoadModel(ColumnVariables& v);      // the five in order

// Blocks 270-300, the moment amplification.
void requiredColumnInertia(ColumnVariables& v); // 270-280: IM, AE, LAC
void amplificationFactor(ColumnVariables& v);   // 290-300: MU, KF
void amplifiedMomentAndShear(ColumnVariables& v); // 300: MAMP, VMAX
void momentAmplification(ColumnVariables& v);   // the three in order

// Blocks 400-410, the column member forces: ANR, CO, COR, TR, LOR.
void columnMemberForces(ColumnVariables& v);

// Blocks 110-410 in order.  A zero axial load CM + CN (negative inputs
// only) leaves the amplification without a number, and no member can be
// sized for a force that is no number: the pass stops with `noNumber`
// (message 1, as the sizing's inertia search would) instead of going on.
void columnAnalysis(ColumnVariables& v, const common::StopMessage& noNumber = common::profileSizingStops.noFit);

} // namespace columns
