/*
 * Runs the calculator on one static set of variables that lasts until exit.
 */
#include "fendikra.h"

#include "platform/screen.h"

namespace {
void body() {
    static fendikra::Fendikra v;
    common::runCalculator(fendikra::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("FENDIKRA", body); }
