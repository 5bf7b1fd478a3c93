/*
 * Keeps the installed callbacks and the current statement number, and turns an unanswered or
 * refused error into the end of the process.
 */
#include "hooks.h"

#include "platform/screen.h"
#include "platform/textfile.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {
namespace {
DialogAnswer dialogAnswer;
ProgramEnd programEnd;
int statement = 0;
} // namespace

void setDialogAnswer(DialogAnswer answer) { dialogAnswer = std::move(answer); }
void setProgramEnd(ProgramEnd end) { programEnd = std::move(end); }
int currentStatement() { return statement; }

void endProcess(int status) {
    // Runs before the files are closed, so the callback can still use them.
    if (programEnd) programEnd(status);
    closeAllFiles();
    // _Exit runs no destructors or atexit handlers, so buffered output is flushed here.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform::detail

namespace platform {

void setStatement(int number) { detail::statement = number; }

void errorDialog(int code, const std::string& message) {
    bool goOn = detail::dialogAnswer ? detail::dialogAnswer(code, message) : false;
    if (!goOn) detail::endProcess(1);
}

} // namespace platform
