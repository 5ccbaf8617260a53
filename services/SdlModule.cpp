#include "services/SdlModule.h"

#include <cstdio>

#include "services/ModuleBesideProgram.h"

namespace chomper {

namespace {

const SdlModuleEntries* Load()
{
    ModuleBesideProgram module = OpenModuleBesideProgram(kSdlModulePath, kSdlModuleEntriesFunction);
    using EntriesFunction = const SdlModuleEntries* (*)();
    const SdlModuleEntries* entries =
        module.function != nullptr ? reinterpret_cast<EntriesFunction>(module.function)() : nullptr;
    if (module.function != nullptr && (entries == nullptr || entries->iVersion != kSdlModuleVersion)) {
        RefuseModule(module);
        entries = nullptr;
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
