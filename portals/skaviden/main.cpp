/*
 * Runs the calculator as program SKAVIDEN over one static set of variables.
 */
#include "portals/skaviden/skaviden.h"

#include "platform/screen.h"

namespace {
void body()
{
    static skaviden::Skaviden v;
    common::runCalculator(skaviden::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("SKAVIDEN", body); }
