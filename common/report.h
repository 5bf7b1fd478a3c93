// The report file: a table of lines written under C:\KORVEN\, each line
// handed to the file system when written, the file closed when the report
// ends (before the hand-over to the menu).  Plus the header, the named lines
// that recur in the reports of the suite and the closing signature.
#pragma once

#include "common/line_items.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

using ReportLine = LineItems; // an empty line is a blank line

// One run of a report's block table: the lines from `firstLine` (counted
// from 1) up to the first line of the next run are written by `block`.
struct LineBlock {
    int firstLine;
    int block;
};
using LineBlocks = std::vector<LineBlock>;

struct Report {
    std::string path; // e.g. "C:\\KORVEN\\PORTICO DE SECCION CONSTANTE PERFILES .TXT"
    std::vector<ReportLine> lines;
    int openBlock = 3502; // block of the opening (FENDIKRA and HULVRAKE 3503)
    // The block of every line, as the report's table numbers them: a dialog
    // raised while a line is written names its block.
    LineBlocks lineBlocks{};
    // The block of the hand-over after this report, when the body written
    // decides it (DORPELIN); 0: the calculator's.
    int handOverBlock = 0;
};

// `head`'s runs, then `rest`'s (which go on from the line after head's).
LineBlocks joinBlocks(LineBlocks head, const LineBlocks& rest);

// The block of report line `line` (from 1): the block of the run it falls
// in, or `before` ahead of the first run.
int lineBlock(const LineBlocks& blocks, int line, int before);

// Opens the path for writing (created or cut to 0), writes every line (items
// then CR LF) and closes the file.  After a failed opening that the user
// goes on from, each line raises "Bad file name or number" once.  The
// opening's dialogs name `openBlock`, each line's its own block.
void writeReport(const Report& report);

// Appends `more` to `lines`.
void appendLines(std::vector<ReportLine>& lines, const std::vector<ReportLine>& more);

// Where a calculator's header differs from the portal frames' one.
struct ReportHeaderForm {
    int leadingBlankLines = 4;                  // ZELMODIR 6, NOSTAREL 0
    bool snowPerFrameSpacing = true;            // CN/SEP; false: CN itself (the purlins)
    std::string_view snowWeightUnit = " Kg/m3"; // ZELMODIR "KgF/m3"
    // The snow line in full when a calculator words it otherwise (the
    // column calculators: the snow load on one column as computed).
    std::optional<ReportLine> snowLine = std::nullopt;
};

// Report lines 1-16: four blank lines, the title and a blank line, project,
// date and time (read now), blank, "   VALORES DE DISEÑO", blank, the snow
// load CN/SEP (hundredths), snow weight, snow height HN*100, wind speed, blank.
// `form` gives the other counts of blank lines, snow value and unit.
std::vector<ReportLine> reportHeader(std::string_view title, const std::string& projectName, float CN,
                                     float SEP, float PE, float HN, float VV, const ReportHeaderForm& form = {});

// The blocks of the header's lines, after `leadingBlankLines` blank lines
// (3510): the title and a blank line 3520, project 3540, date 3542, blank
// 3550, "   VALORES DE DISEÑO" and a blank line 3560, the four design values
// 3570, 3575, 3580, 3590, and the blank line after them 3590.
LineBlocks headerBlocks(int leadingBlankLines);

// The four design-value lines of every header: the snow load CN/SEP
// (hundredths), snow weight, snow height HN*100, wind speed, in `form`'s
// snow value and unit.
std::vector<ReportLine> designValueLines(float CN, float SEP, float PE, float HN, float VV,
                                         const ReportHeaderForm& form = {});

// The arch reports open with three lines of their own: "PROYECTO:" and the
// project name, "FECHA:" and the date, "HORA:" and the time (read now).
std::vector<ReportLine> projectDateTimeLines(const std::string& projectName);

// The arches' data for designing their columns: the heading, the column
// height (whole), the design shear as stored and the design moment with its
// sign (hundredths).
std::vector<ReportLine> columnDesignLines(float H, float FCDIS, float MFDIS);

// Named lines of the report body (texts begin with three blanks).
std::vector<ReportLine> structuralDataHeading();          // "   DATOS ESTRUCTURALES" and a blank line
ReportLine spanLine(float L);                              // "   LUZ DEL PORTICO:", L, " m"
ReportLine depthLine(float HP);                            // "   PERALTE DEL PORTICO:", HP, " cm"
ReportLine weldSpacingLine(float LO);                      // "   SEPARACION DE PUNTOS SOLDADOS:", LO, " cm."
ReportLine latticeAngleLine(float ANR, float PI);          // whole ANR*180/PI, " Grados"
ReportLine topChordLine(const std::string& uName);        // "   CORDON SUPERIOR PERFIL U ", E$(Z1)
ReportLine bottomChordLine(const std::string& uName);     // "   CORDON INFERIOR PERFIL U ", E$(Z3)
ReportLine latticeLine(const std::string& cName);         // "   RETICULADO PERFIL C      ", D$(Z2)
ReportLine columnDataHeading();                            // "   DATOS DE LAS COLUMNAS:"
ReportLine columnChordLine(const std::string& uName);     // "   CORDONES PERFIL U ", E$(MAYOR)
ReportLine columnLatticeLine(const std::string& cName);   // "   RETICULADO PERFIL C ", D$(Z2)
ReportLine yieldStressLine(float FY);                      // "   TENSION DE FLUENCIA DEL MATERIAL: ", FY, " Kgf / cm2"
ReportLine allowableCompressionLine(float SADMC);          // whole SADMC, "Kgf/cm2"
ReportLine allowableTensionLine(float SADMT);              // whole SADMT, "Kgf/cm2"
ReportLine baseMomentLine(float M1);                       // "   MOMENTO MAXIMO EN LA BASE:", M1, "Kgf m"
ReportLine baseShearLine(float H1);                        // "   FUERZA CORTANTE MAXIMA EN LA BASE:", H1, "Kgf"
ReportLine verticalReactionLine(float V1);                 // "   REACCION VERTICAL EN LA BASE:", V1, "Kgf"
ReportLine geometricDataHeading();                         // "   DATOS GEOMETRICOS"
// The three length totals of the portal frames (rafters F with 10 % added,
// columns H, NARCOS frames).
std::vector<ReportLine> lengthTotalLines(float F, float H, float NARCOS);
// Report lines 48-52: three blank lines, a blank line, 50 blanks (or
// `indent`: the purlins 37 or 38) and "ENCARGADO O RESPONSABLE"; BILDAVOR
// has `blankLines` 3 before the signature.
std::vector<ReportLine> reportClosing(int indent = 50, int blankLines = 4);

} // namespace common
