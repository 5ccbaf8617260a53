#pragma once
// Reaching the modal box that a call under test opens: the handler runs inside the box's own
// event loop, looks at the box and closes it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace chomper::testing {

// Calls handle with the modal widget on top once the event loop runs again (nullptr when none).
inline void WhenModalShows(std::function<void(QWidget*)> handle) {
  QTimer::singleShot(0, qApp, [handle = std::move(handle)] { handle(QApplication::activeModalWidget()); });
}

}  // namespace chomper::testing
