// The signal mask and dispositions a program was started with, handed on
// unchanged to the program it starts.  The window's program thread runs
// with every signal blocked (threads of the window system's library start
// so), and an exec keeps the calling thread's mask and every ignored
// signal: without this, a program started from a window could be ended by
// no signal but SIGKILL.
#pragma once

#include <signal.h>

namespace platform::detail {

// Notes the calling thread's mask and every signal's disposition; called
// first thing in the program.
void keepStartSignals();
// Puts the dispositions back (after the window system's library has set
// its own).
void restoreStartDispositions();
// Puts the dispositions and the mask back on the calling thread, right
// before an exec; returns the mask the thread had, for a failed exec.
sigset_t restoreStartSignals();

} // namespace platform::detail
