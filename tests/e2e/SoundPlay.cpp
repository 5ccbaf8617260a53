// chomper-sound-play STEP...: plays sounds as the program does (services/SoundPlayer.h), on the
// device it opens, one step after another:
//   wait FILE        plays FILE to its end, then prints how long that took, in milliseconds
//   background FILE  starts FILE and goes on at once
//   pause MS         sleeps MS milliseconds
// Exits 1 when a sound does not play.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "services/SoundPlayer.h"

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string step = argv[i];
        const std::string argument = argv[i + 1];
        if (step == "pause") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argument.c_str())));
            continue;
        }
        const bool bWait = step == "wait";
        const auto start = std::chrono::steady_clock::now();
        if (chomper::PlayOnAudioDevice(argument, bWait) == 0) {
            std::fprintf(stderr, "chomper-sound-play: %s did not play\n", argument.c_str());
            return 1;
        }
        if (bWait)
            std::printf("%lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::steady_clock::now() - start)
                                                   .count()));
    }
    return 0;
}
