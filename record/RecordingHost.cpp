#include "record/RecordingHost.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "record/StateDigest.h"
#include "rules/GameResult.h"

namespace chomper::record {

namespace {

namespace fs = std::filesystem;

// "game-20261222-071530-123": the local start time to the millisecond.
std::string StartName(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::strftime(text, sizeof text, "game-%Y%m%d-%H%M%S", &local);
    char millis[8];
    std::snprintf(millis, sizeof millis, "-%03d", static_cast<int>(ms));
    return std::string(text) + millis;
}

// folder/stem.chrec, or folder/stem-2.chrec and so on when that is taken.
fs::path FreePath(const fs::path& folder, const std::string& stem)
{
    fs::path candidate = folder / (stem + ".chrec");
    std::error_code ignored;
    for (int n = 2; fs::exists(candidate, ignored); ++n) {
        candidate = folder / (stem + "-" + std::to_string(n) + ".chrec");
    }
    return candidate;
}

}  // namespace

RecordingHost::RecordingHost(Host& innerHost, std::string recordFolder)
    : ForwardingHost(innerHost), folder(std::move(recordFolder))
{}

RecordingHost::~RecordingHost()
{
    // A game cut short keeps every frame played, without its footer.
    if (writer) {
        writer->Flush();
    }
}

void RecordingHost::CheckWritten()
{
    if (!writer || writer->Failure() == 0) {
        return;
    }
    // Told once, as it happens; the game goes on unrecorded, and the file keeps what reached it
    // under a name that says so, not by a score it does not hold.
    const int failure = writer->Failure();
    writer.reset();
    file.close();
    const fs::path from(path);
    const fs::path to = FreePath(from.parent_path(), from.stem().string() + "-incomplete");
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) {
        path = to.string();
    }
    std::cerr << "cannot write the recording " << from.string() << " (" << std::strerror(failure)
              << "): what was written is kept as " << path << '\n';
}

void RecordingHost::Attach(const GameState& state) { game = &state; }

void RecordingHost::Start()
{
    const auto now = std::chrono::system_clock::now();
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path target = FreePath(folder, StartName(now));
    file.open(target, std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        std::cerr << "cannot write the recording " << target.string() << '\n';
        return;
    }
    path = target.string();
    RecordedStart start;
    if (game != nullptr) {
        start.bSoundOn = game->bSoundOn;
        start.bLargeMaze = game->bLargeMaze;
        start.bAltGraphics = game->bAltGraphics;
        start.bEvilGraphics = game->bEvilGraphics;
    }
    lStartTick = lLastTick = start.lStartTick = inner.TickCount();
    start.lStartTime = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    writer = std::make_unique<RecordingWriter>(file, start);
    // The call that starts the game, already counted, is the first of the file.
    callsSinceItem = 1;
    CheckWritten();
}

void RecordingHost::Finish()
{
    if (!writer) {
        return;
    }
    RecordedEnd end;
    if (game != nullptr) {
        end = {ResultOf(*game), game->iLevel, game->iLives, game->lScore, 0, 0};
    }
    end.lFrames = lFrames;
    end.lMs = lLastTick - lStartTick;
    writer->Finish(end);
    CheckWritten();
    if (!writer) {
        return;
    }
    writer.reset();
    file.close();
    const fs::path from(path);
    const fs::path to =
        FreePath(from.parent_path(), from.stem().string() + "-score-" + std::to_string(end.lScore));
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) {
        path = to.string();
    }
}

void RecordingHost::Log(Entry kind, uint32_t value)
{
    if (writer) {
        writer->Add({kind, value, 0});
        CheckWritten();
    }
    callsSinceItem = 0;
}

void RecordingHost::LogEvent(Entry kind, uint32_t value)
{
    if (writer) {
        writer->Add({kind, value, callsSinceItem});
        CheckWritten();
    }
    callsSinceItem = 0;
}

uint32_t RecordingHost::ForwardTickCount()
{
    lLastTick = inner.TickCount();
    Log(Entry::Tick, lLastTick);
    return lLastTick;
}

bool RecordingHost::ForwardIsKeyHeld(int16_t vkCode)
{
    const bool held = inner.IsKeyHeld(vkCode);
    Log(Entry::KeyHeld, static_cast<uint16_t>(vkCode) | (held ? 1u << 16 : 0u));
    return held;
}

void RecordingHost::ForwardPumpEventsWhenIdle()
{
    // The game may stand still a long while: what it played so far is kept first.
    if (writer) {
        writer->Flush();
        CheckWritten();
    }
    inner.PumpEventsWhenIdle();
}

bool RecordingHost::ForwardIsMinimised()
{
    const bool minimised = inner.IsMinimised();
    Log(Entry::Minimised, minimised ? 1 : 0);
    return minimised;
}

void RecordingHost::ForwardSeedRandom()
{
    if (!writer && path.empty()) {
        Start();
    }
    inner.SeedRandom();
}

float RecordingHost::ForwardNextRandom()
{
    const float value = inner.NextRandom();
    Log(Entry::Random, std::bit_cast<uint32_t>(value));
    return value;
}

void RecordingHost::ForwardShowStatus(const GameState& state)
{
    inner.ShowStatus(state);
    ++lFrames;
    Log(Entry::Frame, StateDigest(state));
}

void RecordingHost::ForwardCloseWindow()
{
    Finish();
    inner.CloseWindow();
}

void RecordingHost::KeyDown(int16_t vkCode) { LogEvent(Entry::KeyDown, static_cast<uint16_t>(vkCode)); }

void RecordingHost::Closed() { LogEvent(Entry::Close, 0); }

void RecordingHost::Repainted() { LogEvent(Entry::Repaint, 0); }

}  // namespace chomper::record
