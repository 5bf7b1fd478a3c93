/*
 * Checks the portal entry screen as data: where its labels stand, the order of its inputs and
 * which fields must not be zero. The screen is built over a PortalInputs that it keeps referring
 * to, so those variables must outlive it.
 */
#include "common/portal_entry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Characters as they stand on the screen (the º is one cell).
std::size_t cells(std::string_view utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte character
    // counts once.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(PortalEntryScreen, LabelsPutTheirEqualsSignAtColumn65) {
    common::PortalInputs v;
    const auto screen = common::portalEntryScreen(v, "T");
    int inputs = 0;
    for (const auto& row : screen.rows) {
        // Rows without a value are plain text and have no equals sign to align.
        if (!row.value) continue;
        ++inputs;
        const std::string label(row.text);
        const std::size_t equals = cells(label.substr(0, label.find('=')));
        EXPECT_EQ(equals + 1, 65u) << label;
        const std::size_t length = cells(label);
        EXPECT_EQ(length, row.row <= 13 ? 73u : row.row <= 17 ? 72u : 71u) << label;
    }
    EXPECT_EQ(inputs, 14);
}

TEST(PortalEntryScreen, ChainAndZeroChecksInOrder) {
    common::PortalInputs v;
    const auto screen = common::portalEntryScreen(v, "T");
    std::string order;
    for (const auto& step : screen.chain)
        order += step.kind == common::ChainStep::Kind::Gate ? std::string("|gate") : "|" + std::string(step.name);
    EXPECT_EQ(order, "|L|AL|gate|H|PV|PMC|SEP|NV|LO|HP|FY|PP|PE|HN|VV");
    // The gate reads AL when called, after the screen was built; 60 itself passes and anything
    // above it trips the gate.
    v.AL = 60;
    EXPECT_FALSE(screen.chain[2].gate());
    v.AL = 60.01f;
    EXPECT_TRUE(screen.chain[2].gate());
    // The comparison is of addresses, in entry order. AL, PE, HN and VV are absent from the list.
    const std::vector<float*> zero = {&v.L, &v.H, &v.PV, &v.PMC, &v.SEP, &v.NV, &v.LO, &v.HP, &v.FY, &v.PP};
    EXPECT_EQ(screen.zeroChecks, zero);
    EXPECT_EQ(screen.promptRow, 22);
}

} // namespace
