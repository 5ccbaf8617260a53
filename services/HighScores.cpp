#include "services/HighScores.h"

#include "services/Dialogs.h"
#include "services/FormatNumber.h"
#include "services/Translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <optional>

namespace chomper {

namespace {

// Index 1 to 10 is the rank; index 0 is unused.
using ScoreTable = std::array<int32_t, 11>;
using NameTable = std::array<QString, 11>;

const QString kApp = QStringLiteral("Chomper-Valdoro");
const QString kScoreSection = QStringLiteral("Top Scores");
const QString kNameSection = QStringLiteral("Top Names");
constexpr int kRanks = 10;

QString ScoreKey(int rank) { return kScoreSection + QStringLiteral("/Score ") + QString::number(rank); }
QString NameKey(int rank) { return kNameSection + QStringLiteral("/Name ") + QString::number(rank); }

// A whole 32-bit number in decimal, or nothing.
std::optional<int32_t> ReadScore(const QString& text)
{
    bool bOk = false;
    const qlonglong value = text.trimmed().toLongLong(&bOk, 10);
    if (!bOk || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// The entries that read, in their order: a rank whose score is not a whole 32-bit number is left
// out with its name, and the ranks below it move up.
void TableFromValues(const SettingsValues& values, ScoreTable& lScores, NameTable& sNames)
{
    const auto text = [&](const QString& key, const QString& def) {
        const auto found = values.find(key);
        return found != values.end() ? found->second : def;
    };
    lScores.fill(0);
    sNames.fill(QString());
    int rank = 1;
    for (int i = 1; i <= kRanks; ++i) {
        if (const auto score = ReadScore(text(ScoreKey(i), QStringLiteral("0")))) {
            lScores[rank] = *score;
            sNames[rank++] = text(NameKey(i), QString());
        }
    }
}

void ValuesFromTable(const ScoreTable& lScores, const NameTable& sNames, SettingsValues& values)
{
    for (int k = 1; k <= kRanks; ++k) {
        values[ScoreKey(k)] = QString::number(lScores[k]);
        values[NameKey(k)] = sNames[k];
    }
}

// A store that cannot be read reads as empty.
StoreOutcome ReadHighScores(ScoreTable& lScores, NameTable& sNames)
{
    SettingsValues values;
    const StoreOutcome outcome = ReadSettings(kApp, values);
    TableFromValues(values, lScores, sNames);
    return outcome;
}

// The name as the table box shows it: a long one cut short, so that the box fits on the screen.
QString ShownName(const QString& sName)
{
    if (sName.size() <= kMaxNameLength)
        return sName;
    return sName.left(kMaxNameLength - 1) + QChar(0x2026);
}

void ShowStoreProblem(QWidget* parent, const QString& what, const StoreOutcome& outcome)
{
    ShowMessageBox(parent,
                   what + QStringLiteral("\r\n\r\n")
                       + QCoreApplication::translate("chomper::HighScores", "The high-score file")
                       + QStringLiteral("\r\n") + outcome.sFile + QStringLiteral("\r\n")
                       + outcome.sProblem.left(1).toUpper() + outcome.sProblem.mid(1) + QStringLiteral("."),
                   kMsgExclamation,
                   kApp);
}

}  // namespace

StoreOutcome StoreHighScore(int32_t lScore, const QString& sName)
{
    return UpdateSettings(kApp, [&](SettingsValues& values) {
        // The table as it is now: another game may have stored its score since this one began.
        ScoreTable lScores{};
        NameTable sNames;
        TableFromValues(values, lScores, sNames);
        // Written back as it reads, the table must give back every value of the file; a score in
        // another spelling ("0500", "+5") or one that is no whole number does not.
        const SettingsValues read = values;
        ValuesFromTable(lScores, sNames, values);
        const bool bKept = std::all_of(
            read.begin(), read.end(), [&](const auto& entry) { return values[entry.first] == entry.second; });
        if (lScore <= lScores[kRanks])
            return bKept;
        // An equal score keeps its place; the new one goes below it.
        int rank = 1;
        while (lScores[rank] >= lScore)
            ++rank;
        for (int j = kRanks; j > rank; --j) {
            lScores[j] = lScores[j - 1];
            sNames[j] = sNames[j - 1];
        }
        lScores[rank] = lScore;
        sNames[rank] = sName;
        ValuesFromTable(lScores, sNames, values);
        return bKept;
    });
}

void CheckHighScore(QWidget* parent, int32_t lScore)
{
    ScoreTable lScores{};
    NameTable sNames;
    const StoreOutcome read = ReadHighScores(lScores, sNames);
    if (!read.Ok()) {
        ShowStoreProblem(
            parent,
            QCoreApplication::translate(
                "chomper::HighScores", "Your score cannot be recorded: the high-score table cannot be used."),
            read);
        return;
    }
    if (lScore <= lScores[kRanks])
        return;

    const QString sName = InputBox(parent,
                                   QCoreApplication::translate(
                                       "chomper::HighScores",
                                       "You made the Top 10 Scoring List! Enter your name for recording..."),
                                   kApp,
                                   QString(),
                                   kMaxNameLength)
                              .trimmed();
    const StoreOutcome saved = StoreHighScore(lScore, sName);
    if (!saved.Ok()) {
        ShowStoreProblem(parent,
                         QCoreApplication::translate(
                             "chomper::HighScores",
                             "Your score could not be recorded; the table shown next is the one kept."),
                         saved);
    } else if (!saved.sSetAside.isEmpty()) {
        ShowMessageBox(parent,
                       QCoreApplication::translate(
                           "chomper::HighScores",
                           "The high-score file\r\n%1\r\ncould not be read whole. It was kept as\r\n"
                           "%2\r\nand a new table was written with the entries that could be read.")
                           .arg(saved.sFile, saved.sSetAside),
                       kMsgExclamation,
                       kApp);
    }
    ShowHighScores(parent);
}

void ShowHighScores(QWidget* parent)
{
    ScoreTable lScores{};
    NameTable sNames;
    const StoreOutcome read = ReadHighScores(lScores, sNames);
    if (!read.Ok()) {
        ShowStoreProblem(
            parent,
            QCoreApplication::translate("chomper::HighScores", "The high-score table cannot be shown."),
            read);
        return;
    }
    if (lScores[1] == 0) {
        ShowMessageBox(
            parent,
            QCoreApplication::translate("chomper::HighScores", "There are no High Scores at this time."),
            kMsgOkOnly,
            kApp);
        return;
    }
    QString text;
    for (int i = 1; i <= kRanks; ++i)
        text += QString::number(i) + QStringLiteral(".\t\t")
                + GroupedAsSpoken(FormatNumber(lScores[i], QStringLiteral("###,###,###,##0")))
                + QStringLiteral("\t\t") + ShownName(sNames[i]) + QStringLiteral("\r\n");
    ShowMessageBox(
        parent, text, kMsgOkOnly, QCoreApplication::translate("chomper::HighScores", "Top 10 Scores"));
}

}  // namespace chomper
