// The program variables of the column analysis (blocks 110-410): the inputs
// both column calculators share and every value the analysis sets, single
// precision, 0 at program start and kept across returns to the data-entry
// screen.  A calculator's variables derive from ColumnVariables.
#pragma once

#include "common/portal_variables.h"

namespace columns {

// The fourteen inputs (L, AL, H, PV, PMC, SEP, NV, LO, HP, FY, PP, PE, HN,
// VV) are those of the portal frames' data-entry screen; here HP is the
// transverse dimension of the column and LO the free chord length between
// welded points, both in cm.
struct ColumnVariables : common::PortalInputs {
    // Blocks 110-240: column load model.
    float PI = 0;            // 3.1416
    float HC = 0, F = 0;     // rise of the roof and length of one roof face, m
    float CM = 0, CN = 0;    // dead and snow load on one column, kgf
    float CB = 0, CBC = 0;   // pressure coefficients of the windward roof face and wall
    float VB = 0, VBT = 0;   // wind pressure on the windward wall and normal to its roof face, kgf/m2
    float VBX = 0;           // horizontal component of VBT
    float CS = 0, VS = 0;    // leeward suction coefficient and suction (negative), kgf/m2
    float VSX = 0;           // horizontal component of VS
    float MMAXB = 0;         // wind moment at the base of the windward column, kgf m
    float MMAXS = 0;         // the same at the leeward column
    float MFDIS = 0;         // the base moment of larger magnitude, with its sign

    // Blocks 270-300: moment amplification.
    float IM = 0;            // inertia required for CM + CN over H, cm4
    float AE = 0;            // area of depth HP with that inertia, cm2
    float LAC = 0;           // slenderness of the column
    float MU = 0;            // Euler load over the axial load
    float KF = 0;            // amplification factor
    float MAMP = 0;          // amplified moment, kgf m
    float VMAX = 0;          // largest shear, kgf

    // Blocks 400-410: member forces.
    float ANR = 0;           // lattice angle, rad
    float CO = 0;            // compression of one chord, kgf
    float COR = 0;           // force of one lattice bar, kgf
    float TR = 0;            // tension of one chord, kgf
    float LOR = 0;           // length of one lattice bar, cm
};

} // namespace columns
