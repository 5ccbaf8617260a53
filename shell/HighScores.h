#pragma once
// The top-10 table in the settings store.

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace chomper {

// Index 1 to 10 is the rank; index 0 is unused.
using ScoreTable = std::array<int32_t, 11>;
using NameTable = std::array<QString, 11>;

void LoadHighScores(ScoreTable& lScores, NameTable& sNames);
// Offers lScore a place in the table: asks for a name, stores the table, shows it.
void CheckHighScore(QWidget* parent, int32_t lScore);
void ShowHighScores(QWidget* parent);

}  // namespace chomper
