#pragma once
// A recorded game: how it started, every answer its rules got from their host and every window
// event that changed it, in the order they happened, and how it ended.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chomper::record {

inline constexpr uint16_t kFormatVersion = 1;

enum class Entry : uint8_t {
    Tick = 1,   // value: the tick count answered
    KeyHeld,    // value: the key's code in the low 16 bits, bit 16 set when it was held
    Minimised,  // value: 1 when the window was minimised
    Random,     // value: the bits of the float answered
    Frame,      // value: the digest of the game at its status update (one per frame)
    KeyDown,    // a key reached the window's key commands; value: its code
    Close,      // the window was closed
    Repaint,    // the window's Paint handler ran
};

struct Item {
    Entry kind = Entry::Tick;
    uint32_t value = 0;
    // Window events only: how many host calls began since the item before it.
    uint32_t skip = 0;

    bool operator==(const Item&) const = default;
};

bool IsWindowEvent(Entry kind);

struct RecordedStart {
    bool bSoundOn = false;
    bool bLargeMaze = false;
    bool bAltGraphics = false;
    bool bEvilGraphics = false;
    uint32_t lStartTick = 0;  // the host's tick count when the game began
    int64_t lStartTime = 0;   // seconds since 1970, for people reading the file
};

struct RecordedEnd {
    std::string result;  // "won", "lost" or "quit"
    int16_t iLevel = 0;
    int16_t iLives = 0;
    int32_t lScore = 0;
    uint32_t lFrames = 0;
    uint32_t lMs = 0;  // the last tick count answered, less the start tick

    bool operator==(const RecordedEnd&) const = default;
};

enum class ReadProblem { None, Unreadable, NotARecording, UnknownVersion, Truncated, Checksum, Damaged };

// A chunk as the file holds it, its items packed.
struct PackedChunk {
    uint32_t lSize = 0;  // the items' bytes once unpacked
    std::string packed;
};

struct Recording {
    // Set once the header was read; without it nothing can be played.
    std::optional<RecordedStart> start;
    // Every chunk that read, each checked whole; their items are unpacked again one chunk at a
    // time as they are played (RecordedItems), never all held at once.
    std::vector<PackedChunk> chunks;
    uint32_t lFrames = 0;  // Frame items among them
    // Missing when the game never ended (the program was killed) or the file was cut.
    std::optional<RecordedEnd> end;
    ReadProblem problem = ReadProblem::None;
    std::string message;  // one line saying what is wrong, empty when nothing is

    // A recording cut short is played as far as it goes.
    bool Playable() const
    {
        return start && (problem == ReadProblem::None || problem == ReadProblem::Truncated);
    }
};

// Never fails: whatever the bytes hold, the result says what could be read and what is wrong.
// Every chunk is unpacked and its items checked within the bounds a real game sets
// (RecordingCodec.h), one chunk at a time.
Recording ReadRecording(const std::string& bytes);
// The same for a file. Only a regular file is read: a folder, a pipe or a device is Unreadable at
// once, without waiting for a writer.
Recording ReadRecordingFile(const std::string& path);

}  // namespace chomper::record
