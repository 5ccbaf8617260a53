#include "gamewindow/StatusCaption.h"

#include "services/FormatNumber.h"

namespace chomper {

QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore, CaptionGaps gaps)
{
    const QString gap(gaps == CaptionGaps::Wide ? 25 : 2, QLatin1Char(' '));
    return QStringLiteral("Chomper-Valdoro ") + gap + QStringLiteral("Lives: ") + QString::number(iLives)
           + gap + QStringLiteral("Level ") + QString::number(iLevel) + QStringLiteral(" of ")
           + QStringLiteral("5") + gap + QStringLiteral("Score: ")
           + FormatNumber(lScore, QStringLiteral("###,###,###,##0"));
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
