#pragma once
// The modal boxes the windows and the game show: a message with OK, and a line of text to type.

#include <QString>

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

}  // namespace chomper
