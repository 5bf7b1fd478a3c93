/*
 * Runs resolveDosPath against a small folder tree on a scratch drive and checks both the host path
 * and the problem reported. The fixture lays out the tree, and its resolve helper checks the
 * problem and hands the path back for comparison. The cases cover spelling, missing names and
 * paths that would lead off the drive. The last test stands apart from the fixture and checks
 * where the drive lies when the environment does not say.
 */
#include "drive_fixture.h"

#include "platform/textfile.h"

#include <unistd.h>

using platform::PathProblem;
using platform::resolveDosPath;

namespace {

class DrivePaths : public ScratchDrive {
protected:
    void SetUp() override {
        // The base goes first because makeFile and root, used below, belong to it.
        ScratchDrive::SetUp();
        makeFile("QUELTARO/MENU.exe", "program");
        makeFile("QUELTARO/TABLAS.DAT", "100,1\r\n");
        std::filesystem::create_directories(root / "KORVEN");
    }
    // Checks the problem here and leaves the path to the caller. The enum is compared as int so
    // that a mismatch prints as plain numbers beside the path.
    std::string resolve(const std::string& dosPath, PathProblem expected) {
        PathProblem problem = PathProblem::None;
        std::string host = resolveDosPath(dosPath, &problem);
        EXPECT_EQ(static_cast<int>(problem), static_cast<int>(expected)) << dosPath;
        return host;
    }
};

TEST_F(DrivePaths, LettersAndNamesMatchWithoutRegardToCase) {
    const std::string menu = (root / "QUELTARO/MENU.exe").string();
    for (const char* path : {"c:\\QUELTARO\\MENU.exe", "C:\\QUELTARO\\MENU.exe", "c:\\queltaro\\menu.EXE",
                             "C:/QUELTARO/MENU.exe", "C:\\\\QUELTARO\\MENU.exe", "\\QUELTARO\\MENU.exe"})
        EXPECT_EQ(resolve(path, PathProblem::None), menu) << path;
}

TEST_F(DrivePaths, NewFileKeepsItsNameAsGiven) {
    // A missing file still yields a path, so that it can be created: the folder takes its spelling
    // on disk, the last name stays as typed, blank before the dot included.
    EXPECT_EQ(resolve("C:\\korven\\Correas .TXT", PathProblem::FileMissing),
              (root / "KORVEN/Correas .TXT").string());
    // Once it exists, another spelling finds it.
    makeFile("KORVEN/Correas .TXT", "");
    EXPECT_EQ(resolve("C:\\KORVEN\\CORREAS .TXT", PathProblem::None),
              (root / "KORVEN/Correas .TXT").string());
}

TEST_F(DrivePaths, ExactNameWinsOverOtherSpellings) {
    // Needs a host file system that tells case apart, or both calls would make one file.
    makeFile("KORVEN/a.txt", "");
    makeFile("KORVEN/A.TXT", "");
    EXPECT_EQ(resolve("C:\\KORVEN\\a.txt", PathProblem::None), (root / "KORVEN/a.txt").string());
    EXPECT_EQ(resolve("C:\\KORVEN\\A.TXT", PathProblem::None), (root / "KORVEN/A.TXT").string());
}

TEST_F(DrivePaths, MissingFolder) {
    EXPECT_EQ(resolve("C:\\NADA\\X.TXT", PathProblem::FolderMissing), "");
    // A file where a folder should be is no folder.
    EXPECT_EQ(resolve("C:\\QUELTARO\\MENU.exe\\X", PathProblem::FolderMissing), "");
}

TEST_F(DrivePaths, NothingLeavesTheDrive) {
    // A sibling of root, named after it. It lies beyond the drive, so the test removes it itself
    // at the end.
    const std::filesystem::path outside = root.parent_path() / (root.filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "x";
    std::filesystem::create_directory_symlink(outside, root / "LINK");
    std::filesystem::create_symlink(outside / "secret.txt", root / "KORVEN/SECRET.TXT");
    // The target is never created: a dangling link must be refused as Invalid, not reported as a
    // missing file that could then be written outside.
    std::filesystem::create_symlink(outside / "new.txt", root / "KORVEN/DANGLING.TXT");
    std::filesystem::create_symlink(root / "QUELTARO/TABLAS.DAT", root / "KORVEN/TABLAS.DAT");

    // Dot parts are refused even where the result would stay on the drive, as in the second path.
    for (const char* path : {"C:\\..\\x", "C:\\KORVEN\\..\\QUELTARO\\MENU.exe", "C:\\.\\QUELTARO\\MENU.exe",
                             "C:\\KORVEN\\.", "D:\\QUELTARO\\MENU.exe", "A:MENU.exe",
                             "C:\\LINK\\secret.txt", "C:\\KORVEN\\SECRET.TXT", "C:\\KORVEN\\DANGLING.TXT"})
        EXPECT_EQ(resolve(path, PathProblem::Invalid), "") << path;
    // The length is given because a plain literal would end at the NUL: 20 characters of path, the
    // NUL and the x make 22.
    const std::string withNul("C:\\QUELTARO\\MENU.exe\0x", 22);
    EXPECT_EQ(resolve(withNul, PathProblem::Invalid), "");
    // A link that stays on the drive is followed.
    EXPECT_EQ(resolve("C:\\KORVEN\\TABLAS.DAT", PathProblem::None), (root / "QUELTARO/TABLAS.DAT").string());
    std::filesystem::remove_all(outside);
}

TEST(DriveRoot, DefaultsToTheParentOfTheProgramFolder) {
    const char* old = std::getenv("QUELTARO_C");
    // Copied before unsetenv, after which the pointer from getenv may no longer hold the value.
    const std::string saved = old ? old : "";
    unsetenv("QUELTARO_C");
    const auto exe = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(platform::driveRoot(), exe.parent_path().parent_path().string());
    if (old) setenv("QUELTARO_C", saved.c_str(), 1);
}

} // namespace
