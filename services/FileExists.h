#pragma once
// Whether a path names a file that can be opened for its bytes.

#include <QString>

namespace chomper {

bool FileExists(const QString& path);  // a regular file (or a link to one)

}  // namespace chomper
