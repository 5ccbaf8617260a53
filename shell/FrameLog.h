#pragma once
// Diagnostics for the frame-timing benchmark: when CHOMPER_FRAME_LOG names a file, one line per
// frame start with the tick count, a microsecond clock and the frame rate. Off otherwise.

#include <cstdint>
#include <cstdio>

namespace chomper {

class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void FrameStarts(uint32_t tickCount, int16_t iFramesPerSec);

private:
    std::FILE* file = nullptr;
};

}  // namespace chomper
