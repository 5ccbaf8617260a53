#pragma once
// A settings folder of the test's own for the per-user store; removed afterwards.

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace chomper::testing {

class TemporarySettings {
 public:
  TemporarySettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path()); }
  QString fileOf(const QString& app) const { return folder.path() + "/" + app + "/" + app + ".ini"; }
  QString path() const { return folder.path(); }

 private:
  QTemporaryDir folder;
};

}  // namespace chomper::testing
