#pragma once
// The built-in pictures, drawn as XPM text in this folder and compiled into the program.

#include <string_view>
#include <vector>

namespace chomper::art {

// The XPM data of the picture with this name ("pChomp0", "pGhostSub2", "frmTutor/picDummy15",
// "Icon"), or nullptr when there is none.
const char* const* Xpm(std::string_view name);
// Every picture name, in a stable order.
const std::vector<std::string_view>& Names();

}  // namespace chomper::art
