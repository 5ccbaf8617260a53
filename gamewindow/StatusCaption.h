#pragma once
// The game window's caption while a game runs: lives, level and score.

#include <QString>
#include <cstdint>

namespace chomper {

// "Chomper-Valdoro ", then lives, level of 5 and the score with thousands separators, each
// after 25 blanks.
QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore);

}  // namespace chomper
