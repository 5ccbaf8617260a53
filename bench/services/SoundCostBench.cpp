// sound_cost_bench [SOUND_FOLDER] [SECONDS]: what a second of sound costs the program, per thread:
// processor time (from /proc/self/task/*/schedstat) and wake-ups (voluntary context switches).
// The game's sounds are played as a game plays them, on the device AudioOutput opens (its own
// stream on the sound server, or SDL's device when SDL_AUDIODRIVER names one of SDL's drivers):
// pellet blips in the background a pellet's time apart, the start jingle waited for again and
// again, then silence. The playing thread sleeps between sounds as the game's would not; its
// wake-ups are counted apart.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "services/SoundPlayer.h"

namespace {

struct ThreadUse {
    std::string name;
    long long nanoseconds = 0;
    long long wakeups = 0;
};

// Every thread of the process by its id.
std::map<long, ThreadUse> Threads()
{
    std::map<long, ThreadUse> threads;
    DIR* folder = opendir("/proc/self/task");
    if (folder == nullptr)
        return threads;
    while (const dirent* entry = readdir(folder)) {
        const long id = std::atol(entry->d_name);
        if (id <= 0)
            continue;
        const std::string task = std::string("/proc/self/task/") + entry->d_name;
        ThreadUse& use = threads[id];
        std::ifstream(task + "/schedstat") >> use.nanoseconds;
        std::ifstream status(task + "/status");
        for (std::string key; status >> key;) {
            if (key == "Name:")
                status >> use.name;
            else if (key == "voluntary_ctxt_switches:")
                status >> use.wakeups;
        }
    }
    closedir(folder);
    return threads;
}

// Plays by play() until the seconds are over, then prints what each thread spent meanwhile.
template <class Play> void Measure(const char* phase, double seconds, Play play)
{
    const long self = syscall(SYS_gettid);
    const std::map<long, ThreadUse> before = Threads();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
        play();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double others = 0;
    long long otherWakeups = 0;
    for (const auto& [id, after] : Threads()) {
        const auto was = before.find(id);
        const ThreadUse from = was != before.end() ? was->second : ThreadUse{};
        const double percent =
            100.0 * static_cast<double>(after.nanoseconds - from.nanoseconds) / 1e9 / elapsed;
        const double wakeups = static_cast<double>(after.wakeups - from.wakeups) / elapsed;
        std::printf("%-22s %-16s %6.3f %% %7.1f wake-ups/s\n",
                    phase,
                    (id == self ? "(playing thread)" : after.name.c_str()),
                    percent,
                    wakeups);
        if (id != self) {
            others += percent;
            otherWakeups += after.wakeups - from.wakeups;
        }
    }
    std::printf("%-22s %-16s %6.3f %% %7.1f wake-ups/s\n",
                phase,
                "(all but playing)",
                others,
                static_cast<double>(otherWakeups) / elapsed);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    const std::string jingle = folder + "/Data1.dat";
    const std::string pellet = folder + "/Data2.dat";
    if (chomper::PlayOnAudioDevice(pellet, true) == 0) {
        std::fprintf(stderr, "sound_cost_bench: no device, or no %s\n", pellet.c_str());
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Measure("pellets, 4 a second", seconds, [&] {
        chomper::PlayOnAudioDevice(pellet, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    });
    Measure("jingles, one by one", seconds, [&] { chomper::PlayOnAudioDevice(jingle, true); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Measure("silence after", seconds, [&] { std::this_thread::sleep_for(std::chrono::seconds(1)); });
    return 0;
}
