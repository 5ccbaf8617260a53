#include "FrameLog.h"

#include <chrono>
#include <cstdlib>

namespace chomper {

FrameLog::FrameLog()
{
    if (const char* path = std::getenv("CHOMPER_FRAME_LOG"); path && *path)
        file = std::fopen(path, "w");
}

FrameLog::~FrameLog()
{
    if (file)
        std::fclose(file);
}

void FrameLog::FrameStarts(uint32_t tickCount, int16_t iFramesPerSec)
{
    if (!file)
        return;
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(file, "%u %lld %d\n", tickCount, static_cast<long long>(micros.count()), iFramesPerSec);
}

}  // namespace chomper
