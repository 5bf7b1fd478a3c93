// The start-up chain run headless from one key script: the splash, the
// welcome screen with the crane, the menu; then the menu's hand-overs and
// the failed starts.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

// Standard 16-colour palette as the window shows it.
constexpr std::uint32_t black = 0x000000, blue = 0x0000AA, red = 0xAA0000, magenta = 0xAA00AA,
                        lightGrey = 0xAAAAAA, darkGrey = 0x555555, lightBlue = 0x5555FF,
                        lightGreen = 0x55FF55, lightCyan = 0x55FFFF, lightRed = 0xFF5555,
                        yellow = 0xFFFF55, white = 0xFFFFFF;

// One pass of the crane's move loop: the key, the welcome prompt's line and
// the extra key.
std::string cranePass(const std::string& key, const std::string& line, const std::string& extra) {
    return key + line + "\n" + extra;
}

std::string chainScript() {
    std::string keys = "x"; // the splash takes any key
    keys += cranePass("{Left}", "HOLA MUNDO", "{Esc}"); // Esc as the extra key does not leave
    keys += cranePass("q", "", "z");                    // no arrow: nothing moves
    for (int up = 0; up < 8; ++up)                      // 270 up to 130 in seven; the eighth pushes past
        keys += cranePass("{Up}", "", "k");
    keys += cranePass("{Esc}", "X", "k");
    // The menu refuses these, then ends on S and a key.
    for (const char* refused : {"a", "1", "2.5", "0", "00", ""})
        keys += std::string(refused) + "\n";
    keys += "S\nk";
    return keys;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartupChain : public testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = std::make_unique<ScratchDir>();
        layStartupDrive(drive());
        fs::create_directories(screens());
        auto env = headless(drive(), screens());
        env["QUELTARO_TONES"] = tones().string();
        outcome = runWithKeys(builtProgram("QUELTARO"), env, chainScript(), 30s);
    }
    static fs::path tones() { return scratch->path() / "tones.log"; }
    static void TearDownTestSuite() { scratch.reset(); }
    static fs::path drive() { return scratch->path() / "C"; }
    static fs::path screens() { return scratch->path() / "screens"; }
    static TextDump text(const char* name) { return TextDump(screens() / (std::string(name) + ".txt")); }
    static Picture picture(const char* name) { return Picture(screens() / (std::string(name) + ".png")); }

    static std::unique_ptr<ScratchDir> scratch;
    static Outcome outcome;
};
std::unique_ptr<ScratchDir> StartupChain::scratch;
Outcome StartupChain::outcome;

TEST_F(StartupChain, RunsFromTheSplashToTheMenuAndEndsNormally) {
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    for (const char* name : {"QUELTARO", "VEDU", "MENU"})
        EXPECT_TRUE(fs::exists(screens() / (std::string(name) + ".txt"))) << name;
    EXPECT_FALSE(fs::exists(screens() / "started.txt"));
}

// Of all the moves only the eighth up arrow goes past a bound: one tone of
// 60 Hz for one tick (1/18.2 s) in the whole chain.
TEST_F(StartupChain, OnlyTheMovePastTheBoundSoundsATone) {
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(readAll(tones()), "60.00 0.0549\n");
}

TEST_F(StartupChain, SplashTextsStandWhereTheyBelong) {
    const TextDump screen = text("QUELTARO");
    EXPECT_EQ(screen.cells(21, 17, 12), "DUVANTOR Co.");
    EXPECT_EQ(screen.cells(17, 50, 17), "P R E S E N T A  ");
    EXPECT_EQ(screen.cells(25, 25, 36), "Pulse cualquier tecla para continuar");
}

TEST_F(StartupChain, SplashBandsAreFilledAndSeparatedByBlackSeams) {
    const Picture screen = picture("QUELTARO");
    ASSERT_EQ(screen.width(), 640);
    ASSERT_EQ(screen.height(), 480);
    struct Fill {
        int x;
        std::uint32_t color;
    };
    const Fill fills[] = {{310, magenta}, {350, blue},     {390, lightBlue}, {450, lightGreen},
                          {480, yellow},  {540, lightRed}, {600, red}};
    for (const Fill& fill : fills)
        EXPECT_TRUE(sameColor(screen.at(fill.x, 230), fill.color)) << "fill point x=" << fill.x;

    // Along y = 230 the bands follow one another, innermost first, each pair
    // parted by the black pixels of an arc.
    std::vector<std::uint32_t> runs;
    for (int x = 300; x <= 607; ++x) {
        const std::uint32_t c = screen.at(x, 230);
        if (runs.empty() || !sameColor(runs.back(), c)) runs.push_back(c);
    }
    const std::uint32_t expected[] = {magenta, black,  blue,  black,    lightBlue, black, lightGreen,
                                      black,   yellow, black, lightRed, black,     red};
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_TRUE(sameColor(runs[i], expected[i])) << "run " << i << " is " << std::hex << runs[i];

    // The closing line under the feet stays black; the band above it and the
    // ground below do not show it as a line.
    EXPECT_TRUE(sameColor(screen.at(400, 239), lightBlue));
    EXPECT_TRUE(sameColor(screen.at(400, 240), black));
    EXPECT_TRUE(sameColor(screen.at(400, 241), black));
    // The outermost arc over the top is a black seam above the red band.
    EXPECT_TRUE(sameColor(screen.at(310, 30), black));
    EXPECT_TRUE(sameColor(screen.at(310, 34), red));
}

TEST_F(StartupChain, SplashDottedBoxAndMakersName) {
    const Picture screen = picture("QUELTARO");
    // Every other pixel of the box's top side is light cyan, the rest black.
    int cyan = 0;
    for (int x = 80; x < 260; ++x) {
        const bool on = sameColor(screen.at(x, 293), lightCyan);
        EXPECT_TRUE(on || sameColor(screen.at(x, 293), black)) << x;
        if (on) {
            ++cyan;
            EXPECT_FALSE(sameColor(screen.at(x + 1, 293), lightCyan)) << x;
        }
    }
    EXPECT_EQ(cyan, 90);
    // The name's letters are white on black cells inside the box (text row
    // 21, columns 17 to 28: pixel rows 320 to 335, columns 128 to 223).
    auto whitePixels = [&](int column) {
        int count = 0;
        for (int y = 320; y <= 335; ++y)
            for (int x = 8 * (column - 1); x < 8 * column; ++x) {
                EXPECT_TRUE(sameColor(screen.at(x, y), white) || sameColor(screen.at(x, y), black));
                count += sameColor(screen.at(x, y), white);
            }
        return count;
    };
    EXPECT_GT(whitePixels(17), 10); // "D"
    EXPECT_EQ(whitePixels(25), 0);  // the blank before "Co."
    EXPECT_GT(whitePixels(28), 0);  // "."
}

TEST_F(StartupChain, WelcomeTextsAndPromptKeepTheLongerAnswer) {
    const TextDump screen = text("VEDU");
    EXPECT_EQ(screen.cells(3, 50, 18), std::string(18, ' ')); // the hint is gone
    EXPECT_EQ(screen.cells(11, 27, 29), "BIENVENIDO A QUELTARONE V 1.5");
    EXPECT_EQ(screen.cells(13, 32, 15), "UNA FORMA FACIL");
    EXPECT_EQ(screen.cells(15, 38, 2), "DE");
    EXPECT_EQ(screen.cells(17, 35, 8), "CALCULAR");
    EXPECT_EQ(screen.cells(19, 29, 21), "ESTRUCTURAS METALICAS");
    EXPECT_EQ(screen.cells(25, 29, 35), "Pulse cualquier tecla par continuar");
    EXPECT_EQ(screen.row(26), "? XOLA MUNDO");
}

TEST_F(StartupChain, WelcomeCraneFollowsTheArrowsAndStopsBelowTheJib) {
    const Picture screen = picture("VEDU");
    auto isRed = [&](int x, int y) {
        const std::uint32_t c = screen.at(x, y);
        return (c >> 16) >= 0xF0 && (c & 0xFFFF) == 0;
    };
    // One step left, and up until the hook stops at 130: the load stands at
    // (350, 130)-(370, 150).
    EXPECT_TRUE(sameColor(screen.at(350, 130), darkGrey));
    EXPECT_TRUE(sameColor(screen.at(370, 150), darkGrey));
    EXPECT_TRUE(sameColor(screen.at(349, 140), black));
    EXPECT_TRUE(sameColor(screen.at(371, 140), black));
    EXPECT_TRUE(sameColor(screen.at(380, 280), black)); // where the load began
    // Trolley, and the hook's turtle path from (360, 124): down to 126, right,
    // down to 129, left to 358, up.
    EXPECT_TRUE(isRed(352, 124));
    EXPECT_TRUE(isRed(367, 125));
    EXPECT_TRUE(sameColor(screen.at(380, 124), black)); // the trolley's first place, erased
    EXPECT_TRUE(isRed(380, 121));                        // above it the jib's lower chord stays
    for (const auto& [x, y] : {std::pair{360, 126}, {361, 126}, {361, 129}, {358, 129}, {358, 128}})
        EXPECT_TRUE(isRed(x, y)) << x << "," << y;
    EXPECT_TRUE(sameColor(screen.at(360, 128), black));
    EXPECT_TRUE(sameColor(screen.at(359, 130), darkGrey)); // one pixel below the hook, the load
    // The fixed crane: mast leg, jib chords, counterweight, base.
    EXPECT_TRUE(isRed(141, 300));
    EXPECT_TRUE(isRed(500, 121));
    EXPECT_TRUE(isRed(500, 111));
    EXPECT_TRUE(sameColor(screen.at(15, 140), lightGrey));
    EXPECT_TRUE(isRed(26, 140)); // the counterweight's outline
    EXPECT_TRUE(isRed(100, 478));
}

TEST_F(StartupChain, MenuShowsItsBoxesWithTheRightBoxOwningColumn40) {
    const TextDump screen = text("MENU");
    EXPECT_EQ(screen.cell(2, 11), "╔");
    EXPECT_EQ(screen.cell(2, 69), "╗");
    EXPECT_EQ(screen.cell(4, 11), "╚");
    EXPECT_EQ(screen.cells(3, 26, 29), "E L I G E  U N A  O P C I O N");
    EXPECT_EQ(screen.cell(3, 69), "║");
    EXPECT_EQ(screen.cell(8, 39), "─");
    EXPECT_EQ(screen.cell(8, 40), "┌");
    for (int row = 9; row <= 17; ++row)
        EXPECT_EQ(screen.cell(row, 40), "│") << "row " << row;
    EXPECT_EQ(screen.cell(18, 40), "└");
    EXPECT_EQ(screen.cell(13, 2), "├");
    EXPECT_EQ(screen.cell(13, 80), "│");
    EXPECT_EQ(screen.cell(8, 80), "┐");
    EXPECT_EQ(screen.cell(18, 80), "┘");
    EXPECT_EQ(screen.cells(16, 2, 39), "│ E..Porticos sec. const. 2 cordones U│");
    EXPECT_EQ(screen.cells(17, 40, 41), "│ S..Salir                              │");
    EXPECT_EQ(screen.cells(19, 1, 80), std::string(80, ' ')); // nothing ran over
}

TEST_F(StartupChain, MenuPromptIsTypedOverTheRefusedAnswers) {
    const TextDump screen = text("MENU");
    // "2.5" was the longest answer; "0", "00", "" and "S" overwrote its start.
    EXPECT_EQ(screen.row(22), " ? S05");
    EXPECT_EQ(screen.cells(25, 1, 25), "Press any key to continue");
}

TEST_F(StartupChain, MenuColoursComeFromItsPalette) {
    const Picture screen = picture("MENU");
    ASSERT_EQ(screen.width(), 640);
    ASSERT_EQ(screen.height(), 400);
    auto cellAt = [&](int row, int column) { return screen.at(8 * (column - 1), 16 * (row - 1)); };
    EXPECT_TRUE(sameColor(cellAt(1, 1), 0x00AAFF));  // attribute 3: colour 11 of 64
    EXPECT_TRUE(sameColor(cellAt(3, 12), 0x000055)); // attribute 4: colour 8 of 64
    EXPECT_TRUE(sameColor(cellAt(9, 5), 0xFFFFFF));  // attribute 7: colour 63 of 64
    EXPECT_TRUE(sameColor(cellAt(25, 70), 0x0055AA)); // attribute 5: colour 17 of 64
    // The prompt, the answer and the end-of-program prompt in 14 on 5:
    // colour 54 of 64 on colour 17 of 64.
    auto glyphPixels = [&](int row, int column) {
        int count = 0;
        for (int y = 16 * (row - 1); y < 16 * row; ++y)
            for (int x = 8 * (column - 1); x < 8 * column; ++x) {
                const std::uint32_t c = screen.at(x, y);
                EXPECT_TRUE(sameColor(c, 0xFFFF00) || sameColor(c, 0x0055AA)) << std::hex << c;
                count += sameColor(c, 0xFFFF00);
            }
        return count;
    };
    EXPECT_GT(glyphPixels(22, 2), 5); // "?"
    EXPECT_GT(glyphPixels(22, 4), 5); // "S"
    EXPECT_GT(glyphPixels(25, 1), 5); // "P" of "Press any key to continue"
}

// ---- one program at a time, on a drive of its own ----

class DriveRun : public testing::Test {
protected:
    void SetUp() override {
        layStartupDrive(drive());
        fs::create_directories(screens());
    }
    fs::path drive() const { return scratch.path() / "C"; }
    fs::path screens() const { return scratch.path() / "screens"; }
    Outcome run(const char* program, const std::string& keys) {
        return runWithKeys(drive() / "QUELTARO" / (std::string(program) + ".exe"), headless(drive(), screens()),
                           keys, 20s);
    }
    std::string started() const { return readAll(screens() / "started.txt"); }

    ScratchDir scratch;
};

TEST_F(DriveRun, EachLetterStartsItsCalculator) {
    const std::pair<const char*, const char*> letters[] = {
        {"A", "ZELMODIR"}, {"B", "DORPELIN"}, {"C", "NOSTAREL"}, {"D", "SKAVIDEN"},
        {"E", "MIRAXOLD"}, {"F", "FENDIKRA"}, {"G", "BILDAVOR"}, {"H", "TREMOLAX"},
        {"I", "HULVRAKE"}, {"J", "PRAVUSEL"}, {"K", "WENDIXAR"}};
    for (const auto& [letter, program] : letters)
        layStandIn(drive(), program);
    for (const auto& [letter, program] : letters) {
        fs::remove(screens() / "started.txt");
        const Outcome outcome = run("MENU", std::string(letter) + "\n");
        ASSERT_TRUE(outcome.finished) << letter;
        EXPECT_EQ(outcome.status, 0) << letter;
        EXPECT_EQ(started(), std::string(program) + "\n") << letter;
    }
}

TEST_F(DriveRun, AnyKeyLeavesTheSplash) {
    for (const char* key : {"{Esc}", "{Up}", "{F1}", "\n", " "}) {
        fs::remove(screens() / "VEDU.txt");
        const Outcome outcome = run("QUELTARO", key);
        ASSERT_TRUE(outcome.finished) << key;
        EXPECT_EQ(outcome.status, 3) << key; // the welcome program then waits for keys
        EXPECT_TRUE(fs::exists(screens() / "VEDU.txt")) << key;
    }
}

bool isCraneRed(const Picture& screen, int x, int y) {
    const std::uint32_t c = screen.at(x, y);
    return (c >> 16) >= 0xF0 && (c & 0xFFFF) == 0;
}

TEST_F(DriveRun, WelcomeStartsWithTheHintAndTheHookAtItsStartingPlace) {
    const Outcome outcome = run("VEDU", ""); // no key: the screen as first drawn
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 3);
    const TextDump text(screens() / "VEDU.txt");
    EXPECT_EQ(text.cells(3, 50, 18), "Esc para continuar");
    EXPECT_EQ(text.row(11), ""); // the welcome texts wait for the first key
    EXPECT_EQ(text.row(26), "");
    const Picture screen(screens() / "VEDU.png");
    // The load at (370, 270)-(390, 290); the cable, two grey lines three
    // pixels apart from the trolley down to 262; the hook block above the load.
    EXPECT_TRUE(sameColor(screen.at(370, 270), darkGrey));
    EXPECT_TRUE(sameColor(screen.at(390, 290), darkGrey));
    for (int y : {126, 200, 259}) {
        EXPECT_TRUE(sameColor(screen.at(378, y), lightGrey)) << y;
        EXPECT_TRUE(sameColor(screen.at(381, y), lightGrey)) << y;
        EXPECT_TRUE(sameColor(screen.at(379, y), black)) << y;
    }
    EXPECT_TRUE(isCraneRed(screen, 376, 260));
    EXPECT_TRUE(isCraneRed(screen, 383, 264));
    EXPECT_TRUE(sameColor(screen.at(375, 262), black));
}

TEST_F(DriveRun, HookAtTheMastEndOfTheJibLeavesTheMastStanding) {
    // Ten steps left reach 170; the eleventh is pulled back.
    std::string keys;
    for (int left = 0; left < 11; ++left)
        keys += cranePass("{Left}", "", "k");
    const Outcome outcome = run("VEDU", keys);
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 3);
    const Picture screen(screens() / "VEDU.png");
    EXPECT_TRUE(sameColor(screen.at(170, 270), darkGrey));
    EXPECT_TRUE(sameColor(screen.at(190, 290), darkGrey));
    EXPECT_TRUE(sameColor(screen.at(169, 280), black));
    // The erasing stops at 170: the mast's right leg and the slewing platform
    // (up to 167) keep their red.
    EXPECT_TRUE(isCraneRed(screen, 161, 200));
    EXPECT_TRUE(isCraneRed(screen, 167, 124));
    EXPECT_TRUE(isCraneRed(screen, 165, 128));
    EXPECT_TRUE(sameColor(screen.at(178, 200), lightGrey)); // the cable at 178 and 181
    EXPECT_TRUE(sameColor(screen.at(181, 200), lightGrey));
}

// ---- a program whose successor is missing ----

struct MissingSuccessor {
    const char* program;
    const char* missing; // removed from the drive; the calculators are never there
    const char* keys;    // up to the dialog
    int statement;       // shown after "Line:"
};
void PrintTo(const MissingSuccessor& c, std::ostream* os) { *os << c.program << " without " << c.missing; }

class MissingNext : public DriveRun, public testing::WithParamInterface<MissingSuccessor> {
protected:
    Outcome runUpToTheDialog(const std::string& answer) {
        fs::remove(drive() / "QUELTARO" / (std::string(GetParam().missing) + ".exe"));
        return run(GetParam().program, GetParam().keys + answer);
    }
    TextDump screen() const { return TextDump(screens() / (std::string(GetParam().program) + ".txt")); }
};

TEST_P(MissingNext, DialogNamesTheFailedStartAndNoEndsWithStatus1) {
    const Outcome outcome = runUpToTheDialog("N");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 1);
    const std::string shown = readAll(screens() / (std::string(GetParam().program) + ".txt"));
    EXPECT_NE(shown.find("Unhandled Error #53"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Line: " + std::to_string(GetParam().statement) + " "), std::string::npos) << shown;
    EXPECT_NE(shown.find("File not found"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(screens() / "started.txt"));
}

TEST_P(MissingNext, YesEndsWithTheEndPrompt) {
    const Outcome outcome = runUpToTheDialog("Yk");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const TextDump shown = screen();
    EXPECT_NE(shown.row(shown.rows()).find("Press any key to continue"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Chain, MissingNext,
                         testing::Values(MissingSuccessor{"QUELTARO", "VEDU", "x", 9},
                                         MissingSuccessor{"VEDU", "MENU", "{Esc}\nk", 11},
                                         MissingSuccessor{"MENU", "MIRAXOLD", "E\n", 690},
                                         MissingSuccessor{"MENU", "WENDIXAR", "K\n", 750}),
                         [](const auto& info) { return std::string(info.param.program) + info.param.missing; });

} // namespace
