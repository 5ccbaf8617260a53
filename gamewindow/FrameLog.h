#pragma once
// Diagnostics for the frame-timing benchmark (--frame-log FILE): one line per frame start with the
// tick count, a microsecond clock and the frame rate, appended to the file through a buffer that
// is written out when full and when the game window closes. Off without a file.

#include <QString>
#include <cstdint>
#include <cstdio>

namespace chomper {

class FrameLog {
public:
    // An empty path keeps the log off; a file that cannot be opened is named on standard error.
    explicit FrameLog(const QString& path);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void FrameStarts(uint32_t tickCount, int16_t iFramesPerSec);

private:
    std::FILE* file = nullptr;
};

}  // namespace chomper
