#include "gamewindow/StatusCaption.h"

#include <QCoreApplication>

#include "services/FormatNumber.h"
#include "services/Translations.h"

namespace chomper {

QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore, CaptionGaps gaps)
{
    const QString gap(gaps == CaptionGaps::Wide ? 25 : 2, QLatin1Char(' '));
    return QStringLiteral("Chomper-Valdoro ") + gap
           + QCoreApplication::translate("chomper::StatusCaption", "Lives: ") + QString::number(iLives) + gap
           + QCoreApplication::translate("chomper::StatusCaption", "Level ") + QString::number(iLevel)
           + QCoreApplication::translate("chomper::StatusCaption", " of ") + QStringLiteral("5") + gap
           + QCoreApplication::translate("chomper::StatusCaption", "Score: ")
           + GroupedAsSpoken(FormatNumber(lScore, QStringLiteral("###,###,###,##0")));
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
