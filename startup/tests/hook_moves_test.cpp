// The crane's move rule: one step per arrow, pulled back only from past a
// bound, one tone per pull.
#include "vedu/hook_moves.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using vedu::HookPosition;

struct MoveCase {
    const char* what;
    HookPosition from;
    std::string_view key;
    HookPosition to;
    int tones;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class HookMove : public testing::TestWithParam<MoveCase> {};

TEST_P(HookMove, MovesThenKeepsTheHookInReach) {
    const MoveCase& c = GetParam();
    HookPosition hook = c.from;
    vedu::moveByKey(hook, c.key);
    EXPECT_EQ(vedu::pullBackIntoReach(hook), c.tones);
    EXPECT_EQ(hook.H, c.to.H);
    EXPECT_EQ(hook.V, c.to.V);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HookMove,
    testing::Values(
        MoveCase{"up", {370, 270}, vedu::upKey, {370, 250}, 0},
        MoveCase{"down", {370, 270}, vedu::downKey, {370, 290}, 0},
        MoveCase{"left", {370, 270}, vedu::leftKey, {350, 270}, 0},
        MoveCase{"right", {370, 270}, vedu::rightKey, {390, 270}, 0},
        // Moving onto a bound is no correction.
        MoveCase{"onto left bound", {190, 270}, vedu::leftKey, {170, 270}, 0},
        MoveCase{"onto right bound", {590, 270}, vedu::rightKey, {610, 270}, 0},
        MoveCase{"onto top bound", {370, 150}, vedu::upKey, {370, 130}, 0},
        MoveCase{"onto bottom bound", {370, 430}, vedu::downKey, {370, 450}, 0},
        // Past a bound: back onto it, with one tone.
        MoveCase{"past left bound", {170, 270}, vedu::leftKey, {170, 270}, 1},
        MoveCase{"past right bound", {610, 270}, vedu::rightKey, {610, 270}, 1},
        MoveCase{"past top bound", {370, 130}, vedu::upKey, {370, 130}, 1},
        MoveCase{"past bottom bound", {370, 450}, vedu::downKey, {370, 450}, 1},
        // Keys that are no arrow move nothing, at a bound or not.
        MoveCase{"Esc", {170, 130}, vedu::escKey, {170, 130}, 0},
        MoveCase{"letter", {610, 450}, "x", {610, 450}, 0},
        MoveCase{"other extended key", {370, 270}, std::string_view("\0G", 2), {370, 270}, 0},
        MoveCase{"the letter H", {370, 270}, "H", {370, 270}, 0}),
    [](const testing::TestParamInfo<MoveCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(HookMove, WalkingTheJibSoundsOnlyOnThePushPastTheEnd) {
    HookPosition hook{370, 270};
    int tones = 0;
    for (int pass = 0; pass < 12; ++pass) {
        vedu::moveByKey(hook, vedu::leftKey);
        tones += vedu::pullBackIntoReach(hook);
    }
    EXPECT_EQ(hook.H, 170);
    EXPECT_EQ(tones, 2); // ten steps reach 170; the 11th and 12th push past it
}

TEST(EraseSpan, NarrowsOnlyAtTheEndsOfTheJib) {
    EXPECT_EQ(vedu::eraseSpan(170).left, 170);
    EXPECT_EQ(vedu::eraseSpan(170).right, 210);
    EXPECT_EQ(vedu::eraseSpan(190).left, 170);
    EXPECT_EQ(vedu::eraseSpan(370).left, 350);
    EXPECT_EQ(vedu::eraseSpan(370).right, 410);
    EXPECT_EQ(vedu::eraseSpan(590).right, 630);
    EXPECT_EQ(vedu::eraseSpan(610).left, 590);
    EXPECT_EQ(vedu::eraseSpan(610).right, 630);
}

} // namespace
