#include "services/SoundPlayer.h"

#include "services/AudioOutput.h"
#include "services/SoundFile.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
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

// A file as last seen: a file written anew since is decoded anew.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    bool operator!=(const FileIdentity& other) const
    {
        return device != other.device || inode != other.inode || size != other.size
               || modified.tv_sec != other.modified.tv_sec || modified.tv_nsec != other.modified.tv_nsec;
    }
};

// The identity of a regular file at path; none for anything else or nothing.
std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

// The file's audio as the device plays it, decoded at its first play (in each take) and kept
// while the file stays the same; empty when it cannot be played. The game has five files.
AudioOutput::Sound Decoded(AudioOutput& output, const std::string& path, const FileIdentity& identity,
                           bool bRaised)
{
    struct Known {
        FileIdentity identity;
        AudioOutput::Sound sound;
    };
    static std::map<std::pair<std::string, bool>, Known> known;
    Known& entry = known[{path, bRaised}];
    if (!entry.sound || entry.identity != identity)
        entry = {identity,
                 std::make_shared<const AudioOutput::Samples>(
                     DecodeSoundFile(path, output.Format(), bRaised ? kRaisedTakeRatio : 1.0))};
    return entry.sound;
}

}  // namespace

int32_t PlayOnAudioDevice(const std::string& sFile, bool bWait, const SoundWait& wait)
{
    const std::optional<FileIdentity> identity = IdentityOf(sFile);
    if (!identity)
        return 0;
    AudioOutput& output = AudioOutput::Instance();
    if (!output.IsOpen())
        return 0;
    AudioOutput::Sound sound = Decoded(output, sFile, *identity, TakeRaised(sFile, bWait));
    if (sound->empty()) {
        if (bWait) {
            output.Play(nullptr);
            return 0;
        }
        sound = output.DefaultBeep();
    }
    output.Play(std::move(sound));
    if (bWait && !wait(output.HeardOutAt()))
        output.Play(nullptr);
    return 1;
}

}  // namespace chomper
