// The loads and member forces of the lattice purlins: the purlin loads with
// the windward coefficient by roof type and the uplift moment (blocks
// 108-200), the forces of the ladder (DORPELIN) and of the triangle
// (NOSTAREL) (blocks 210-225), the section inertia (block 790) and the
// deflection check of the results screen and the report.
#pragma once

#include "purlins/lattice/variables.h"

namespace purlins {

// Block 120: TP = 2 (parabolic) sin(a - 0.349)/0.342*0.4; otherwise the
// two slopes' sin(a)*1.2 - 0.4.
void windwardCoefficientByRoofType(LatticePurlinVariables& v);
// Block 200, after MY: MIY = |C4Y*SEP^2/12|.
void upliftMoment(LatticePurlinVariables& v);
// Blocks 100-200 with the two steps above.
void latticePurlinLoads(LatticePurlinVariables& v);

// Block 210: ANR = atan(2*HV/LO), FC = MAY*SEP/2, CO = MY/(2*HV)*100.
void chordForces(LatticePurlinVariables& v);
// Block 220: TR = MY/HV*100 - FC/tan(ANR), COI = MIY/HV*100.
void bottomChordForces(LatticePurlinVariables& v);
// Block 225: SMV = HV*0.61.
void topChordSpacing(LatticePurlinVariables& v);

// The ladder's single vertical lattice: COR = FC/sin(ANR) (210) and LOR =
// sqrt(HV^2 + (LO/2)^2) (220); the rungs' DM (225).
void ladderLattice(LatticePurlinVariables& v);
void rungDiameter(LatticePurlinVariables& v);
// The triangle's two side lattices (225): AN2 = atan(SMV/(2*HV)), LOR =
// SMV/(2*sin(ANR)*sin(AN2)), COR = FC/(2*sin(ANR)*cos(AN2)).
void sideLattices(LatticePurlinVariables& v);

// Blocks 210-225 of each purlin.
void ladderForces(LatticePurlinVariables& v);
void triangleForces(LatticePurlinVariables& v);

// Block 790: IX = (HV/2)^2*2*ACS + (HV/2)^2*ACI.
void sectionInertia(LatticePurlinVariables& v);

// The allowed deflection SEP*1000/250, mm.
float allowedDeflection(const LatticePurlinVariables& v);
// The actual deflection 5/384*q*SEP^4/(E*IX) in mm, E = 2.1E6 kgf/cm2:
// SEP^4*62.004*(MAY/1000)/IX, the value the screen and the report round to
// a whole number.
double actualDeflection(const LatticePurlinVariables& v);

} // namespace purlins
