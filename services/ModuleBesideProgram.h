#pragma once
// The program's modules (services/SdlModule.h, services/CompositorDecorations.h) lie below the
// folder of the running program's own file and are looked for nowhere else.

#include <string>

namespace chomper {

struct ModuleBesideProgram {
    void* handle = nullptr;  // from dlopen, its symbols kept to itself; null when not opened
    std::string path;        // where it was looked for
    std::string problem;     // why it was not opened
};

// The module at relativePath from the program's folder.
ModuleBesideProgram OpenModuleBesideProgram(const char* relativePath);

}  // namespace chomper
