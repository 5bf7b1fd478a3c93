/*
 * Runs the calculator on one static Bildavor, which outlives the callbacks referring to it.
 */
#include "arches/bildavor/bildavor.h"

#include "platform/screen.h"

namespace {
void body()
{
    static bildavor::Bildavor v;
    common::runCalculator(bildavor::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("BILDAVOR", body); }
