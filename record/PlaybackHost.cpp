#include "record/PlaybackHost.h"

#include <bit>

#include "record/StateDigest.h"
#include "rules/GameResult.h"
#include "rules/KeyCommand.h"

namespace chomper::record {

namespace {

const char* EntryName(Entry kind)
{
    switch (kind) {
    case Entry::Tick: return "a tick count";
    case Entry::KeyHeld: return "a key's state";
    case Entry::Minimised: return "the minimised test";
    case Entry::Random: return "a random value";
    case Entry::Frame: return "a status update";
    case Entry::KeyDown: return "a key press";
    case Entry::Close: return "a window close";
    case Entry::Repaint: return "a repaint";
    }
    return "an unknown item";
}

// A stopped game's clock runs a second per reading, so its last pauses end at once.
constexpr uint32_t kStoppedStep = 1000;
constexpr uint32_t kStoppedDraws = 16;

std::string EndText(const std::string& result, int level, int lives, int32_t score, uint32_t frames,
                    uint32_t ms)
{
    return result + " at level " + std::to_string(level) + " with " + std::to_string(lives) + " lives, score "
           + std::to_string(score) + ", " + std::to_string(frames) + " frames, " + std::to_string(ms) + " ms";
}

}  // namespace

PlaybackHost::PlaybackHost(Host& outputHost, PlaybackOutput outputKind, const Recording& played,
                           PlaybackWindow& playbackWindow)
    : ForwardingHost(outputHost), kind(outputKind), recording(played), items(played), window(playbackWindow)
{
    if (recording.start) {
        lStartTick = lLastTick = recording.start->lStartTick;
    }
}

void PlaybackHost::Attach(GameState& gameState)
{
    state = &gameState;
    if (recording.start) {
        state->bSoundOn = recording.start->bSoundOn;
        state->bLargeMaze = recording.start->bLargeMaze;
        state->bAltGraphics = recording.start->bAltGraphics;
        state->bEvilGraphics = recording.start->bEvilGraphics;
    }
}

void PlaybackHost::Stop()
{
    bStopped = true;
    if (state != nullptr) {
        HandleClose(*state);
    }
}

void PlaybackHost::Diverge(const std::string& what)
{
    if (!divergence) {
        divergence = "frame " + std::to_string(lFrames + 1) + " differs from the recording: " + what;
    }
    Stop();
}

void PlaybackHost::BeforeCall()
{
    ++callsSinceItem;
    while (Playing() && items.Next() && IsWindowEvent(items.Next()->kind)) {
        const Item item = *items.Next();
        if (item.skip > callsSinceItem) {
            return;
        }
        if (item.skip < callsSinceItem) {
            Diverge(std::string(EntryName(item.kind)) + " was recorded at a call the game did not make");
            return;
        }
        items.Take();
        callsSinceItem = 0;
        switch (item.kind) {
        case Entry::KeyDown: window.KeyDown(static_cast<int16_t>(item.value)); break;
        case Entry::Close: window.Closed(); break;
        default: window.Repainted(); break;
        }
    }
}

std::optional<Item> PlaybackHost::Take(Entry wanted)
{
    const char* asked = EntryName(wanted);
    callsSinceItem = 0;
    if (!Playing()) {
        return std::nullopt;
    }
    if (!items.Next()) {
        if (recording.end) {
            Diverge(std::string("the game asked for ") + asked + " after the recording's last item");
        } else {
            Stop();  // a recording cut short: its reader has said so
        }
        return std::nullopt;
    }
    const Item item = *items.Next();
    if (item.kind != wanted) {
        Diverge(std::string("the game asked for ") + asked + ", the recording holds " + EntryName(item.kind));
        return std::nullopt;
    }
    items.Take();
    window.Answered(item);
    return item;
}

PlaybackVerdict PlaybackHost::Verdict(const GameState& ended) const
{
    if (!recording.Playable()) {
        return {2, recording.message};
    }
    if (divergence) {
        return {3, *divergence};
    }
    if (!recording.end) {
        return {2, recording.message};
    }
    const RecordedEnd& end = *recording.end;
    const std::string played =
        EndText(ResultOf(ended), ended.iLevel, ended.iLives, ended.lScore, lFrames, ElapsedMs());
    const std::string recorded =
        EndText(end.result, end.iLevel, end.iLives, end.lScore, end.lFrames, end.lMs);
    if (played != recorded || items.Next()) {
        return {3,
                "frame " + std::to_string(lFrames) + " differs from the recording: the game ended " + played
                    + ", the footer says " + recorded};
    }
    return {};
}

uint32_t PlaybackHost::ForwardTickCount()
{
    if (const auto item = Take(Entry::Tick)) {
        lLastTick = item->value;
    } else {
        lLastTick += kStoppedStep;
    }
    return lLastTick;
}

bool PlaybackHost::ForwardIsKeyHeld(int16_t vkCode)
{
    const auto item = Take(Entry::KeyHeld);
    if (!item) {
        return false;
    }
    if (static_cast<uint16_t>(item->value) != static_cast<uint16_t>(vkCode)) {
        Diverge("the game asked for key " + std::to_string(vkCode) + ", the recording holds key "
                + std::to_string(item->value & 0xFFFF));
        return false;
    }
    return (item->value >> 16) != 0;
}

// A window plays back at the pace of the recorded ticks, not of its own waits.
void PlaybackHost::ForwardPumpEventsUntil(uint32_t) { inner.PumpEvents(); }

void PlaybackHost::ForwardPumpEventsWhenIdle() { inner.PumpEvents(); }

bool PlaybackHost::ForwardIsMinimised()
{
    const auto item = Take(Entry::Minimised);
    return item && item->value != 0;
}

float PlaybackHost::ForwardNextRandom()
{
    const auto item = Take(Entry::Random);
    if (item) {
        return std::bit_cast<float>(item->value);
    }
    // Every value in turn, so a draw repeated until it gives a new one (the ranks) ends.
    lStoppedDraws = (lStoppedDraws + 1) % kStoppedDraws;
    return (static_cast<float>(lStoppedDraws) + 0.5f) / kStoppedDraws;
}

void PlaybackHost::ForwardShowStatus(const GameState& gameState)
{
    inner.ShowStatus(gameState);
    const auto item = Take(Entry::Frame);
    if (item && item->value != StateDigest(gameState)) {
        Diverge("the game's state is not the recorded one");
    }
    ++lFrames;
}

int32_t PlaybackHost::ForwardPlaySoundFile(const std::string& sFile, bool bWait)
{
    return inner.PlaySoundFile(sFile, bWait && kind == PlaybackOutput::Trace);
}

void PlaybackHost::ForwardMessageBox(const std::string& text, const std::string& title)
{
    if (kind == PlaybackOutput::Trace) {
        inner.MessageBox(text, title);
    }
}

void PlaybackHost::ForwardCheckHighScore(int32_t lScore)
{
    if (kind == PlaybackOutput::Trace) {
        inner.CheckHighScore(lScore);
    }
}

void PlaybackHost::ForwardCloseWindow()
{
    bEnded = true;
    inner.CloseWindow();
}

}  // namespace chomper::record
