#pragma once

namespace sirius {

// Dispatches every pending event of the user-interface thread (input, paint,
// timers, posted events) and returns when none is left. Handlers of queued
// clicks and keys run here, nested inside the caller.
void processMessages();

} // namespace sirius
