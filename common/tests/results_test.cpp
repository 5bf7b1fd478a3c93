// The result lines name their own blocks in the dialogs they raise.
#include "common/results.h"

#include "fixtures.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

namespace {

using common::textItem;
using common::wholeItem;
using testing_support::DialogRecorder;

TEST(ResultLines, AnOverflowNamesTheBlockOfItsRow) {
    DialogRecorder dialogs;
    platform::setStatement(225); // left by an earlier step
    common::printResultLines({{4, {textItem("A"), wholeItem(1)}}, {5, {textItem("FLECHA"), wholeItem(1e6)}},
                              {6, {wholeItem(-1e6)}}},
                             common::WholeOverflow::ShowsZero, {{4, 800}, {5, 820}, {6, 830}});
    ASSERT_EQ(dialogs.dialogs.size(), 2u);
    EXPECT_EQ(dialogs.dialogs[0].code, 6);
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{820, 830}));
}

} // namespace
