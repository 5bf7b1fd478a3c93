/*
 * Runs the ladder purlin calculator on one set of variables kept until exit.
 */
#include "purlins/dorpelin/dorpelin.h"

#include "platform/screen.h"

namespace {
void body()
{
    static dorpelin::Dorpelin v;
    common::runCalculator(dorpelin::calculator(v), v.projectName, v.NARCOS);
}
} // namespace

int main() { return platform::runProgram("DORPELIN", body); }
