#include "services/ModuleBesideProgram.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace chomper {

ModuleBesideProgram OpenModuleBesideProgram(const char* relativePath, const char* functionName)
{
    // The program's file as the kernel knows it: not found through the current folder, the search
    // path or any variable.
    ModuleBesideProgram module;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        module.problem = "the program's own file is unknown: " + error.message();
        return module;
    }
    module.path = (program.parent_path() / relativePath).string();
    module.handle = dlopen(module.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module.handle == nullptr) {
        module.problem = dlerror();
        return module;
    }
    module.function = dlsym(module.handle, functionName);
    if (module.function == nullptr)
        RefuseModule(module);
    return module;
}

void RefuseModule(ModuleBesideProgram& module)
{
    dlclose(module.handle);
    module.handle = nullptr;
    module.function = nullptr;
    module.problem = module.path + ": not a module of this version of the program";
}

}  // namespace chomper
