#include <QApplication>
#include <QTimer>

#include "shell/frmChomper.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The first window opens from inside the event loop, so that its closing can end the program.
    QTimer::singleShot(0, [] {
        auto* form = new chomper::frmChomper();
        form->LoadUpForm();
    });
    return app.exec();
}
