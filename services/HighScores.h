#pragma once
// The top-10 table in the settings store.
//
// The store is that of the application "Chomper-Valdoro" (see SettingsStore.h): the INI file
// $XDG_CONFIG_HOME/Chomper-Valdoro/Chomper-Valdoro.ini, ~/.config when XDG_CONFIG_HOME is unset,
// with the groups "Top Scores" (keys "Score 1" to "Score 10", decimal text) and "Top Names"
// (keys "Name 1" to "Name 10"). In the file Qt writes blanks as %20:
//   [Top%20Scores]
//   Score%201=12345
// Every write of the table replaces the file as a whole, merged into the table the file holds at
// that moment (see SettingsStore.h for odd and broken files). A rank whose score is not a whole
// 32-bit number in decimal is no entry: it is left out with its name, the ranks below move up,
// and a save sets such a file aside, as it does one whose scores are written otherwise than the
// table writes them ("0500").

#include "services/SettingsStore.h"

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace chomper {

// The name box takes at most this many characters, and the table box shows a longer stored name
// (written by hand, or by an older version) cut to it: thirty characters hold a full name, and a
// table of ten such names in the widest letters still fits an 800-pixel screen.
inline constexpr int kMaxNameLength = 30;

// Offers lScore a place in the table: asks for a name, stores the table, shows it. The player is
// told when the table cannot be read or stored, and where it lives.
void CheckHighScore(QWidget* parent, int32_t lScore);
// Enters the score into the table as the store holds it now, when it still earns a place.
StoreOutcome StoreHighScore(int32_t lScore, const QString& sName);
void ShowHighScores(QWidget* parent);

}  // namespace chomper
