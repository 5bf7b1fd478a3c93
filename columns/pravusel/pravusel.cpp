/*
 * Assembles the calculator from its entry screen, computation pass, results screen and report,
 * which all work on one Pravusel object.
 */
#include "columns/pravusel/pravusel.h"

#include "columns/analysis/column_analysis.h"
#include "columns/analysis/column_entry.h"
#include "common/roundbar_member_design.h"
#include "columns/pravusel/report_lines.h"
#include "columns/pravusel/result_lines.h"
#include "common/portal_calculator.h"

namespace pravusel {

common::DataEntryScreen dataEntryScreen(Pravusel& v)
{
    return columns::columnEntryScreen(v, entryTitle, columns::purlinWeightPerMetreLabel);
}

void computationPass(Pravusel& v)
{
    // Must run first: it sets the forces to be sized, and its stop skips the table and the sizing.
    columns::columnAnalysis(v);                 // 110-410
    common::loadRoundBarTable(v.bars, v.table); // 430-520
    common::designRoundBarMembers(v);           // 540-580
}

common::Calculator calculator(Pravusel& v)
{
    // The screen holds pointers into v, so v must outlive the calculator.
    common::Calculator c = common::portalCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                                                    [](const Pravusel& v) { return report(v); });
    c.structuresQuestion = structuresQuestion;
    return c;
}

} // namespace pravusel
