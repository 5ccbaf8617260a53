#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "shell/frmChomper.h"

int main(int argc, char* argv[])
{
    // Whole device pixels to the pixel on every screen, so that the pixel art stays sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    // The first window opens from inside the event loop, so that its closing can end the program.
    QTimer::singleShot(0, &app, [&app] {
        auto* form = new chomper::frmChomper();
        // A window unloaded before it was ever shown (a screen too small) closes no visible window,
        // so Qt would not notice that the last one is gone.
        QObject::connect(form, &QObject::destroyed, &app, [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            if (std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }))
                QCoreApplication::quit();
        });
        form->LoadUpForm();
    });
    return app.exec();
}
