/*
 * Runs the calculator on one static set of variables, which starts zero-initialised.
 */
#include "columns/pravusel/pravusel.h"

#include "platform/screen.h"

namespace {
void body()
{
    static pravusel::Pravusel v;
    common::runCalculator(pravusel::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("PRAVUSEL", body); }
