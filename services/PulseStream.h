#pragma once
// A playback stream of the program's own on the user's sound server (PulseAudio, or PipeWire's
// server of the same protocol), for AudioOutput. It has no thread: a sound is handed to the server
// whole, by the thread that plays it, and what the server says meanwhile (its requests for more,
// the end of a sound) waits in the socket until the next sound. So nothing of the program wakes
// while a sound plays or between sounds. SDL's stream on the same server kept a thread answering
// each of the server's requests, 50 times a second while a sound played.

#include <cstddef>
#include <memory>

#include "services/TickClock.h"

struct pa_mainloop;
struct pa_context;
struct pa_stream;

namespace chomper {

class PulseStream {
public:
    // A stream of 16-bit samples in the machine's byte order on the user's server; nothing when no
    // server answers in time.
    static std::unique_ptr<PulseStream> Open(int rate, int channels);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Queues the audio after whatever the stream still holds and sends it; false once the server
    // is gone, which makes every later write fail too.
    bool Write(const void* data, std::size_t bytes);
    // Drops what the stream still holds, so that the next write plays at once.
    void DropQueued();
    // How far ahead of the listener the server mixes: audio written now is heard this much later.
    TickClock::duration Latency() const { return latency; }

private:
    PulseStream();
    bool Connect(int rate, int channels);
    bool Broken() const;
    // Runs the loop, sending what is queued and reading what came, until done() or the time is up.
    template <class Done> bool RunUntil(Done done, TickClock::duration within);

    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    TickClock::duration latency{};
};

}  // namespace chomper
