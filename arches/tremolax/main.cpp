/*
 * Runs TREMOLAX's calculator under the platform's program wrapper, on one static set of variables.
 */
#include "tremolax.h"

#include "platform/screen.h"

namespace {
void body() {
    static tremolax::Tremolax v;
    common::runCalculator(tremolax::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("TREMOLAX", body); }
