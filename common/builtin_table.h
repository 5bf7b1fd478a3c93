// A calculator's built-in table: one fixed sequence of items compiled into
// the program, taken one after another from a reading position.  The frame
// restores the position to the first item on every return to the data-entry
// screen.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace common {

class BuiltInTable {
public:
    explicit BuiltInTable(std::span<const std::string_view> items) : items_(items) {}

    // The item at the reading position, which moves on by one.  Reading past
    // the last item raises error 4 "Out of DATA" and gives "".
    std::string_view readText();
    // The next item as a number (numbers from text), stored as float.
    float readNumber();
    // Back to the first item.
    void restore() { position_ = 0; }
    std::size_t position() const { return position_; }
    std::size_t size() const { return items_.size(); }

private:
    std::span<const std::string_view> items_;
    std::size_t position_ = 0;
};

} // namespace common
