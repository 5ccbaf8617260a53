#include "services/RuntimeServices.h"

#include "services/MessageBoxDialog.h"
#include "services/SettingsStore.h"
#include "services/WayOut.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace chomper {

void ShowMessageBox(QWidget* parent, const QString& text, int style, const QString& title)
{
    MessageBoxDialog box(parent, text, style == kMsgExclamation, title);
    RunBox(box, BoxEnd::Cancel);
}

QString InputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def,
                 int iMaxLength)
{
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(def);
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->setMaxLength(iMaxLength);
    return RunBox(box, BoxEnd::KeepTyped) == QDialog::Accepted ? box.textValue() : QString();
}

namespace {

QString SettingPath(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def)
{
    SettingsValues values;
    ReadSettings(app, values);
    const auto found = values.find(SettingPath(section, key));
    return found != values.end() ? found->second : def;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    SaveSettings(app, {{section, key, value}});
}

bool SaveSettings(const QString& app, const std::vector<SettingValue>& values)
{
    return UpdateSettings(app,
                          [&](SettingsValues& stored) {
                              for (const SettingValue& v : values)
                                  stored[SettingPath(v.section, v.key)] = v.value;
                          })
        .ok();
}

void PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QString ApplicationFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixelAt96Dpi = 15.0;

const QScreen* ScreenOf(const QWidget* widget)
{
    if (widget != nullptr && widget->screen() != nullptr)
        return widget->screen();
    return QGuiApplication::primaryScreen();
}

double TwipsPerPixel(qreal dpi) { return dpi > 0 ? kTwipsPerInch / dpi : kTwipsPerPixelAt96Dpi; }

int32_t RoundTwips(double twips) { return static_cast<int32_t>(std::lround(twips)); }

}  // namespace

double TwipsPerPixelX(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return TwipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchX() : 0);
}

double TwipsPerPixelY(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return TwipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchY() : 0);
}

int32_t ScreenWidthTwips(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return screen != nullptr ? PixelsToTwipsX(widget, screen->geometry().width()) : 0;
}

int32_t ScreenHeightTwips(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return screen != nullptr ? PixelsToTwipsY(widget, screen->geometry().height()) : 0;
}

int32_t PixelsToTwipsX(const QWidget* widget, double pixels)
{
    return RoundTwips(pixels * TwipsPerPixelX(widget));
}

int32_t PixelsToTwipsY(const QWidget* widget, double pixels)
{
    return RoundTwips(pixels * TwipsPerPixelY(widget));
}

QString FormatNumber(int64_t value, const QString& pattern)
{
    const int minDigits = std::max<int>(1, static_cast<int>(pattern.count(QLatin1Char('0'))));
    const bool bGrouped = pattern.contains(QLatin1Char(','));
    // Digits of the magnitude, built without negating, so the most negative value stays exact.
    QString digits;
    for (int64_t rest = value; rest != 0; rest /= 10)
        digits.prepend(QLatin1Char(static_cast<char>('0' + std::abs(static_cast<int>(rest % 10)))));
    while (digits.size() < minDigits)
        digits.prepend(QLatin1Char('0'));
    if (bGrouped)
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace chomper
