// ZELMODIR: roof purlins of one lipped C profile, bent about both axes at
// once, the lightest profile whose combined bending stress stays below the
// design stress (menu letter A).
#pragma once

#include "purlins/loads/purlin_loads.h"

#include "common/builtin_table.h"
#include "common/calculator.h"
#include "common/catalogue.h"
#include "common/data_entry.h"
#include "common/report.h"
#include "common/results.h"
#include "common/stop.h"

#include <string>
#include <vector>

namespace zelmodir {

inline constexpr const char* reportPath = "C:\\KORVEN\\CORREAS.TXT";
inline constexpr common::StopMessage noProfile{"NO EXISTE PERFIL ADECUADO REVISA ENTER PARA SEGUIR", 5, 15,
                                               common::Beeps::AfterCursor};

// Every variable of the program, 0 at start and kept for the whole run.
struct Zelmodir : purlins::PurlinVariables {
    float H = 0;  // column height, m: shown, typed and required, used by nothing
    float FY = 0; // yield stress, kgf/cm2
    // Blocks 440-680: D$, PT, WY and WX of the C-only list.
    common::ProfileCatalogue catalogue;
    common::BuiltInTable table{common::cProfileCatalogueItems()};
    // Blocks 710-785 and 842.
    float AD = 0;         // design stress FY/1.12, kgf/cm2
    common::Column FB{};  // combined bending stress of each row examined, kgf/cm2
    float U = 0;          // row of the chosen profile
    float RESX = 0;       // WX of the chosen profile, cm3
    std::string projectName; // C$
    float NARCOS = 0;        // trusses or frames to build
};

// The data-entry screen: inputs, headings, the slope gate, zero checks.
common::DataEntryScreen dataEntryScreen(Zelmodir& v);

void designStress(Zelmodir& v);  // 710: AD
void selectProfile(Zelmodir& v); // 730-785: FB, U, or the stop message
// Blocks 100 to 785: loads, catalogue, selection.  May raise the stop message.
void computationPass(Zelmodir& v);

// The deflection estimate of the chosen row (842, 856; again at 4081).
void chosenModulus(Zelmodir& v);                   // RESX = WX(U)
float allowedDeflection(const Zelmodir& v);        // span / 250, mm
double actualDeflection(const Zelmodir& v);        // mm, before its whole rounding

// Blocks 791-890: the result lines (RESX is set) and the two questions.
common::ResultsScreen resultsScreen(Zelmodir& v);

// Blocks 3500-4087: the 33 report lines.
std::vector<common::ReportLine> reportLines(const Zelmodir& v);
// The report file: its path, those lines and the block of each.
common::Report report(const Zelmodir& v);

// The whole calculator for the frame.
common::Calculator calculator(Zelmodir& v);

} // namespace zelmodir
