/*
 * Builds the items of a line and joins them into its text. Hundredths are rounded when the item is
 * made, whole numbers only when the line is put together, so an overflow shows up at that later
 * moment.
 */
#include "common/line_items.h"

#include "common/numbers.h"

#include "platform/screen.h"

namespace common {

LineItem textItem(std::string_view text) { return {LineItem::Kind::Text, std::string(text), 0, 0}; }

LineItem numberItem(float value) { return {LineItem::Kind::Number, {}, value, 0}; }

LineItem hundredthsItem(double value) { return numberItem(hundredthsRound(value)); }

LineItem hundredthsCutItem(double value) { return numberItem(hundredthsCut(value)); }

LineItem wholeItem(double value) { return {LineItem::Kind::Whole, {}, 0, value}; }

std::optional<float> wholeShown(double value, WholeOverflow overflow) {
    const int whole = wholeRound(value); // the dialog, when it overflows
    // 32767.4 still shows as 32767, while 32767.5 would round to 32768 and counts as an overflow.
    // The negated test makes a not-a-number value count as one too.
    if (overflow == WholeOverflow::ShowsNothing && !(value > -32768.5 && value < 32767.5)) return std::nullopt;
    return static_cast<float>(whole);
}

std::string lineText(const LineItems& items, WholeOverflow overflow) {
    std::string line;
    for (const LineItem& item : items) {
        switch (item.kind) {
        case LineItem::Kind::Text: line += item.text; break;
        case LineItem::Kind::Number: line += platform::numberText(item.number) + " "; break;
        case LineItem::Kind::Whole:
            // When no number is shown, its trailing blank is left out as well.
            if (const auto shown = wholeShown(item.whole, overflow)) line += platform::numberText(*shown) + " ";
            break;
        }
    }
    return line;
}

} // namespace common
