/*
 * Checks the text of the report lines and the bytes and dialogs of the file written from them. The
 * line builders return lists of items, which lineText joins into one string to compare. Date and
 * time come from a clock shared by the whole process, so the tests that build them fix it first
 * and set it again once the lines are built. The file tests pass writeReport a C: path that lands
 * in the TempDrive directory, and a DialogRecorder made before the write collects the dialogs.
 */
#include "common/report.h"

#include "fixtures.h"

#include "platform/src/clock.h"

#include <gtest/gtest.h>

namespace {

using common::lineText;
using testing_support::DialogRecorder;
using testing_support::TempDrive;

// With the default form the header has 16 lines: four blanks, the title at 4, project and date at
// 6 and 7, the heading at 9, the four design values at 11 to 14 and a closing blank. Inserting a
// line shifts these indices.
TEST(ReportLines, HeaderOfTheWorkedCase) {
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    // The snow load is printed divided by the fourth argument, 362.2 / 5 = 72.44, and the depth of
    // 0.5 goes out in centimetres as 50.
    const auto lines = common::reportHeader(" TITULO", "NAVE 1", 362.2f, 5, 150, 0.5f, 100);
    ASSERT_EQ(lines.size(), 16u);
    for (int i : {0, 1, 2, 3, 5, 8, 10, 15}) EXPECT_TRUE(lines[i].empty()) << i;
    EXPECT_EQ(lineText(lines[4]), " TITULO");
    EXPECT_EQ(lineText(lines[6]), "   PROYECTO:NAVE 1");
    EXPECT_EQ(lineText(lines[7]), "   FECHA:03-07-2026   HORA:09:05:01");
    EXPECT_EQ(lineText(lines[9]), "   VALORES DE DISEÑO");
    EXPECT_EQ(lineText(lines[11]), "   CARGA DE NIEVE MAXIMA: 72.44  Kg/m2");
    EXPECT_EQ(lineText(lines[12]), "   PESO ESPECIFICO DE LA NIEVE: 150  Kg/m3");
    EXPECT_EQ(lineText(lines[13]), "   EQUIVALENTE A: 50  cm ACUMULADOS");
    EXPECT_EQ(lineText(lines[14]), "   VELOCIDAD MAXIMA DE VIENTOS: 100  Km/hr");
    // An empty project name leaves the label ending at its colon. The divisor is 1 here, so that
    // the load of 0 is not divided by 0.
    EXPECT_EQ(lineText(common::reportHeader("", "", 0, 1, 0, 0, 0)[6]), "   PROYECTO:");
    platform::detail::setFixedClock("");
}

// The form sets the number of leading blanks, whether the load is divided by the fourth argument,
// and the unit of the snow weight. With 28.978 the default form prints 28.978 / 5 = 5.7956 as 5.8,
// while the two forms holding false print the load itself as 28.98.
TEST(ReportLines, HeaderFormsOfOtherCalculators) {
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    struct Case {
        common::ReportHeaderForm form;
        std::size_t blanks;
        const char* snow;
        const char* weight;
    } cases[] = {
        {{}, 4, "   CARGA DE NIEVE MAXIMA: 5.8  Kg/m2", "   PESO ESPECIFICO DE LA NIEVE: 150  Kg/m3"},
        {{6, false, "KgF/m3"}, 6, "   CARGA DE NIEVE MAXIMA: 28.98  Kg/m2", "   PESO ESPECIFICO DE LA NIEVE: 150 KgF/m3"},
        {{0, false}, 0, "   CARGA DE NIEVE MAXIMA: 28.98  Kg/m2", "   PESO ESPECIFICO DE LA NIEVE: 150  Kg/m3"},
    };
    for (const Case& c : cases) {
        const auto lines = common::reportHeader(" TITULO", "NAVE 1", 28.978f, 5, 150, 0.3f, 100, c.form);
        // Twelve lines follow the leading blanks in each form, so the indices below count from
        // c.blanks; with 4 blanks the snow line is 4 + 7 = 11, as in the worked case.
        ASSERT_EQ(lines.size(), c.blanks + 12) << c.blanks;
        for (std::size_t i = 0; i < c.blanks; ++i) EXPECT_TRUE(lines[i].empty()) << c.blanks;
        EXPECT_EQ(lineText(lines[c.blanks]), " TITULO") << c.blanks;
        EXPECT_EQ(lineText(lines[c.blanks + 7]), c.snow) << c.blanks;
        EXPECT_EQ(lineText(lines[c.blanks + 8]), c.weight) << c.blanks;
        EXPECT_EQ(lineText(lines[c.blanks + 9]), "   EQUIVALENTE A: 30  cm ACUMULADOS") << c.blanks;
        EXPECT_TRUE(lines.back().empty()) << c.blanks;
    }
    platform::detail::setFixedClock("");
    const auto closing = common::reportClosing(38);
    ASSERT_EQ(closing.size(), 5u);
    EXPECT_EQ(lineText(closing[4]), std::string(38, ' ') + "ENCARGADO O RESPONSABLE");
}

// The angle comes in radians with the caller's value of pi: 1.107149 * 180 / 3.1416 = 63.4,
// printed as 63. The allowable stresses are rounded to whole numbers too, 1479.53 to 1480, but
// moment and shear keep their decimals. A minus sign takes the place of the blank before a
// positive number.
TEST(ReportLines, NamedLinesOfTheBody) {
    struct Case {
        common::ReportLine line;
        const char* text;
    } cases[] = {
        {common::spanLine(20), "   LUZ DEL PORTICO: 20  m"},
        {common::depthLine(40), "   PERALTE DEL PORTICO: 40  cm"},
        {common::weldSpacingLine(40), "   SEPARACION DE PUNTOS SOLDADOS: 40  cm."},
        {common::latticeAngleLine(1.107149f, 3.1416f), "   ANGULO DE RETICULADO: 63  Grados"},
        {common::topChordLine("150x50x2"), "   CORDON SUPERIOR PERFIL U 150x50x2"},
        {common::bottomChordLine("80x40x3"), "   CORDON INFERIOR PERFIL U 80x40x3"},
        {common::latticeLine("50x25x15x2"), "   RETICULADO PERFIL C      50x25x15x2"},
        {common::columnChordLine("100x15x3"), "   CORDONES PERFIL U 100x15x3"},
        {common::columnLatticeLine("80x40x15x2"), "   RETICULADO PERFIL C 80x40x15x2"},
        {common::yieldStressLine(2530), "   TENSION DE FLUENCIA DEL MATERIAL:  2530  Kgf / cm2"},
        {common::allowableCompressionLine(1479.53f), "   TENSION ADMISIBLE EN COMPRESION :  1480 Kgf/cm2"},
        {common::allowableTensionLine(1479.53f), "   TENSION ADMISIBLE EN TRACCION :  1480 Kgf/cm2"},
        {common::baseMomentLine(-1234.5f), "   MOMENTO MAXIMO EN LA BASE:-1234.5 Kgf m"},
        {common::baseShearLine(812.25f), "   FUERZA CORTANTE MAXIMA EN LA BASE: 812.25 Kgf"},
        {common::verticalReactionLine(7656), "   REACCION VERTICAL EN LA BASE: 7656 Kgf"},
    };
    for (const Case& c : cases) EXPECT_EQ(lineText(c.line), c.text);
    const auto totals = common::lengthTotalLines(10, 6, 2);
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(lineText(totals[0]), "   LONGITUD TOTAL DE CORDONES SUPERIORES Y CORDONES EXTERIORES : 68 m");
    EXPECT_EQ(lineText(totals[1]), "   LONGITUD TOTAL DE CORDONES INFERIORES Y CORDONES INTERIORES : 65.8 m");
    EXPECT_EQ(lineText(totals[2]), "   LONGITUD TOTAL RETICULADO LATERAL INCLUYE COLUMNAS: 98.6 m");
    const auto closing = common::reportClosing();
    ASSERT_EQ(closing.size(), 5u);
    // The default indent of 50 plus the 23 characters of the text.
    EXPECT_EQ(lineText(closing[4]).size(), 73u);
    EXPECT_EQ(lineText(closing[4]), std::string(50, ' ') + "ENCARGADO O RESPONSABLE");
    // The second argument is the number of blank lines above the signature, which moves up to
    // index 3 and keeps its indent.
    const auto shorter = common::reportClosing(50, 3);
    ASSERT_EQ(shorter.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shorter[i].empty());
    EXPECT_EQ(lineText(shorter[3]), lineText(closing[4]));
}

TEST(ReportLines, TheArchReportsOwnOpeningAndColumnData) {
    platform::detail::setFixedClock("03-07-2026 09:05:01");
    const auto opening = common::projectDateTimeLines("ARCO 1");
    // The lines already hold their date and time, so the clock can be set back before the checks.
    platform::detail::setFixedClock("");
    ASSERT_EQ(opening.size(), 3u);
    EXPECT_EQ(lineText(opening[0]), "PROYECTO:ARCO 1");
    EXPECT_EQ(lineText(opening[1]), "FECHA:03-07-2026");
    EXPECT_EQ(lineText(opening[2]), "HORA:09:05:01");
    EXPECT_EQ(lineText(common::projectDateTimeLines("")[0]), "PROYECTO:");
    // The design values are the header's own lines.
    const auto header = common::reportHeader(" T", "P", 362.2f, 5, 150, 0.5f, 100);
    const auto values = common::designValueLines(362.2f, 5, 150, 0.5f, 100);
    ASSERT_EQ(values.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lineText(values[i]), lineText(header[11 + i])) << i;
    // The moment keeps its sign and goes to hundredths, halves up; the
    // shear is written as stored.
    struct Case {
        float H, FCDIS, MFDIS;
        const char* height;
        const char* shear;
        const char* moment;
    } cases[] = {
        {6, 2345.678f, -1234.567f, "   ALTURA DE COLUMNA CONSIDERADO: 6 m",
         "   CARGA SOPORTADA POR UNA COLUMNA: 2345.678 Kgf", "   MOMENTO SOBRE LA COLUMNA:-1234.57 Kgf m"},
        {6.5f, 562.66f, 1234.567f, "   ALTURA DE COLUMNA CONSIDERADO: 7 m",
         "   CARGA SOPORTADA POR UNA COLUMNA: 562.66 Kgf", "   MOMENTO SOBRE LA COLUMNA: 1234.57 Kgf m"},
        {0.4f, 0, -0.125f, "   ALTURA DE COLUMNA CONSIDERADO: 0 m", "   CARGA SOPORTADA POR UNA COLUMNA: 0 Kgf",
         "   MOMENTO SOBRE LA COLUMNA:-.12 Kgf m"},
    };
    // The height is rounded to a whole number, 6.5 to 7 and 0.4 to 0. For the moment, halves go
    // towards the larger value: -0.125 becomes -.12 and not -.13, printed without a zero before
    // the point.
    for (const Case& c : cases) {
        const auto lines = common::columnDesignLines(c.H, c.FCDIS, c.MFDIS);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lineText(lines[0]), "   DATOS PARA DISEÑO DE COLUMNAS:");
        EXPECT_EQ(lineText(lines[1]), c.height);
        EXPECT_EQ(lineText(lines[2]), c.shear);
        EXPECT_EQ(lineText(lines[3]), c.moment);
    }
}

// The old file of 500 bytes is longer than the new report, so any of its bytes left behind would
// show in the exact comparison.
TEST(ReportFile, WritesCodePage437WithCrLfAndReplacesALongerReport) {
    TempDrive drive;
    drive.write("KORVEN/R .TXT", std::string(500, 'x'));
    common::writeReport({"C:\\KORVEN\\R .TXT",
                         {{common::textItem("   VALORES DE DISEÑO")},
                          {},
                          {common::textItem("A:"), common::numberItem(-0.5f), common::wholeItem(2.5)}}});
    // The letter Ñ becomes the single byte A5 of code page 437, and the empty line still gets its
    // CR LF. Numbers end in a blank and start with a blank or a minus sign, hence two blanks
    // between -.5 and 3; the whole item rounds 2.5 up to 3.
    EXPECT_EQ(drive.read("KORVEN/R .TXT"), "   VALORES DE DISE\xA5O\r\n\r\nA:-.5  3 \r\n");
}

// The recorder answers Yes, so writing goes on after the failed open. That gives one dialog of
// code 76 and then one of code 52 for each of the three lines, whether the line has three items or
// none.
TEST(ReportFile, WithoutTheReportDirectoryOneDialogPerLine) {
    TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    DialogRecorder dialogs;
    common::writeReport({"C:\\KORVEN\\R.TXT",
                         {{common::textItem("A"), common::numberItem(1), common::textItem("B")}, {}, {}}});
    ASSERT_EQ(dialogs.dialogs.size(), 4u);
    EXPECT_EQ(dialogs.dialogs[0].code, 76);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(dialogs.dialogs[i].code, 52) << i;
}

TEST(ReportFile, EachDialogNamesTheBlockOfItsLine) {
    TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    DialogRecorder dialogs;
    common::Report report{"C:\\KORVEN\\R.TXT", {{}, {}, {common::textItem("A")}, {}, {}}, 3503};
    report.lineBlocks = {{1, 3510}, {3, 3520}, {5, 4098}};
    common::writeReport(report);
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{3503, 3510, 3510, 3520, 3520, 4098}));
    EXPECT_EQ(dialogs.dialogs[0].code, 76);
}

TEST(ReportFile, AnOverflowingItemNamesItsLine) {
    TempDrive drive;
    DialogRecorder dialogs;
    common::Report report{"C:\\KORVEN\\R.TXT", {{}, {common::wholeItem(40000)}, {}}};
    report.lineBlocks = {{1, 3510}, {2, 4087}, {3, 4088}};
    common::writeReport(report);
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].code, 6);
    EXPECT_EQ(dialogs.dialogs[0].statement, 4087);
}

} // namespace
