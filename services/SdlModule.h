#pragma once
// Sound and game pads are played on SDL, which brings some thirty libraries of its own (audio
// servers, input devices) that a start would wait for. So both are built as a module
// (app/SdlModuleEntries.cpp, the only code linked with SDL) that the program loads from its own
// folder when it first needs them: once its first window has been painted, or at a sound before.

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "services/Sound.h"

namespace chomper {

// What the module gives the program.
struct SdlModuleEntries {
    int iVersion;  // kSdlModuleVersion, as the module was built
    // PlaySoundFile on the audio device (services/SoundPlayer.h).
    int32_t (*playSoundFile)(const std::string& sFile, bool bWait, const SoundWait& wait);
    // The game pads (input/Gamepads.h), for the caller to delete.
    QObject* (*openGamepads)(const QString& folder, const QString& mappingFile);
};
// Raised whenever SdlModuleEntries changes, so that a module left from another build is refused.
inline constexpr int kSdlModuleVersion = 1;

// The module's file, from the program's folder, and its one exported function:
// extern "C" const SdlModuleEntries* chomper_sdl_module_entries().
inline constexpr char kSdlModulePath[] = "modules/chomper-valdoro-sdl.so";
inline constexpr char kSdlModuleEntriesFunction[] = "chomper_sdl_module_entries";

// The module beside the running program's own file (never looked for anywhere else), loaded at
// the first call. Nothing when it is missing or cannot be loaded: that is said once on standard
// error, and the program runs without sound and game pads.
const SdlModuleEntries* SdlModule();

// The game pads of input/Gamepads.h, read from the device folder with the mapping file's
// mappings; nothing without the module.
std::unique_ptr<QObject> OpenGamepads(const QString& folder, const QString& mappingFile);

}  // namespace chomper
