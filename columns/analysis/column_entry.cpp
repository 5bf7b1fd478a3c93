/*
 * Takes the portal frames' entry screen and swaps in column labels for four rows.
 */
#include "columns/analysis/column_entry.h"

#include "common/portal_entry.h"

namespace columns {

common::DataEntryScreen columnEntryScreen(ColumnVariables& v, std::string_view title,
                                          std::string_view purlinLabel)
{
    common::DataEntryScreen screen = common::portalEntryScreen(v, title);
    // Rows are matched by name, not position; a row whose name matches none keeps its portal
    // label.
    for (common::EntryRow& row : screen.rows) {
        if (row.name == "PV") row.text = purlinLabel;
        if (row.name == "SEP") row.text = spacingLabel;
        if (row.name == "LO") row.text = chordLengthLabel;
        if (row.name == "HP") row.text = transverseLabel;
    }
    return screen;
}

} // namespace columns
