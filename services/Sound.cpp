#include "services/Sound.h"

#include <thread>

#include "services/SdlModule.h"

namespace chomper {

bool SleepUntil(TickClock::time_point moment)
{
    std::this_thread::sleep_until(moment);
    return true;
}

int32_t PlaySoundFile(const std::string& sFile, bool bWait, const SoundWait& wait)
{
    const SdlModuleEntries* module = SdlModule();
    return module != nullptr ? module->playSoundFile(sFile, bWait, wait) : 0;
}

}  // namespace chomper
