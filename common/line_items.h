// The items of a result line or a report line: texts, numbers in the number
// text form (with their trailing blank) and whole numbers.  A line is the
// items one after another with nothing between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct LineItem {
    enum class Kind { Text, Number, Whole };
    Kind kind = Kind::Text;
    std::string text;  // Text
    float number = 0;  // Number: the value as it is shown (already rounded where asked)
    double whole = 0;  // Whole: rounded straight from the formula's double value
};

using LineItems = std::vector<LineItem>;

// A text (a literal, a profile name, the project name, the date...).
LineItem textItem(std::string_view text);
// A number as stored.
LineItem numberItem(float value);
// A formula's double value stored as float, then shown.
inline LineItem formulaItem(double value) { return numberItem(static_cast<float>(value)); }
// Hundredths rounding floor(v*100+0.5)/100 of the double value.
LineItem hundredthsItem(double value);
// Hundredths cut floor(v*100+0.05)/100 of the double value.
LineItem hundredthsCutItem(double value);
// Whole rounding (halves away from zero; "Overflow" outside -32768..32767).
LineItem wholeItem(double value);

// What a whole item that overflows shows once the user has gone on from its
// Overflow dialog: 0 (the portal frames' screens), or nothing at all, the
// rest of the line following (the column calculators' screens; every report).
enum class WholeOverflow { ShowsZero, ShowsNothing };

// The UTF-8 text of a line as it reaches the screen (a whole item is rounded
// here, so it may raise the Overflow dialog).
std::string lineText(const LineItems& items, WholeOverflow overflow = WholeOverflow::ShowsZero);

// The number a whole item shows: its rounding; on an Overflow, after the
// dialog, 0 or no number as `overflow` says.
std::optional<float> wholeShown(double value, WholeOverflow overflow = WholeOverflow::ShowsZero);

} // namespace common
