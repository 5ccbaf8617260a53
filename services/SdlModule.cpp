#include "services/SdlModule.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace chomper {

namespace {

// The module in the folder of the running program's file, as the kernel knows it: not found through
// the current folder, the search path or any variable.
std::filesystem::path ModuleBesideProgram(std::string& problem)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        problem = "the program's own file is unknown: " + error.message();
        return {};
    }
    return program.parent_path() / kSdlModulePath;
}

const SdlModuleEntries* Load()
{
    std::string problem;
    const SdlModuleEntries* entries = nullptr;
    const std::filesystem::path path = ModuleBesideProgram(problem);
    if (void* module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        using EntriesFunction = const SdlModuleEntries* (*)();
        const auto entriesOf = reinterpret_cast<EntriesFunction>(dlsym(module, kSdlModuleEntriesFunction));
        entries = entriesOf != nullptr ? entriesOf() : nullptr;
        if (entries == nullptr || entries->iVersion != kSdlModuleVersion) {
            problem = path.string() + ": not a module of this version of the program";
            entries = nullptr;
            dlclose(module);
        }
    } else if (!path.empty()) {
        problem = dlerror();
    }
    if (entries == nullptr)
        std::fprintf(stderr, "chomper-valdoro: no sound and no game pads: %s\n", problem.c_str());
    return entries;
}

}  // namespace

const SdlModuleEntries* SdlModule()
{
    static const SdlModuleEntries* const entries = Load();
    return entries;
}

std::unique_ptr<QObject> OpenGamepads(const QString& folder, const QString& mappingFile)
{
    const SdlModuleEntries* module = SdlModule();
    return std::unique_ptr<QObject>(module != nullptr ? module->openGamepads(folder, mappingFile) : nullptr);
}

}  // namespace chomper
