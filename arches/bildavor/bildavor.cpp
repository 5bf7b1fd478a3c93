/*
 * Binds the arch analysis, bar table, member design, screens and report into one Calculator. Its
 * callbacks all work on the same Bildavor, so the results and the report show what the last pass
 * stored.
 */
#include "arches/bildavor/bildavor.h"

#include "arches/analysis/arch_entry.h"
#include "arches/bildavor/member_design.h"
#include "arches/bildavor/report_lines.h"
#include "arches/bildavor/result_lines.h"

namespace bildavor {

common::DataEntryScreen dataEntryScreen(Bildavor& v) { return arches::archEntryScreen(v, entryTitle); }

void computationPass(Bildavor& v)
{
    // Must come before designMembers, which reads FCDIS and MFDIS.
    arches::archAnalysis(v);                                                           // 110-992
    common::loadRoundBarTable(v.bars, v.table, common::RoundBarContent::BarsOnly);     // 994-1010
    designMembers(v);                                                                  // 1012-1036
}

common::Calculator calculator(Bildavor& v)
{
    common::Calculator c;
    c.structuresQuestion = arches::archStructuresQuestion;
    c.table = &v.table;
    c.screen = dataEntryScreen(v);
    // The callbacks hold v by reference, so v must outlive the returned Calculator.
    c.computationPass = [&v] { computationPass(v); };
    c.results = [&v] { return resultsScreen(v); };
    c.report = [&v] { return report(v); };
    c.leaveBlock = leaveBlock;
    c.reportEndMenuPath = reportEndMenuPath;
    return c;
}

} // namespace bildavor
