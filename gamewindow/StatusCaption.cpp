#include "gamewindow/StatusCaption.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <optional>

#include "services/FormatNumber.h"
#include "services/Translations.h"

namespace chomper {
namespace {

// The caption's words in the language in use. A caption is made at every score, its words
// translated again only when the language has changed.
struct CaptionWords {
    std::optional<QString> language;
    QString lives;
    QString level;
    QString of;
    QString score;
};

const CaptionWords& WordsInUse()
{
    static CaptionWords words;
    const QString language = LanguageInUse();
    if (words.language != language) {
        words = {language,
                 QCoreApplication::translate("chomper::StatusCaption", "Lives: "),
                 QCoreApplication::translate("chomper::StatusCaption", "Level "),
                 QCoreApplication::translate("chomper::StatusCaption", " of "),
                 QCoreApplication::translate("chomper::StatusCaption", "Score: ")};
    }
    return words;
}

}  // namespace

QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore, CaptionGaps gaps)
{
    const CaptionWords& words = WordsInUse();
    const QString gap(gaps == CaptionGaps::Wide ? 25 : 2, QLatin1Char(' '));
    return QStringLiteral("Chomper-Valdoro ") % gap % words.lives % QString::number(iLives) % gap
           % words.level % QString::number(iLevel) % words.of % QStringLiteral("5") % gap % words.score
           % GroupedAsSpoken(FormatNumber(lScore, QStringLiteral("###,###,###,##0")));
}

QString WatchingCaption(const QString& caption, RecordedStand stand)
{
    const auto note = [&](const char* text) {
        return caption + QStringLiteral("   ") + QCoreApplication::translate("chomper::StatusCaption", text);
    };
    switch (stand) {
    case RecordedStand::None: return caption;
    case RecordedStand::Paused:
        return note(QT_TRANSLATE_NOOP("chomper::StatusCaption", "(paused when recorded)"));
    case RecordedStand::HelpBox:
        return note(QT_TRANSLATE_NOOP("chomper::StatusCaption", "(help box open when recorded)"));
    case RecordedStand::HighScoreBox:
        return note(QT_TRANSLATE_NOOP("chomper::StatusCaption", "(high scores open when recorded)"));
    case RecordedStand::Minimised:
        return note(QT_TRANSLATE_NOOP("chomper::StatusCaption", "(minimised when recorded)"));
    }
    return caption;
}

}  // namespace chomper
