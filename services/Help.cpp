#include "services/Help.h"

#include <QCoreApplication>

#include "services/Dialogs.h"

namespace chomper {

void ShowHelp(QWidget* parent)
{
    const QString text = QCoreApplication::translate(
        "chomper::Help",
        "Welcome to Chomper-Valdoro\r\n"
        "\r\n"
        "All of the game's graphics and code, except the sound files named DataX.dat, are held\r\n"
        "in one window, so the game is easy to add to other programs as a hidden extra.\r\n"
        "\r\n"
        "The startup screen's option \"Alternate Graphics\" is there for you to fill with pictures\r\n"
        "that tell your own story about your managers and co-workers; the alternate pictures of\r\n"
        "one published version of the game show what such a story can look like.\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "\t\tThis Help Screen\t\tF1\r\n"
        "\t\tMove Chomper\t\tArrow Keys\r\n"
        "\t\tQuit\t\t\tEscape\r\n"
        "\t\tPause\t\t\tPause or P\r\n"
        "\t\tView High Scores\t\tF3\r\n"
        "\r\n");
    ShowMessageBox(parent, text, kMsgOkOnly, QStringLiteral("Chomper-Valdoro"));
}

}  // namespace chomper
