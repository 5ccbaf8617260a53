// The SDL module's side of services/SdlModule.h: sound and game pads, the program's only users of
// SDL, built into a module of their own.
#include "input/Gamepads.h"
#include "services/SdlModule.h"
#include "services/SoundPlayer.h"

namespace {

QObject* OpenGamepads(const QString& folder, const QString& mappingFile)
{
    return new chomper::Gamepads(folder, mappingFile);
}

const chomper::SdlModuleEntries kEntries{
    chomper::kSdlModuleVersion, &chomper::PlayOnAudioDevice, &OpenGamepads};

}  // namespace

extern "C" __attribute__((visibility("default"))) const chomper::SdlModuleEntries*
chomper_sdl_module_entries()
{
    return &kEntries;
}
