/*
 * Checks TextFile on a scratch tree that stands in for drive C. The tests open files by DOS-style
 * path, read or write through them, then compare the bytes on disk and the error codes that the
 * recording dialog has collected. An error shows up as a code in that list, with opening and
 * reading calls also returning false, so an empty list means that nothing was raised.
 */
#include "drive_fixture.h"
#include "recording_dialog.h"

#include "platform/textfile.h"

#include <unistd.h>

#include <cmath>

using platform::TextFile;

namespace {

class TextFiles : public ScratchDrive {
protected:
    void SetUp() override {
        ScratchDrive::SetUp();
        std::filesystem::create_directories(root / "KORVEN");
    }
    RecordingDialog dialog;
};

TEST_F(TextFiles, EveryItemReachesTheFileAtOnce) {
    TextFile report;
    ASSERT_TRUE(report.openForWriting("C:\\KORVEN\\PRUEBA .TXT"));
    report.writeText("   PROYECTO: ");
    EXPECT_EQ(contentOf("KORVEN/PRUEBA .TXT"), "   PROYECTO: ");
    report.writeNumber(45);
    report.writeText("cm");
    report.endLine();
    report.endLine();
    // A number takes a sign place in front, blank or minus, and one blank behind, and drops the
    // zero before the point: -0.5 becomes -.5 and a blank. Whole numbers are rounded first, 2.5 to
    // 3 and -1234.4 to -1234.
    report.writeNumber(-0.5f);
    report.writeWhole(2.5);
    report.writeWhole(-1234.4);
    // The Ñ must arrive as the single byte A5 of the DOS code page, not as two UTF-8 bytes.
    report.writeLine("DISEÑO");
    // Read back while the file is still open.
    EXPECT_EQ(contentOf("KORVEN/PRUEBA .TXT"), "   PROYECTO:  45 cm\r\n\r\n-.5  3 -1234 DISE\xA5O\r\n");
    EXPECT_TRUE(dialog.codes.empty());
}

TEST_F(TextFiles, OpeningForWritingTruncates) {
    // The old text is longer than the new line, so a tail left without truncation would show. The
    // lower-case path must also find the upper-case file.
    makeFile("KORVEN/R.TXT", "old content that is long");
    TextFile report;
    ASSERT_TRUE(report.openForWriting("c:\\korven\\r.txt"));
    report.writeLine("new");
    EXPECT_EQ(contentOf("KORVEN/R.TXT"), "new\r\n");
}

TEST_F(TextFiles, WholeOverflowRaisesInsteadOfWriting) {
    TextFile report;
    ASSERT_TRUE(report.openForWriting("C:\\KORVEN\\R.TXT"));
    // The 16-bit range applies after rounding: 32767.49 becomes 32767 and is written, while
    // 32767.5 and -32768.5 would become 32768 and -32769. Those two and the NaN each raise 6 and
    // write nothing, and the file still takes the x.
    report.writeWhole(32767.49);
    report.writeWhole(32767.5);
    report.writeWhole(-32768.5);
    report.writeWhole(std::nan(""));
    report.writeText("x");
    EXPECT_EQ(contentOf("KORVEN/R.TXT"), " 32767 x");
    EXPECT_EQ(dialog.codes, (std::vector<int>{6, 6, 6}));
}

TEST_F(TextFiles, ReadsNumbersAcrossSeparators) {
    // Commas, blanks, CR LF and a lone LF all separate numbers. The blank line adds no value, but
    // nothing between two commas reads as 0. Byte 1A ends the data, so the text behind it is not
    // parsed.
    makeFile("QUELTARO/TABLAS.DAT", "  100,.5\r\n101 , -2.5E1\r\n\r\n 102  3\n103,,7 \x1a garbage");
    TextFile table;
    ASSERT_TRUE(table.openForReading("C:\\QUELTARO\\TABLAS.DAT"));
    std::vector<float> values;
    float value = -1;
    while (!table.atEnd() && table.readNumber(value)) values.push_back(value);
    EXPECT_EQ(values, (std::vector<float>{100, 0.5f, 101, -25, 102, 3, 103, 0, 7}));
    EXPECT_TRUE(dialog.codes.empty());
    // The mark at the end counts as the end.
    EXPECT_FALSE(table.readNumber(value));
    EXPECT_EQ(dialog.codes, std::vector<int>{62});
    EXPECT_EQ(dialog.messages, std::vector<std::string>{"Input past end of file"});
}

TEST_F(TextFiles, ReadingPastTheEndRaisesEachTime) {
    // Blanks and line ends after the last number hold no value, so the third read raises 62
    // instead of giving 0, and value keeps its 1.
    makeFile("QUELTARO/TABLAS.DAT", "100,1\r\n  \r\n");
    TextFile table;
    ASSERT_TRUE(table.openForReading("C:\\QUELTARO\\TABLAS.DAT"));
    float value = 0;
    ASSERT_TRUE(table.readNumber(value));
    ASSERT_TRUE(table.readNumber(value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(table.readNumber(value));
    EXPECT_FALSE(table.readNumber(value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(dialog.codes, (std::vector<int>{62, 62}));
}

struct OpeningCase {
    const char* path;
    bool writing;
    int code;
    const char* message;
};

TEST_F(TextFiles, FailedOpeningsAndTheFileLeftBehind) {
    makeFile("QUELTARO/TABLAS.DAT", "1");
    // A missing file in an existing folder gives 53, a missing folder 76 in either direction, and
    // a folder opened as a file 75. A .. step raises 76 although the place it leads to exists.
    const OpeningCase cases[] = {
        {"C:\\QUELTARO\\NADA.DAT", false, 53, "File not found"},
        {"C:\\NADA\\TABLAS.DAT", false, 76, "Path not found"},
        {"C:\\NADA\\R.TXT", true, 76, "Path not found"},
        {"C:\\KORVEN\\..\\R.TXT", true, 76, "Path not found"},
        {"C:\\KORVEN", true, 75, "Path/File access error"},
        {"C:\\KORVEN", false, 75, "Path/File access error"},
    };
    for (const auto& c : cases) {
        TextFile file;
        EXPECT_FALSE(c.writing ? file.openForWriting(c.path) : file.openForReading(c.path));
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(dialog.codes, std::vector<int>{c.code}) << c.path;
        EXPECT_EQ(dialog.messages, std::vector<std::string>{c.message}) << c.path;
        dialog.take();
        // Every later operation raises 52 again and writes nothing.
        float value = 0;
        file.writeText("x");
        file.writeNumber(1);
        file.endLine();
        EXPECT_FALSE(file.readNumber(value));
        EXPECT_EQ(dialog.codes, (std::vector<int>{52, 52, 52, 52})) << c.path;
        EXPECT_EQ(dialog.messages.front(), "Bad file name or number");
        dialog.take();
    }
    EXPECT_FALSE(std::filesystem::exists(root / "R.TXT"));
    EXPECT_EQ(contentOf("QUELTARO/TABLAS.DAT"), "1");
}

TEST_F(TextFiles, WrongDirectionIsABadFileMode) {
    makeFile("QUELTARO/TABLAS.DAT", "1");
    TextFile table, report;
    ASSERT_TRUE(table.openForReading("C:\\QUELTARO\\TABLAS.DAT"));
    ASSERT_TRUE(report.openForWriting("C:\\KORVEN\\R.TXT"));
    float value = 0;
    table.writeText("x");
    EXPECT_FALSE(report.readNumber(value));
    EXPECT_EQ(dialog.codes, (std::vector<int>{54, 54}));
    EXPECT_EQ(contentOf("QUELTARO/TABLAS.DAT"), "1");
}

TEST_F(TextFiles, UnwritableFileIsPermissionDenied) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    makeFile("KORVEN/R.TXT", "kept");
    std::filesystem::permissions(root / "KORVEN/R.TXT", std::filesystem::perms::owner_read);
    TextFile report;
    EXPECT_FALSE(report.openForWriting("C:\\KORVEN\\R.TXT"));
    EXPECT_EQ(dialog.codes, std::vector<int>{70});
    EXPECT_EQ(contentOf("KORVEN/R.TXT"), "kept");
}

TEST_F(TextFiles, FullDiskRaisesAtTheWrite) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // /dev/full can be opened but fails each write for lack of space. Drive C must point at /dev
    // before the opening, so that C:\FULL finds that device. Two codes show that neither write
    // waits in a buffer.
    setenv("QUELTARO_C", "/dev", 1);
    TextFile full;
    ASSERT_TRUE(full.openForWriting("C:\\FULL"));
    full.writeText("x");
    full.writeNumber(1);
    EXPECT_EQ(dialog.codes, (std::vector<int>{61, 61}));
    EXPECT_EQ(dialog.messages.front(), "Disk full");
}

TEST_F(TextFiles, CloseAllFilesClosesEveryOpenFile) {
    // The third object stays unopened, so closing all files also meets one with nothing to close.
    TextFile first, second, never;
    ASSERT_TRUE(first.openForWriting("C:\\KORVEN\\A.TXT"));
    ASSERT_TRUE(second.openForWriting("C:\\KORVEN\\B.TXT"));
    first.writeText("a");
    platform::closeAllFiles();
    EXPECT_FALSE(first.ok());
    EXPECT_FALSE(second.ok());
    EXPECT_EQ(contentOf("KORVEN/A.TXT"), "a");
    first.writeText("b");
    EXPECT_EQ(dialog.codes, std::vector<int>{52});
    // A file opened again after it works as before.
    ASSERT_TRUE(first.openForWriting("C:\\KORVEN\\A.TXT"));
    first.writeText("c");
    EXPECT_EQ(contentOf("KORVEN/A.TXT"), "c");
}

} // namespace
