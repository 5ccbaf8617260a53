#pragma once
// The game window's caption while a game runs: lives, level and score.

#include <QString>
#include <cstdint>

namespace chomper {

// "Chomper-Valdoro ", then lives, level of 5 and the score with thousands separators, each
// after 25 blanks.
QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore);

// Why a watched recording's picture stands still for a while: the recorded game did.
enum class RecordedStand { None, Paused, HelpBox, HighScoreBox, Minimised };

// The watching window's caption: the game's, then why the recorded game stands, if it does.
QString WatchingCaption(const QString& caption, RecordedStand stand);

}  // namespace chomper
