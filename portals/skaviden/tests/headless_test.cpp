// SKAVIDEN run headless from the name screen to the report and through each
// stop message, on a temporary copy of the drive tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const reportName = "PORTICOS SECCION CONSTANTE 4 CORDONES.TXT";

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The name screen, then every input of the worked case but HP and LO.
std::string nameAndInputs(const std::string& HP = "60", const std::string& LO = "40")
{
    return "NAVE 1\n3\n"
           "L\n20\nAL\n15\nH\n6\nPV\n30\nPMC\n10\nSEP\n5\nNV\n10\n"
           "LO\n" + LO + "\nHP\n" + HP + "\nFY\n2400\nPP\n15\nPE\n150\nHN\n.5\nVV\n100\n";
}

// Inputs light enough for the top chord to fall in the buckling band.
std::string lightInputs(const std::string& LO)
{
    return "NAVE 2\n1\n"
           "L\n20\nAL\n15\nH\n6\nPV\n1\nPMC\n1\nSEP\n1\nNV\n10\n"
           "LO\n" + LO + "\nHP\n60\nFY\n2400\nPP\n1\n";
}

class SkavidenRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("QUELTARO_BUILD");
        ASSERT_TRUE(build);
        buildDir = build;
        root = fs::temp_directory_path() /
               ("skaviden_run_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "C" / "QUELTARO");
        fs::create_directories(root / "C" / "KORVEN");
        fs::create_directories(root / "screen");
        fs::copy_file(buildDir / "C" / "QUELTARO" / "TABLAS.DAT", root / "C" / "QUELTARO" / "TABLAS.DAT");
        // The menu of this drive only tells that it was started.
        const fs::path menu = root / "C" / "QUELTARO" / "MENU.exe";
        writeFile(menu, "#!/bin/sh\necho started > \"$QUELTARO_C/menu_started\"\n");
        fs::permissions(menu, fs::perms::owner_all);
    }
    void TearDown() override
    {
        if (!HasFailure())
            fs::remove_all(root);
    }

    // Runs SKAVIDEN on the keys; its exit status.
    int run(const std::string& keys)
    {
        writeFile(root / "keys", keys);
        const std::string command = "QUELTARO_HEADLESS=1 QUELTARO_SCREEN='" + (root / "screen").string() +
                                    "' QUELTARO_C='" + (root / "C").string() +
                                    "' QUELTARO_CLOCK='12-21-2026 17:45:30' '" +
                                    (buildDir / "C" / "QUELTARO" / "SKAVIDEN.exe").string() + "' < '" +
                                    (root / "keys").string() + "' > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Row r of the last screen (1-based), as text.
    std::string screenRow(int r)
    {
        std::istringstream in(readFile(root / "screen" / "SKAVIDEN.txt"));
        std::string line;
        for (int k = 0; k < r && std::getline(in, line); ++k) {
        }
        return line;
    }
    // The text from column c of row r (columns count from 1).
    std::string screenAt(int r, int c, std::size_t length)
    {
        const std::string row = screenRow(r);
        return row.size() >= std::size_t(c) ? row.substr(c - 1, length) : std::string();
    }

    bool menuStarted() { return fs::exists(root / "C" / "menu_started"); }
    fs::path report() { return root / "C" / "KORVEN" / reportName; }

    fs::path buildDir, root;
};

// Name screen, inputs, OK, results, "N", "S": the report byte for byte and
// the hand-over to the menu.
TEST_F(SkavidenRun, WorkedCaseFromTheNameScreenToTheReport)
{
    EXPECT_EQ(run(nameAndInputs() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    const std::string golden = readFile(fs::path(SKAVIDEN_GOLDEN_DIR) / "worked_case_report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(readFile(report()), golden);

    // The results screen stays as it was while the report is written.
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenAt(4, 8, 27), "PERALTE DEL PORTICO:  60 cm");
    EXPECT_EQ(screenAt(7, 8, 32), "CORDONES SUPERIORES DE: 25.05 mm");
    EXPECT_EQ(screenAt(9, 8, 23), "RETICULADO DE: 13.14 mm");
    EXPECT_EQ(screenAt(10, 8, 50), "INVERSION DE MOMENTOS ADOPTAR CORDONES DE: 25.4 mm");
    EXPECT_EQ(screenAt(20, 8, 26), "QUIERES REDIMENSIONAR? S/N");
    EXPECT_EQ(screenAt(21, 8, 21), "QUIERES IMPRIMIR? S/N");
}

// Anything but "S" at the print question leaves without touching the report.
TEST_F(SkavidenRun, DeclinedReportLeavesTheFileAlone)
{
    writeFile(report(), "earlier report\r\n");
    EXPECT_EQ(run(nameAndInputs() + "OK\nN\nn\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(readFile(report()), "earlier report\r\n");
}

// "S" at the redimension question goes back to the data-entry screen with
// the values kept; the next "OK" loads the table again from its start.
TEST_F(SkavidenRun, RedimensionComesBackWithTheValuesKept)
{
    EXPECT_EQ(run(nameAndInputs() + "OK\nS\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA 4 CORDONES   LRFD   DATOS   ");
    EXPECT_EQ(screenAt(13, 69, 4), " 60 ");
    EXPECT_EQ(run(nameAndInputs() + "OK\nS\nOK\nN\nS\n"), 0);
    EXPECT_TRUE(fs::exists(report()));
}

// Each stop message at row 5, column 15; after Enter the data-entry screen
// with every value kept, and no report.
TEST_F(SkavidenRun, StopMessagesGoBackToTheDataEntryScreen)
{
    const struct {
        const char* what;
        std::string inputs;
        std::string tablas; // "" keeps the installed TABLAS.DAT
        std::string text;
        int row;
        const char* value; // at row `row`, column 69, after Enter
    } cases[] = {
        {"no bar stiff enough", nameAndInputs("60", "200"), "",
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 12, " 200 "},
        {"no bar for the tension", nameAndInputs("40"), "",
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 13, " 40 "},
        {"too slender", lightInputs("100"), "", "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR",
         12, " 100 "},
        {"area short in the buckling band", lightInputs("40"), "125,20\r\n",
         "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", 12, " 40 "},
    };
    for (const auto& c : cases) {
        if (!c.tablas.empty())
            writeFile(root / "C" / "QUELTARO" / "TABLAS.DAT", c.tablas);
        EXPECT_EQ(run(c.inputs + "OK\n"), 3) << c.what;
        EXPECT_EQ(screenAt(5, 15, c.text.size()), c.text) << c.what;
        EXPECT_EQ(screenAt(6, 1, 2), "? ") << c.what;

        EXPECT_EQ(run(c.inputs + "OK\n\n"), 3) << c.what;
        EXPECT_EQ(screenAt(4, 40, 6), c.inputs.substr(0, 6)) << c.what;
        EXPECT_EQ(screenAt(c.row, 69, std::string(c.value).size()), c.value) << c.what;
        EXPECT_FALSE(fs::exists(report())) << c.what;
        EXPECT_FALSE(menuStarted()) << c.what;
        fs::copy_file(buildDir / "C" / "QUELTARO" / "TABLAS.DAT", root / "C" / "QUELTARO" / "TABLAS.DAT",
                      fs::copy_options::overwrite_existing);
    }
}

// Without TABLAS.DAT the lookup raises "File not found"; after Yes the pass
// is abandoned and the data-entry screen comes back, once.
TEST_F(SkavidenRun, MissingBucklingTableAbandonsThePass)
{
    fs::remove(root / "C" / "QUELTARO" / "TABLAS.DAT");
    EXPECT_EQ(run(lightInputs("40") + "OK\nY"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA 4 CORDONES   LRFD   DATOS   ");
    EXPECT_EQ(screenAt(12, 69, 4), " 40 ");
    EXPECT_EQ(run(lightInputs("40") + "OK\nN"), 1);
}

} // namespace
