#pragma once
// Plays a recording back: the rules get the recorded answers and the recorded window events
// again, at the same calls; every drawing, sound and box goes on to the output host.

#include <optional>
#include <string>

#include "record/ForwardingHost.h"
#include "record/RecordedItems.h"
#include "record/Recording.h"
#include "record/WindowEvents.h"

namespace chomper::record {

// The window the game is played back in: it runs the recorded events as its own handlers would,
// and hears of every answer given (a trace writes them out, a window keeps pace with the ticks).
class PlaybackWindow : public WindowEvents {
public:
    virtual void Answered(const Item& item) = 0;
};

// How a game played back went against its recording.
struct PlaybackVerdict {
    // 0 the game ended as the footer says; 2 the file cannot be played to its end (damaged, cut
    // short, not a recording); 3 the game went another way than the recorded one, or ended
    // otherwise than its footer says.
    int exitCode = 0;
    std::string message;  // one line, empty with exit code 0
};

enum class PlaybackOutput {
    Trace,   // every call goes on as the rules made it
    Window,  // for watching: sounds never wait, no boxes, no high-score entry
};

class PlaybackHost : public ForwardingHost {
public:
    PlaybackHost(Host& output, PlaybackOutput kind, const Recording& recording, PlaybackWindow& window);

    // The game played back; its options are the recording's from here on.
    void Attach(GameState& state);
    // The game ends at its next test and the rest of the recording is left unplayed.
    void Stop();
    // Whether the game has ended (its window was asked to close).
    bool Ended() const { return bEnded; }
    // Set once the game played back went another way than the recorded one: which frame and how.
    const std::optional<std::string>& Divergence() const { return divergence; }
    // The last tick count answered, less the recording's start tick.
    uint32_t ElapsedMs() const { return lLastTick - lStartTick; }
    // Once the game has ended: the recording's verdict on it.
    PlaybackVerdict Verdict(const GameState& ended) const;

private:
    // The calls this host changes.
    uint32_t ForwardTickCount() override;
    bool ForwardIsKeyHeld(int16_t vkCode) override;
    void ForwardPumpEventsUntil(uint32_t untilTick) override;
    void ForwardPumpEventsWhenIdle() override;
    bool ForwardIsMinimised() override;
    float ForwardNextRandom() override;
    void ForwardShowStatus(const GameState& state) override;
    int32_t ForwardPlaySoundFile(const std::string& sFile, bool bWait) override;
    void ForwardMessageBox(const std::string& text, const std::string& title) override;
    void ForwardCheckHighScore(int32_t lScore) override;
    void ForwardCloseWindow() override;

    // Counts the call, then runs the window events recorded at it.
    void BeforeCall() override;
    // The next item when it is of this kind; otherwise the game has gone its own way.
    std::optional<Item> Take(Entry wanted);
    void Diverge(const std::string& what);
    bool Playing() const { return !bStopped; }

    PlaybackOutput kind;
    GameState* state = nullptr;
    const Recording& recording;
    RecordedItems items;
    PlaybackWindow& window;
    uint32_t callsSinceItem = 0;
    bool bStopped = false;
    bool bEnded = false;
    std::optional<std::string> divergence;
    uint32_t lFrames = 0;
    uint32_t lStartTick = 0;
    uint32_t lLastTick = 0;
    uint32_t lStoppedDraws = 0;
};

}  // namespace chomper::record
