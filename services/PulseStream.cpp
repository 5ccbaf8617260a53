#include "services/PulseStream.h"

#include <chrono>
#include <pulse/pulseaudio.h>

namespace chomper {

namespace {

using std::chrono::microseconds;

// How long the server has to take the program on, and to take a sound.
constexpr auto kConnectTime = std::chrono::seconds(2);
constexpr auto kSendTime = std::chrono::milliseconds(250);
// The server sizes its mixing lead from the stream's target length: 2048 frames give the sink
// about 10 ms, the lead SDL's stream had. Nothing waits for the server's requests, so their rate
// does not matter.
constexpr uint32_t kTargetFrames = 2048;

}  // namespace

std::unique_ptr<PulseStream> PulseStream::Open(int rate, int channels)
{
    std::unique_ptr<PulseStream> opened(new PulseStream());
    if (!opened->Connect(rate, channels))
        return nullptr;
    return opened;
}

PulseStream::PulseStream() : loop(pa_mainloop_new()) {}

PulseStream::~PulseStream()
{
    if (stream != nullptr) {
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    if (context != nullptr) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    if (loop != nullptr)
        pa_mainloop_free(loop);
}

bool PulseStream::Connect(int rate, int channels)
{
    if (loop == nullptr)
        return false;
    context = pa_context_new(pa_mainloop_get_api(loop), "Chomper-Valdoro");
    if (context == nullptr || pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    if (!RunUntil([this] { return pa_context_get_state(context) == PA_CONTEXT_READY; }, kConnectTime))
        return false;

    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
    stream = pa_stream_new(context, "Sound effects", &format, nullptr);
    if (stream == nullptr)
        return false;
    const auto frameBytes = static_cast<uint32_t>(pa_frame_size(&format));
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);  // the server's most, four megabytes: over a minute
    attr.tlength = kTargetFrames * frameBytes;
    attr.prebuf = frameBytes;  // a sound shorter than the target plays too, and at once
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return false;
    if (!RunUntil([this] { return pa_stream_get_state(stream) == PA_STREAM_READY; }, kConnectTime))
        return false;

    pa_operation* timing = pa_stream_update_timing_info(stream, nullptr, nullptr);
    if (timing == nullptr)
        return false;
    const bool timed =
        RunUntil([timing] { return pa_operation_get_state(timing) != PA_OPERATION_RUNNING; }, kConnectTime);
    pa_operation_unref(timing);
    const pa_timing_info* info = timed ? pa_stream_get_timing_info(stream) : nullptr;
    if (info == nullptr)
        return false;
    latency = microseconds(info->configured_sink_usec != 0 ? info->configured_sink_usec : info->sink_usec);
    return true;
}

bool PulseStream::Write(const void* data, std::size_t bytes)
{
    // What the server said since the last sound is read first, in one pass: a server gone is
    // found here. What comes meanwhile is read with the next sound.
    pa_mainloop_iterate(loop, 0, nullptr);
    if (Broken() || pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return false;
    // A server too busy to take it all in time gets the rest with the next sound.
    RunUntil([this] { return pa_context_is_pending(context) == 0; }, kSendTime);
    return !Broken();
}

void PulseStream::DropQueued()
{
    if (Broken())
        return;
    if (pa_operation* flush = pa_stream_flush(stream, nullptr, nullptr))
        pa_operation_unref(flush);
}

bool PulseStream::Broken() const
{
    return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context))
           || (stream != nullptr && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)));
}

template <class Done> bool PulseStream::RunUntil(Done done, TickClock::duration within)
{
    const TickClock::time_point deadline = TickClock::now() + within;
    while (!done()) {
        const auto left = std::chrono::duration_cast<microseconds>(deadline - TickClock::now());
        if (Broken() || left.count() <= 0 || pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0
            || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
            return false;
    }
    return true;
}

}  // namespace chomper
