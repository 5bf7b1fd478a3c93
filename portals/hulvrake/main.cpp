/*
 * Runs the calculator under the platform's program wrapper, on one static set of variables.
 */
#include "hulvrake.h"

#include "platform/screen.h"

namespace {
void body() {
    static hulvrake::Hulvrake v;
    common::runCalculator(hulvrake::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("HULVRAKE", body); }
