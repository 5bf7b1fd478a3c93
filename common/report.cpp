/*
 * Turns already computed values into report lines held in memory, and separately writes a finished
 * list of lines to disk. The builders only assemble items and touch no file; a calculator joins
 * their lines in the order they are to be printed and puts them in a Report. The writer then walks
 * that list once, counting lines from 1 and looking each number up in the block table to set the
 * current statement. Line lists and block tables are built apart, so adding or removing a line
 * means renumbering the runs after it.
 */
#include "common/report.h"

#include "platform/screen.h"
#include "platform/textfile.h"

namespace common {

namespace {
// Each item holds its text as its own string, so a line stays valid after the names and
// temporaries it was built from are gone.
ReportLine line(std::initializer_list<LineItem> items) { return ReportLine(items); }
ReportLine text(std::string_view t) { return {textItem(t)}; }
} // namespace

// The runs of rest are not shifted: their firstLine values must already count from the top of the
// whole report. head is a copy, so the caller's table stays as it was.
LineBlocks joinBlocks(LineBlocks head, const LineBlocks& rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}

int lineBlock(const LineBlocks& blocks, int line, int before) {
    int block = before;
    for (const LineBlock& run : blocks) {
        if (run.firstLine > line) break;
        block = run.block;
    }
    return block;
}

void writeReport(const Report& report) {
    platform::TextFile file;
    platform::setStatement(report.openBlock);
    file.openForWriting(report.path);
    int number = 0;
    for (const ReportLine& items : report.lines) {
        // Set before the file is tested, and the count goes up on failed lines too, so a dialog
        // from either path names the block of its own line.
        platform::setStatement(lineBlock(report.lineBlocks, ++number, report.openBlock));
        if (!file.ok()) {
            // No file: one "Bad file name or number" per line, nothing written.
            file.endLine();
            continue;
        }
        for (const LineItem& item : items) {
            switch (item.kind) {
            case LineItem::Kind::Text: file.writeText(item.text); break;
            case LineItem::Kind::Number: file.writeNumber(item.number); break;
            // The double is handed over unrounded, unlike a Number item, whose float is already
            // the value to show.
            case LineItem::Kind::Whole: file.writeWhole(item.whole); break;
            }
        }
        file.endLine();
    }
    // Closed here, so the whole report is on disk before the menu starts.
    file.close();
}

// more must not be the same vector as lines, since inserting a vector's own range into itself is
// undefined.
void appendLines(std::vector<ReportLine>& lines, const std::vector<ReportLine>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// Date and time are fixed when these lines are built, not when the file is written. The order and
// number of lines here must stay in step with headerBlocks: n leading blanks give n + 12 lines, so
// a report's body starts at line n + 13.
std::vector<ReportLine> reportHeader(std::string_view title, const std::string& projectName, float CN,
                                     float SEP, float PE, float HN, float VV, const ReportHeaderForm& form) {
    std::vector<ReportLine> lines(form.leadingBlankLines);
    appendLines(lines, {
        text(title),
        {},
        line({textItem("   PROYECTO:"), textItem(projectName)}),
        line({textItem("   FECHA:"), textItem(platform::dateText()), textItem("   HORA:"),
              textItem(platform::timeText())}),
        {},
        text("   VALORES DE DISEÑO"),
        {},
    });
    appendLines(lines, designValueLines(CN, SEP, PE, HN, VV, form));
    lines.push_back({});
    return lines;
}

LineBlocks headerBlocks(int leadingBlankLines) {
    const int n = leadingBlankLines;
    LineBlocks blocks;
    if (n > 0) blocks.push_back({1, 3510});
    return joinBlocks(blocks, {{n + 1, 3520}, {n + 3, 3540}, {n + 4, 3542}, {n + 5, 3550}, {n + 6, 3560},
                               {n + 8, 3570}, {n + 9, 3575}, {n + 10, 3580}, {n + 11, 3590}});
}

std::vector<ReportLine> designValueLines(float CN, float SEP, float PE, float HN, float VV,
                                         const ReportHeaderForm& form) {
    // CN = 300 with SEP = 6 shows 50. SEP must not be 0 when this quotient is shown; when
    // form.snowLine is set the result goes unused.
    const double snow = form.snowPerFrameSpacing ? double(CN) / SEP : double(CN);
    return {
        form.snowLine ? *form.snowLine
                      : line({textItem("   CARGA DE NIEVE MAXIMA:"), hundredthsItem(snow), textItem(" Kg/m2")}),
        line({textItem("   PESO ESPECIFICO DE LA NIEVE:"), numberItem(PE), textItem(form.snowWeightUnit)}),
        line({textItem("   EQUIVALENTE A:"), formulaItem(double(HN) * 100), textItem(" cm ACUMULADOS")}),
        line({textItem("   VELOCIDAD MAXIMA DE VIENTOS:"), numberItem(VV), textItem(" Km/hr")}),
    };
}

std::vector<ReportLine> projectDateTimeLines(const std::string& projectName) {
    return {
        line({textItem("PROYECTO:"), textItem(projectName)}),
        line({textItem("FECHA:"), textItem(platform::dateText())}),
        line({textItem("HORA:"), textItem(platform::timeText())}),
    };
}

// The height is shown as a whole number, so 3.5 appears as 4, while the shear keeps its stored
// decimals.
std::vector<ReportLine> columnDesignLines(float H, float FCDIS, float MFDIS) {
    return {
        text("   DATOS PARA DISEÑO DE COLUMNAS:"),
        line({textItem("   ALTURA DE COLUMNA CONSIDERADO:"), wholeItem(H), textItem("m")}),
        line({textItem("   CARGA SOPORTADA POR UNA COLUMNA:"), numberItem(FCDIS), textItem("Kgf")}),
        line({textItem("   MOMENTO SOBRE LA COLUMNA:"), hundredthsItem(MFDIS), textItem("Kgf m")}),
    };
}

std::vector<ReportLine> structuralDataHeading() { return {text("   DATOS ESTRUCTURALES"), {}}; }

ReportLine spanLine(float L) { return line({textItem("   LUZ DEL PORTICO:"), numberItem(L), textItem(" m")}); }

// The unit is fixed text and nothing is converted, so a caller that holds the depth in metres must
// pass centimetres.
ReportLine depthLine(float HP) {
    return line({textItem("   PERALTE DEL PORTICO:"), numberItem(HP), textItem(" cm")});
}

ReportLine weldSpacingLine(float LO) {
    return line({textItem("   SEPARACION DE PUNTOS SOLDADOS:"), numberItem(LO), textItem(" cm.")});
}

// ANR is in radians. PI comes from the program variables, so it must have been set before this
// line is built; a quarter of PI shows 45.
ReportLine latticeAngleLine(float ANR, float PI) {
    return line({textItem("   ANGULO DE RETICULADO:"), wholeItem(double(ANR) * 180 / PI), textItem(" Grados")});
}

ReportLine topChordLine(const std::string& uName) {
    return line({textItem("   CORDON SUPERIOR PERFIL U "), textItem(uName)});
}

ReportLine bottomChordLine(const std::string& uName) {
    return line({textItem("   CORDON INFERIOR PERFIL U "), textItem(uName)});
}

ReportLine latticeLine(const std::string& cName) {
    return line({textItem("   RETICULADO PERFIL C      "), textItem(cName)});
}

ReportLine columnDataHeading() { return text("   DATOS DE LAS COLUMNAS:"); }

ReportLine columnChordLine(const std::string& uName) {
    return line({textItem("   CORDONES PERFIL U "), textItem(uName)});
}

ReportLine columnLatticeLine(const std::string& cName) {
    return line({textItem("   RETICULADO PERFIL C "), textItem(cName)});
}

ReportLine yieldStressLine(float FY) {
    return line({textItem("   TENSION DE FLUENCIA DEL MATERIAL: "), numberItem(FY), textItem(" Kgf / cm2")});
}

ReportLine allowableCompressionLine(float SADMC) {
    return line({textItem("   TENSION ADMISIBLE EN COMPRESION : "), wholeItem(SADMC), textItem("Kgf/cm2")});
}

ReportLine allowableTensionLine(float SADMT) {
    return line({textItem("   TENSION ADMISIBLE EN TRACCION : "), wholeItem(SADMT), textItem("Kgf/cm2")});
}

ReportLine baseMomentLine(float M1) {
    return line({textItem("   MOMENTO MAXIMO EN LA BASE:"), numberItem(M1), textItem("Kgf m")});
}

ReportLine baseShearLine(float H1) {
    return line({textItem("   FUERZA CORTANTE MAXIMA EN LA BASE:"), numberItem(H1), textItem("Kgf")});
}

ReportLine verticalReactionLine(float V1) {
    return line({textItem("   REACCION VERTICAL EN LA BASE:"), numberItem(V1), textItem("Kgf")});
}

ReportLine geometricDataHeading() { return text("   DATOS GEOMETRICOS"); }

// For F = 10, H = 5 and NARCOS = 3 the totals are 66 + 30 = 96, 62.7 + 30 = 92.7 and 95.7 + 43.5 =
// 139.2. The casts keep every product in double, so the only narrowing to float is the one in
// formulaItem.
std::vector<ReportLine> lengthTotalLines(float F, float H, float NARCOS) {
    using D = double;
    return {
        line({textItem("   LONGITUD TOTAL DE CORDONES SUPERIORES Y CORDONES EXTERIORES :"),
              formulaItem(D(F) * 1.1 * NARCOS * 2 + D(H) * 2 * NARCOS), textItem("m")}),
        line({textItem("   LONGITUD TOTAL DE CORDONES INFERIORES Y CORDONES INTERIORES :"),
              formulaItem(D(F) * 1.1 * 0.95 * NARCOS * 2 + D(H) * 2 * NARCOS), textItem("m")}),
        line({textItem("   LONGITUD TOTAL RETICULADO LATERAL INCLUYE COLUMNAS:"),
              formulaItem(D(F) * 1.1 * 2.9 * NARCOS + D(H) * 2.9 * NARCOS), textItem("m")}),
    };
}

std::vector<ReportLine> reportClosing(int indent, int blankLines) {
    // Parentheses make this a count of empty lines, which must not be negative; the signature
    // follows as one more line, so the default gives five.
    std::vector<ReportLine> lines(blankLines);
    lines.push_back(text(std::string(indent, ' ') + "ENCARGADO O RESPONSABLE"));
    return lines;
}

} // namespace common
