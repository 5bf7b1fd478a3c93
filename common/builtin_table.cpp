#include "common/builtin_table.h"

#include "platform/screen.h"

namespace common {

std::string_view BuiltInTable::readText() {
    if (position_ >= items_.size()) {
        // Every path back to the loading blocks restores the position, so
        // this only shows a table read twice without a restore.
        platform::errorDialog(4, "Out of DATA");
        return {};
    }
    return items_[position_++];
}

float BuiltInTable::readNumber() { return platform::toSingle(platform::numberFromText(readText())); }

} // namespace common
