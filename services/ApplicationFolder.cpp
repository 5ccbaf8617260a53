#include "services/ApplicationFolder.h"

#include <QCoreApplication>

namespace chomper {

QString ApplicationFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

}  // namespace chomper
