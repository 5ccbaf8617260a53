#pragma once
// Work left until a window has shown its first picture, so that the picture waits for none of it.

#include <QWidget>
#include <functional>

namespace chomper {

// Runs work once, from the event loop, after the shown window's first paint has been handed to the
// window system.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace chomper
