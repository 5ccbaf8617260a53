// Shows the tutorial window alone, modally, for screenshots under a virtual display.
#include <QApplication>

#include "tutorial/frmTutor.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    chomper::frmTutor tutor;
    return tutor.exec() == QDialog::Accepted ? 0 : 1;
}
