#include "services/CompositorDecorations.h"

#include <QGuiApplication>
#include <cstdio>
#include <dlfcn.h>

#include "services/ModuleBesideProgram.h"

namespace chomper {

namespace {

bool AskCompositor()
{
    ModuleBesideProgram module = OpenModuleBesideProgram(kCompositorDecorationsModulePath);
    using AskFunction = bool (*)();
    const auto ask = module.handle != nullptr
                         ? reinterpret_cast<AskFunction>(dlsym(module.handle, kCompositorDecorationsFunction))
                         : nullptr;
    if (ask == nullptr) {
        if (module.handle != nullptr) {
            module.problem = module.path + ": not a module of this version of the program";
            dlclose(module.handle);
        }
        std::fprintf(stderr,
                     "chomper-valdoro: cannot ask the compositor for title bars, drawing its own: %s\n",
                     module.problem.c_str());
        return false;
    }
    // Kept loaded: the Wayland client library is the toolkit's own on Wayland.
    return ask();
}

}  // namespace

bool CompositorOffersDecorations()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return false;
    static const bool bOffered = AskCompositor();
    return bOffered;
}

}  // namespace chomper
