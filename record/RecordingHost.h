#pragma once
// A host around any other: every call goes on to it, and every answer the rules get, with the
// window events between them, goes into a recording file of the game.

#include <fstream>
#include <memory>
#include <string>

#include "record/ForwardingHost.h"
#include "record/RecordingWriter.h"
#include "record/WindowEvents.h"

namespace chomper::record {

class RecordingHost : public ForwardingHost, public WindowEvents {
public:
    // The file is made in folder (created if missing) when the game starts, named by the start
    // time; once the game has ended it is renamed with the final score. A write that fails (a
    // full disk, the size limit, an I/O error) is told once on standard error, and the file is
    // renamed "...-incomplete.chrec" then, keeping what was written.
    RecordingHost(Host& inner, std::string folder);
    ~RecordingHost() override;

    // The game whose options and end go into the file.
    void Attach(const GameState& state);
    // The file's name so far; empty before the game has started or when it could not be made.
    const std::string& Path() const { return path; }

    void KeyDown(int16_t vkCode) override;
    void Closed() override;
    void Repainted() override;

private:
    // The calls this host changes.
    uint32_t ForwardTickCount() override;
    bool ForwardIsKeyHeld(int16_t vkCode) override;
    void ForwardPumpEventsWhenIdle() override;
    bool ForwardIsMinimised() override;
    void ForwardSeedRandom() override;
    float ForwardNextRandom() override;
    void ForwardShowStatus(const GameState& state) override;
    void ForwardCloseWindow() override;

    // Every host call counts, so playback puts each window event back at the same call.
    void BeforeCall() override { ++callsSinceItem; }
    void Log(Entry kind, uint32_t value);
    void LogEvent(Entry kind, uint32_t value);
    void Start();
    void Finish();
    // After every write: a write the disk refused ends the file.
    void CheckWritten();

    std::string folder;
    const GameState* game = nullptr;
    std::string path;
    std::ofstream file;
    std::unique_ptr<RecordingWriter> writer;
    uint32_t callsSinceItem = 0;
    uint32_t lStartTick = 0;
    uint32_t lLastTick = 0;
    uint32_t lFrames = 0;
};

}  // namespace chomper::record
