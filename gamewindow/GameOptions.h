#pragma once
// What the command line asks of a game window: recording, watching, the autopilot, the frame log.

#include <QString>

namespace chomper {

struct GameOptions {
    // Every game of this run is recorded into this folder.
    QString recordDir;
    // A recording to play back in a game window instead of the launcher.
    QString watchFile;
    // The autopilot plays in a game window until an arrow key hands the game to the player.
    bool bDemo = false;
    // One line per frame start into this file, for the frame-timing benchmark.
    QString frameLogFile;
};

}  // namespace chomper
