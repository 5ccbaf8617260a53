#pragma once
// Ends the program once the last of its windows is gone, hidden ones included.
//
// Qt's own rule, quit when the last visible window is closed, does not fit: a game window that is
// closed while its game runs only hides, and goes for good once the game has unwound; a game
// window's help box stands before the window itself shows, and a close of the launcher then would
// end the game with it. This watches every window that has been shown, or has its native window,
// until it is destroyed, and quits when none is left.

#include <QCoreApplication>
#include <QObject>
#include <QSet>
#include <functional>

namespace chomper {

class LastWindowQuit : public QObject {
public:
    // Watches the windows of the running application; quit ends it.
    explicit LastWindowQuit(std::function<void()> quit = &QCoreApplication::quit);
    ~LastWindowQuit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QObject* window);
    void Forget(QObject* window);

    std::function<void()> quit;
    QSet<QObject*> windows;
};

}  // namespace chomper
