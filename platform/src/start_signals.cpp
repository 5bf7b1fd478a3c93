/*
 * Snapshots the process's signal state once and writes it back on request, through one static
 * record all three functions share; restoring before the snapshot changes nothing.
 */
#include "start_signals.h"

#include <pthread.h>
#include <signal.h>

#include <array>

namespace platform::detail {
namespace {

struct StartSignals {
    bool kept = false;
    sigset_t mask{};
    std::array<struct sigaction, NSIG> actions{};
    std::array<bool, NSIG> known{};
};

StartSignals& start() {
    static StartSignals signals;
    return signals;
}

} // namespace

void keepStartSignals() {
    StartSignals& s = start();
    if (s.kept) return;
    pthread_sigmask(SIG_BLOCK, nullptr, &s.mask);
    // A null new action only reads; numbers sigaction rejects stay unknown, and the restore skips
    // them.
    for (int sig = 1; sig < NSIG; ++sig) s.known[sig] = sigaction(sig, nullptr, &s.actions[sig]) == 0;
    s.kept = true;
}

void restoreStartDispositions() {
    StartSignals& s = start();
    if (!s.kept) return;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (!s.known[sig] || sig == SIGKILL || sig == SIGSTOP) continue;
        sigaction(sig, &s.actions[sig], nullptr);
    }
}

sigset_t restoreStartSignals() {
    sigset_t before{};
    pthread_sigmask(SIG_BLOCK, nullptr, &before);
    StartSignals& s = start();
    if (!s.kept) return before;
    // Dispositions go first, so a pending signal that the mask change lets through already meets
    // its starting disposition.
    restoreStartDispositions();
    pthread_sigmask(SIG_SETMASK, &s.mask, nullptr);
    return before;
}

} // namespace platform::detail
