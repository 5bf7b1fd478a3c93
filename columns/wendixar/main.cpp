/*
 * Runs one Wendixar through the shared calculator, inside the platform's runProgram.
 */
#include "wendixar.h"

#include "platform/screen.h"

namespace {
void body() {
    // Static, so v outlives body().
    static wendixar::Wendixar v;
    common::runCalculator(wendixar::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("WENDIXAR", body); }
