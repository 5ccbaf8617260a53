#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/LastWindowQuit.h"
#include "app/frmMain.h"
#include "graphics/BuiltInPicture.h"
#include "graphics/SurfaceImage.h"

int main(int argc, char* argv[]) {
  // Whole device pixels to the pixel on every screen, so that the pixel art stays sharp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(chomper::ImageFromSurface(chomper::BuiltInPicture("Icon")))));
  // The program ends when its last window has closed; nothing ends it explicitly.
  QApplication::setQuitOnLastWindowClosed(true);
  chomper::LastWindowQuit lastWindowQuit;
  auto* launcher = new chomper::frmMain();
  launcher->setAttribute(Qt::WA_DeleteOnClose);
  launcher->show();
  return app.exec();
}
