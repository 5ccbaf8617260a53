#include "services/FileExists.h"

#include <QFileInfo>

namespace chomper {

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace chomper
