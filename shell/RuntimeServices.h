#pragma once
// The window system's services the windows and the game call, on Qt.

#include <QString>
#include <cstdint>

class QWidget;

namespace chomper {

inline constexpr int kMsgOkOnly = 0;      // OK button, no icon
inline constexpr int kMsgExclamation = 48;  // OK button and a warning icon

// Modal. CR LF breaks lines, TAB moves to the next column stop.
void ShowMessageBox(QWidget* parent, const QString& text, int style, const QString& title);
// Modal; the typed text, empty when cancelled.
QString InputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def);

// The per-user settings store: the stored text, else the default.
QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

void PumpEvents();
QString ApplicationFolder();  // no trailing separator
bool FileExists(const QString& path);

// Screen metrics of the screen the widget is on (the primary one when null), logical pixels.
int32_t ScreenWidthTwips(const QWidget* widget);
int32_t ScreenHeightTwips(const QWidget* widget);
double TwipsPerPixelX(const QWidget* widget);
double TwipsPerPixelY(const QWidget* widget);
int32_t PixelsToTwipsX(const QWidget* widget, double pixels);
int32_t PixelsToTwipsY(const QWidget* widget, double pixels);

// "###,###,###,##0": at least one digit, a comma every three digits.
QString FormatNumber(int64_t value, const QString& pattern);

}  // namespace chomper
