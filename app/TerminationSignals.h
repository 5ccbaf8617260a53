#pragma once
// SIGTERM and SIGINT end the program as closing all of its windows does: a running game ends the
// way a close always ends it, and nothing is cut off halfway, as a desktop that logs out expects.

namespace chomper {

// Call once, after the application object exists and before any SDL subsystem starts: it also
// keeps SDL from putting handlers of its own on these signals.
void CloseAllWindowsOnTerminationSignals();

}  // namespace chomper
