#include "services/SdlModule.h"

#include <cstdio>
#include <dlfcn.h>

#include "services/ModuleBesideProgram.h"

namespace chomper {

namespace {

const SdlModuleEntries* Load()
{
    ModuleBesideProgram module = OpenModuleBesideProgram(kSdlModulePath);
    const SdlModuleEntries* entries = nullptr;
    if (module.handle != nullptr) {
        using EntriesFunction = const SdlModuleEntries* (*)();
        const auto entriesOf =
            reinterpret_cast<EntriesFunction>(dlsym(module.handle, kSdlModuleEntriesFunction));
        entries = entriesOf != nullptr ? entriesOf() : nullptr;
        if (entries == nullptr || entries->iVersion != kSdlModuleVersion) {
            module.problem = module.path + ": not a module of this version of the program";
            entries = nullptr;
            dlclose(module.handle);
        }
    }
    if (entries == nullptr)
        std::fprintf(stderr, "chomper-valdoro: no sound and no game pads: %s\n", module.problem.c_str());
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
