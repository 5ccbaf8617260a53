#include "services/Sound.h"

#include "services/AudioOutput.h"
#include "services/FileExists.h"

#include <QFile>
#include <utility>

namespace chomper {

int32_t PlaySoundFile(const std::string& sFile, bool bWait)
{
    if (!FileExists(QFile::decodeName(sFile.c_str())))
        return 0;
    AudioOutput& output = AudioOutput::Instance();
    if (!output.IsOpen())
        return 0;
    AudioOutput::Samples sound = output.Load(sFile);
    if (sound.empty()) {
        if (bWait) {
            output.Play({});
            return 0;
        }
        sound = output.DefaultBeep();
    }
    output.Play(std::move(sound));
    if (bWait)
        output.WaitUntilPlayed();
    return 1;
}

}  // namespace chomper
