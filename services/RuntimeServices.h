#pragma once
// The window system's services the windows and the game call, on Qt.

#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

namespace chomper {

inline constexpr int kMsgOkOnly = 0;        // OK button, no icon
inline constexpr int kMsgExclamation = 48;  // OK button and a warning icon

// Modal. CR LF breaks lines, TAB moves to the next column stop. Nothing shows while the parent's
// window or the program is on its way out (see WayOut.h).
void ShowMessageBox(QWidget* parent, const QString& text, int style, const QString& title);
// Modal; the typed text, empty when cancelled. The text box takes at most iMaxLength characters.
// On the way out the box keeps what was typed, def when it cannot open.
QString InputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def,
                 int iMaxLength = 32767);

// The per-user settings store (see SettingsStore.h): the stored text, else the default.
// Each application has one INI file in QSettings' format:
// $XDG_CONFIG_HOME/<app>/<app>.ini (~/.config when unset). A section is a group; Qt escapes
// blanks in group and key names as %20 in the file ("[Top%20Scores]", "Score%201=500").
QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

struct SettingValue {
    QString section;
    QString key;
    QString value;
};
// Writes all values in one go, merged into what the file holds at that moment: the file is
// replaced through a temporary copy, so after a crash it holds either every new value or none.
// False when the store could not be written.
bool SaveSettings(const QString& app, const std::vector<SettingValue>& values);

// Runs every pending window event, then returns.
void PumpEvents();

QString ApplicationFolder();           // no trailing separator
bool FileExists(const QString& path);  // a regular file (or a link to one)

// Screen metrics of the screen the widget is on (the primary one when null), logical pixels.
int32_t ScreenWidthTwips(const QWidget* widget);
int32_t ScreenHeightTwips(const QWidget* widget);
double TwipsPerPixelX(const QWidget* widget);
double TwipsPerPixelY(const QWidget* widget);
int32_t PixelsToTwipsX(const QWidget* widget, double pixels);
int32_t PixelsToTwipsY(const QWidget* widget, double pixels);

// "###,###,###,##0": at least one digit, a comma every three digits.
// The pattern's '0's give the least number of digits shown, a ',' among them asks for thousands
// separators; a number wider than the pattern is shown whole.
QString FormatNumber(int64_t value, const QString& pattern);

}  // namespace chomper
