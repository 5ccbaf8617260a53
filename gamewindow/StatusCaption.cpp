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

}  // namespace chomper
