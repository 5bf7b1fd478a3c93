/*
 * Runs the calculator as program MIRAXOLD over one static set of variables.
 */
#include "miraxold.h"

#include "platform/screen.h"

namespace {
void body() {
    static miraxold::Miraxold v;
    common::runCalculator(miraxold::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("MIRAXOLD", body); }
