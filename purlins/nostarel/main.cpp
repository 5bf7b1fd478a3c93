/*
 * Runs the NOSTAREL calculator as a program on one static set of variables.
 */
#include "purlins/nostarel/nostarel.h"

#include "platform/screen.h"

namespace {
void body()
{
    static nostarel::Nostarel v;
    common::runCalculator(nostarel::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("NOSTAREL", body); }
