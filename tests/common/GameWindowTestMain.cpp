// The game window's widget tests run on Qt's offscreen platform with a screen of the size named by
// CHOMPER_TEST_SCREEN ("800x600", or "1024x768@2" for two device pixels to the pixel; 1024x768
// when unset) at 96 DPI, so that one pixel is 15 twips.
// Sound goes to SDL's dummy driver and settings to a folder of their own.
#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QString screen = QString::fromLocal8Bit(std::getenv("CHOMPER_TEST_SCREEN"));
    if (screen.isEmpty())
        screen = QStringLiteral("1024x768");
    const QStringList sizeAndRatio = screen.split(QLatin1Char('@'));
    const QStringList size = sizeAndRatio[0].split(QLatin1Char('x'));
    const QString ratio = sizeAndRatio.size() > 1 ? sizeAndRatio[1] : QStringLiteral("1");
    if (size.size() != 2)
        return 2;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                                R"("logicalDpi":96,"dpr":%3}]})")
                     .arg(size[0], size[1], ratio)
                     .toUtf8());
    config.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit().constData(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit().constData(), 1);
    setenv("HOME", folder.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
