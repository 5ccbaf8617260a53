#pragma once
// The game window's caption while a game runs: lives, level and score.

#include <QString>
#include <cstdint>

namespace chomper {

// Wide: the caption as an X11 window manager's title bar shows it. Tight: the same words in the
// same order, with the wide gaps shrunk, for Wayland's title bars (the compositor's or the
// program's own), where the wide gaps would push the score out of sight.
enum class CaptionGaps { Wide, Tight };

// "Chomper-Valdoro ", then lives, level of 5 and the score with thousands separators, each
// after 25 blanks (Wide) or 2 (Tight).
QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore, CaptionGaps gaps = CaptionGaps::Wide);

// Why a watched recording's picture stands still for a while: the recorded game did.
enum class RecordedStand { None, Paused, HelpBox, HighScoreBox, Minimised };

// The watching window's caption: the game's, then why the recorded game stands, if it does.
QString WatchingCaption(const QString& caption, RecordedStand stand);

}  // namespace chomper
