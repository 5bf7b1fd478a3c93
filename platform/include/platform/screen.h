// The screen layer as the programs of the suite see it: one set of free
// functions over the running program's screen, keyboard, tones, files and
// process.  Every program calls these from its own thread; the front end
// (window or headless) lives behind them.
//
// Texts passed in and returned are UTF-8 in the source; the layer turns them
// into code page 437 bytes on screen and in files (see cp437.h).  Rows and
// columns count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// ---------------------------------------------------------------- program ---

// Runs `body` as the program `name` (the window title, and the base name of
// the screen dumps of headless runs).  Returns the process exit status:
// 0 when the body returns or the program ends normally, 1 when the user
// answers No in the error dialog, 3 when a headless run needs a key and
// standard input has ended.  Every program's main() is just this call.
int runProgram(const char* name, void (*body)());

// The statement number shown after "Line:" when an operation raises the error
// dialog.  Programs set it where the number means something (block numbers).
void setStatement(int number);

// Starts the program at `dosPath` (for example "c:\\QUELTARO\\MENU.exe"),
// replacing this process (same pid, no shell, no arguments, same environment
// and standard input).  Checks first that the file exists and can be run; if
// not, raises error 53 "File not found" in the current window: No ends the
// program, Yes returns to the caller, which goes on with its next statement.
void startProgram(const std::string& dosPath);

// Closes all files, discards waiting keys, shows "Press any key to continue"
// on the last row, waits for a key and ends the program.
[[noreturn]] void endProgram();

// ---------------------------------------------------------------- screens ---

enum class ScreenMode {
    Text,        // 80x25 text, cells of 8x16 pixels in a 640x400 window
    Graphics350, // 640x350, 16 colours, 80x25 cells of 8x14
    Graphics480, // 640x480, 16 colours, 80x30 cells of 8x16
};

// Selects a screen mode; in text mode `page` is the active and shown page
// (0..3).  Selecting the mode and page already in force changes nothing.
// A change clears the screen and resets cursor, colours and palette.
void selectScreen(ScreenMode mode, int page = 0);

// Foreground only, or foreground and background.  Text: 0..15 on 0..7.
// Graphics350: the background colour sets palette entry 0 at once.
// Graphics480: 0..15 on 0..15.  On both graphics screens each printed
// character paints its whole cell, the glyph in the foreground and the rest
// in the background, and clearing and scrolling fill with the background.
void setColor(int foreground);
void setColors(int foreground, int background);

// Palette entry `attribute` takes `value`: an index 0..63 of the EGA palette
// (text, Graphics350) or red + 256*green + 65536*blue with levels 0..63
// (Graphics480).  Out of range raises error 5 "Illegal function call".
void setPalette(int attribute, long value);

void clearScreen();                // fills with the background, homes the cursor
void setCursor(int row, int column);
int cursorRow();
int cursorColumn();

// Printing.  Each call prints one item at the cursor and moves the cursor; an
// item that does not fit before column 80 starts on the next row unless the
// cursor is in column 1.  printNumber prints the number text form followed
// by one blank.  endLine goes to column 1 of the next row, scrolling the
// scroll area when on its last row.
void printText(std::string_view utf8);
void printNumber(float value);
void endLine();
void printLine(std::string_view utf8); // printText then endLine

// ------------------------------------------------------------- line input ---

// The program prints "? " itself first.  Echoes at the cursor, validates per
// character, ends on Enter with the cursor at column 1 of the next row.
std::string readText();
float readNumber();               // an empty answer gives 0

// ------------------------------------------------------------------- keys ---

// "" when no key waits; one character; or "\0H", "\0P", "\0K", "\0M" (two
// characters, the first a zero) for arrows and other extended keys.  Esc is
// "\x1b".  Up to 15 keys wait in the buffer.
std::string pollKey();
// Waits (without spinning) until a key is available and returns it.
std::string waitKey();

// ------------------------------------------------------------------ tones ---

void beep();                                  // 783.99 Hz, 0.2 s, then 250 ms pause
void tone(double frequency, double duration); // duration in 1/18.2 s ticks

// --------------------------------------------------------------- graphics ---

// A colour of -1 means the foreground colour.  A dash pattern of 0xFFFF is
// a solid line; bit 15 is the first pixel.  Each of these makes its colour
// the turtle colour and its last point the current point.
void drawPoint(int x, int y, int color = -1);
void drawLine(int x1, int y1, int x2, int y2, int color = -1, std::uint16_t pattern = 0xFFFF);
void drawLineTo(int x2, int y2, int color = -1, std::uint16_t pattern = 0xFFFF); // from the current point
void drawBox(int x1, int y1, int x2, int y2, int color = -1, std::uint16_t pattern = 0xFFFF);
void fillBox(int x1, int y1, int x2, int y2, int color = -1);
// The same with the second point given as (dx, dy) from the first; for the
// line from the current point, from the current point.
void drawLineRelative(int x1, int y1, int dx, int dy, int color = -1,
                      std::uint16_t pattern = 0xFFFF);
void drawLineToRelative(int dx, int dy, int color = -1, std::uint16_t pattern = 0xFFFF);
void drawBoxRelative(int x1, int y1, int dx, int dy, int color = -1,
                     std::uint16_t pattern = 0xFFFF);
void fillBoxRelative(int x1, int y1, int dx, int dy, int color = -1);
// Flood fill of the 4-connected region not of `border` (border -1: the fill colour).
void floodFill(int x, int y, int color, int border = -1);
// Elliptic arc: angles in radians counter-clockwise from the right; aspect <
// 1 makes the vertical radius radius*aspect, otherwise the horizontal one
// radius/aspect.
void drawArc(double cx, double cy, double radius, int color, double startAngle, double endAngle,
             double aspect);
// Turtle path from the current point in the turtle colour: "u", "d", "l",
// "r" with an optional count; anything else is passed over.
void drawTurtle(std::string_view path);

// ---------------------------------------------------------------- numbers ---

// The number text form without the trailing blank: " 5", "-1.5", " .5",
// " 1.234568E+08".
std::string numberText(float value);
// Numbers from text: blanks ignored, sign, digits, point, exponent; stops at
// the first other character; no digits give 0.
double numberFromText(std::string_view text);
// A double stored in a single-precision variable: rounded to nearest, and
// beyond the largest single the infinity of its sign, never an out-of-range
// conversion (typed answers such as 1E39 reach it).
float toSingle(double value);
// Rounds half away from zero to -32768..32767; outside (or not a number)
// raises error 6 "Overflow" and gives 0 when the user goes on.
int wholeRound(double value);
// Square root and power that raise error 5 "Illegal function call" for a
// negative radicand, or a negative base with a fractional exponent; 0 when
// the user goes on.
double squareRoot(double value);
double power(double base, double exponent);

// ----------------------------------------------------------- date and time ---

std::string dateText(); // "MM-DD-YYYY"
std::string timeText(); // "HH:MM:SS"

// ------------------------------------------------------------ error dialog ---

// Shows "Unhandled Error #<code>" with "Line: <statement>", the message and
// "Continue?".  No ends the program (exit status 1); Yes returns.
void errorDialog(int code, const std::string& message);

} // namespace platform
