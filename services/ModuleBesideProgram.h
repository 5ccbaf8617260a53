#pragma once
// The program's modules (services/SdlModule.h, services/CompositorDecorations.h) lie below the
// folder of the running program's own file and are looked for nowhere else. Each exports one
// function the program calls it through.

#include <string>

namespace chomper {

struct ModuleBesideProgram {
    void* handle = nullptr;    // from dlopen, its symbols kept to itself; null when not opened
    void* function = nullptr;  // the module's one exported function; null when not opened
    std::string path;          // where it was looked for
    std::string problem;       // why it was not opened
};

// The module at relativePath from the program's folder, with its function of that name. A file
// that cannot be loaded, or lacks the function, is not kept open; problem says why.
ModuleBesideProgram OpenModuleBesideProgram(const char* relativePath, const char* functionName);

// Closes a module that turned out to be of another build of the program, and says so in problem.
void RefuseModule(ModuleBesideProgram& module);

}  // namespace chomper
