#include "services/CompositorDecorations.h"

#include <QGuiApplication>
#include <cstdio>

#include "services/ModuleBesideProgram.h"

namespace chomper {

namespace {

bool AskCompositor()
{
    const ModuleBesideProgram module =
        OpenModuleBesideProgram(kCompositorDecorationsModulePath, kCompositorDecorationsFunction);
    if (module.function == nullptr) {
        std::fprintf(stderr,
                     "chomper-valdoro: cannot ask the compositor for title bars, drawing its own: %s\n",
                     module.problem.c_str());
        return false;
    }
    // Kept loaded: the Wayland client library is the toolkit's own on Wayland.
    using AskFunction = bool (*)();
    return reinterpret_cast<AskFunction>(module.function)();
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
