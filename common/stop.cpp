/*
 * Throws the exceptions that unwind a computation pass to its catcher.
 */
#include "common/stop.h"

namespace common {

void raiseStop(const StopMessage& message) { throw StopPass{message}; }

void abandonPass() { throw AbandonPass{}; }

} // namespace common
