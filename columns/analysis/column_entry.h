// The data-entry screen of the column calculators: the fourteen inputs,
// headings, slope gate and zero checks of the portal frames' screen, with
// the column's own labels for the purlin weight, the frame spacing, the free
// chord length and the transverse dimension.
#pragma once

#include "columns/analysis/column_variables.h"
#include "common/data_entry.h"

#include <string_view>

namespace columns {

// Row 10, 12 and 13 labels, the same in both column calculators.
inline constexpr std::string_view spacingLabel =
    "   SEPARACION ENTRE PORTICOS O CERCHAS  ..........(m)       SEP =        ";
inline constexpr std::string_view chordLengthLabel =
    "   LONGITUD LIBRE DE CORDON DE LA COLUMNA .........(cm)      LO =        ";
inline constexpr std::string_view transverseLabel =
    "   DIMENSION TRANSVERSAL DE LA COLUMNA  ...........(cm)      HP =        ";
// Row 8: PRAVUSEL gives the purlin weight per metre, WENDIXAR per purlin.
inline constexpr std::string_view purlinWeightPerMetreLabel =
    "   PESO DE UNA VIGUETA O CORREA  ..................(kgf/m)   PV =        ";
inline constexpr std::string_view purlinWeightLabel =
    "   PESO DE UNA VIGUETA O CORREA  ..................(kgf)     PV =        ";

common::DataEntryScreen columnEntryScreen(ColumnVariables& v, std::string_view title,
                                          std::string_view purlinLabel);

} // namespace columns
