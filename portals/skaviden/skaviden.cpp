/*
 * Binds the shared portal calculator to this program's variables, entry title, computation and
 * output. One Skaviden object carries the data from each step to the next.
 */
#include "portals/skaviden/skaviden.h"

#include "common/loads.h"
#include "common/portal_calculator.h"
#include "common/portal_entry.h"
#include "portals/skaviden/girder_forces.h"
#include "common/roundbar_member_design.h"
#include "portals/skaviden/report_lines.h"
#include "portals/skaviden/result_lines.h"

namespace skaviden {

common::DataEntryScreen dataEntryScreen(Skaviden& v) { return common::portalEntryScreen(v, entryTitle); }

void computationPass(Skaviden& v)
{
    // The order matters: the frame analysis needs the loads, and the member design needs both its
    // forces and the loaded bars. A stop thrown midway skips the remaining steps.
    common::snowAndWindLoads(v);               // 110-250
    frameAnalysis(v);                          // 270-425
    common::loadRoundBarTable(v.bars, v.table); // 430-520
    common::designRoundBarMembers(v);          // 530-580
}

common::Calculator calculator(Skaviden& v)
{
    return common::portalCalculator(v, dataEntryScreen(v), computationPass, resultsScreen,
                                    [](const Skaviden& v) { return report(v); });
}

} // namespace skaviden
