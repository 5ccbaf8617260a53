// chomper-soundgen DIR: writes the game's sound files Data1.dat to Data5.dat into DIR.
#include "tools/soundgen/GameSounds.h"
#include "tools/soundgen/WaveFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: chomper-soundgen DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const soundgen::GameSound& sound : soundgen::GameSounds()) {
        const std::string path = folder + "/" + sound.sFileName;
        if (!soundgen::WriteWaveFile(path, soundgen::ToPcm16(sound.compose()), soundgen::kSampleRate)) {
            std::fprintf(stderr, "chomper-soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
