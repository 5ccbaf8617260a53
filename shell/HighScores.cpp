#include "HighScores.h"

#include "RuntimeServices.h"

#include <limits>

namespace chomper {

namespace {

const QString kApp = QStringLiteral("Chomper-Valdoro");
const QString kScoreSection = QStringLiteral("Top Scores");
const QString kNameSection = QStringLiteral("Top Names");
constexpr int kRanks = 10;

QString ScoreKey(int rank) { return QStringLiteral("Score ") + QString::number(rank); }
QString NameKey(int rank) { return QStringLiteral("Name ") + QString::number(rank); }

int32_t ReadScore(const QString& text) {
  bool bOk = false;
  const qlonglong value = text.trimmed().toLongLong(&bOk);
  if (!bOk || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

void LoadHighScores(ScoreTable& lScores, NameTable& sNames) {
  for (int i = 1; i <= kRanks; ++i) {
    lScores[i] = ReadScore(GetSetting(kApp, kScoreSection, ScoreKey(i), QStringLiteral("0")));
    sNames[i] = GetSetting(kApp, kNameSection, NameKey(i), QString());
  }
}

void CheckHighScore(QWidget* parent, int32_t lScore) {
  ScoreTable lScores{};
  NameTable sNames;
  LoadHighScores(lScores, sNames);
  if (lScore <= lScores[kRanks]) return;

  const QString sName =
      InputBox(parent, QStringLiteral("You made the Top 10 Scoring List! Enter your name for recording..."), kApp,
               QString())
          .trimmed();
  // An equal score keeps its place; the new one goes below it.
  int rank = 1;
  while (lScores[rank] >= lScore) ++rank;
  for (int j = kRanks; j > rank; --j) {
    lScores[j] = lScores[j - 1];
    sNames[j] = sNames[j - 1];
  }
  lScores[rank] = lScore;
  sNames[rank] = sName;

  std::vector<SettingValue> table;
  for (int k = 1; k <= kRanks; ++k) {
    table.push_back({kScoreSection, ScoreKey(k), QString::number(lScores[k])});
    table.push_back({kNameSection, NameKey(k), sNames[k]});
  }
  // A store that cannot be written keeps its old table whole; the game has nothing to add.
  SaveSettings(kApp, table);
  ShowHighScores(parent);
}

void ShowHighScores(QWidget* parent) {
  ScoreTable lScores{};
  NameTable sNames;
  LoadHighScores(lScores, sNames);
  if (lScores[1] == 0) {
    ShowMessageBox(parent, QStringLiteral("There are no High Scores at this time."), kMsgOkOnly, kApp);
    return;
  }
  QString text;
  for (int i = 1; i <= kRanks; ++i)
    text += QString::number(i) + QStringLiteral(".\t\t") + FormatNumber(lScores[i], QStringLiteral("###,###,###,##0")) +
            QStringLiteral("\t\t") + sNames[i] + QStringLiteral("\r\n");
  ShowMessageBox(parent, text, kMsgOkOnly, QStringLiteral("Top 10 Scores"));
}

}  // namespace chomper
