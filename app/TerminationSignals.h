#pragma once
// SIGTERM, SIGINT and SIGHUP end the program as closing all of its windows does: whatever box is
// open ends as its Escape would (the name box keeps the name typed), no other box opens, a running
// game ends the way a close always ends it, and nothing is cut off halfway, as a desktop that logs
// out or a terminal that is closed expects. A second signal on the way out ends the program at once.

namespace chomper {

// Call once, after the application object exists. The sound and the pads tell SDL to leave these
// signals alone.
void CloseAllWindowsOnTerminationSignals();

}  // namespace chomper
