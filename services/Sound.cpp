#include "services/Sound.h"

#include "services/AudioOutput.h"
#include "services/FileExists.h"

#include <QFile>
#include <cmath>
#include <utility>

namespace chomper {

namespace {

// The other take of a repeated sound, a whole tone up.
const double kRaisedTakeRatio = std::pow(2.0, 2.0 / 12.0);

// Whether this play is of the raised take: every other play of a background sound repeated with
// no other sound in between.
bool TakeRaised(const std::string& sFile, bool bWait)
{
    static std::string lastBackground;  // the sound played last, when it played in the background
    static bool bLastRaised = false;
    const bool bRaised = !bWait && sFile == lastBackground && !bLastRaised;
    lastBackground = bWait ? std::string() : sFile;
    bLastRaised = bRaised;
    return bRaised;
}

}  // namespace

int32_t PlaySoundFile(const std::string& sFile, bool bWait)
{
    if (!FileExists(QFile::decodeName(sFile.c_str())))
        return 0;
    AudioOutput& output = AudioOutput::Instance();
    if (!output.IsOpen())
        return 0;
    AudioOutput::Samples sound = output.Load(sFile, TakeRaised(sFile, bWait) ? kRaisedTakeRatio : 1.0);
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
