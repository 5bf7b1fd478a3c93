/*
 * Runs the ZELMODIR calculator as a program on one static set of variables.
 */
#include "purlins/zelmodir/zelmodir.h"

#include "platform/screen.h"

namespace {
void body() {
    static zelmodir::Zelmodir v;
    common::runCalculator(zelmodir::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("ZELMODIR", body); }
