// Seams between the screen layer's pieces, and for tests.
#pragma once

#include <functional>
#include <string>

namespace platform::detail {

// Answers the error dialog: true for Yes (go on), false for No.  The runtime
// installs the one that draws the dialog and waits for Y, N or Esc; unit
// tests install their own.
using DialogAnswer = std::function<bool(int code, const std::string& message)>;
void setDialogAnswer(DialogAnswer answer);

int currentStatement();

// Ends the process now with `status`: files closed, headless screen dumps
// written.  The runtime installs the real one.
using ProgramEnd = std::function<void(int status)>;
void setProgramEnd(ProgramEnd end);
[[noreturn]] void endProcess(int status);

} // namespace platform::detail
