#pragma once
// A settings folder of the test's own for the per-user store, as XDG_CONFIG_HOME and as QSettings'
// user path; removed afterwards, and the old XDG_CONFIG_HOME put back.

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace chomper::testing {

class TemporarySettings {
public:
    TemporarySettings()
        : bHadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }
    ~TemporarySettings()
    {
        if (bHadConfigHome) {
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString FileOf(const QString& app) const { return folder.path() + "/" + app + "/" + app + ".ini"; }
    QString Path() const { return folder.path(); }

private:
    bool bHadConfigHome;
    QByteArray oldConfigHome;
    QTemporaryDir folder;
};

}  // namespace chomper::testing
