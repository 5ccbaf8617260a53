#pragma once
// Where the running program lies: the folder its sound files are looked for in.

#include <QString>

namespace chomper {

QString ApplicationFolder();  // no trailing separator

}  // namespace chomper
