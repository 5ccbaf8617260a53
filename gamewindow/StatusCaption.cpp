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
    switch (stand) {
    case RecordedStand::None: return caption;
    case RecordedStand::Paused: return caption + QStringLiteral("   (paused when recorded)");
    case RecordedStand::HelpBox: return caption + QStringLiteral("   (help box open when recorded)");
    case RecordedStand::HighScoreBox: return caption + QStringLiteral("   (high scores open when recorded)");
    case RecordedStand::Minimised: return caption + QStringLiteral("   (minimised when recorded)");
    }
    return caption;
}

}  // namespace chomper
