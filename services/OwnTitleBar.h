#pragma once
// The title bar the program draws for its windows where the window system draws none that fits
// them: on Wayland when the compositor does not offer to draw title bars (Weston, for one). The
// toolkit's own bar there would show minimise, maximise and close on every window; this one shows
// the window's icon and caption and only the buttons the window's flags ask for, the ones an X11
// window manager shows for it. A drag on the bar moves the window.

#include <QMargins>

class QWidget;

namespace chomper {

// The program draws its windows' title bars: on Wayland where the compositor draws none, unless
// the user has turned window decorations off (QT_WAYLAND_DISABLE_WINDOWDECORATION).
bool DrawsOwnTitleBars();

// Gives a top-level window, before its native window is made, the program's own title bar where
// DrawsOwnTitleBars(); nothing otherwise. The window becomes frameless and the bar takes its top:
// the window's contents margins keep a layout below it.
void AddOwnTitleBar(QWidget& window);

// What the window's own title bar takes of it: its top; none without one.
QMargins OwnTitleBarMargins(const QWidget& window);

// Where a window that places its children itself puts them: the part of it below its own title
// bar, made on the first call; the window itself where it has none.
QWidget& ClientAreaOf(QWidget& window);

}  // namespace chomper
