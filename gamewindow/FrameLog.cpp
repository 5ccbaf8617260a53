#include "gamewindow/FrameLog.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace chomper {

FrameLog::FrameLog(const QString& path)
{
    if (path.isEmpty())
        return;
    // Appended: every game window of the run logs into the one file.
    file = std::fopen(QFile::encodeName(path).constData(), "a");
    if (file)
        std::setvbuf(file, nullptr, _IOFBF, 64 * 1024);  // written out when full and when the window closes
    else
        std::fprintf(stderr,
                     "chomper-valdoro: cannot write the frame log %s: %s\n",
                     qPrintable(path),
                     std::strerror(errno));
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
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(file, "%u %lld %d\n", tickCount, static_cast<long long>(micros.count()), iFramesPerSec);
}

}  // namespace chomper
