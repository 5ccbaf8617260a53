#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "record/Recording.h"
#include "record/RecordingHost.h"
#include "record/RecordingWriter.h"
#include "rules/GameResult.h"
#include "rules/KeyCommand.h"
#include "tests/rules/ScriptedHost.h"
#include "tools/replay/RecordingReplay.h"

namespace chomper::record {
namespace {

namespace fs = std::filesystem;
using replay::ScriptedKey;

struct TempFolder {
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "chomper-record-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scripted host that also runs the game window's Paint and Unload handlers at given times,
// telling the recording first, as the window does.
class WindowLikeHost : public test::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;

    void PumpEvents() override
    {
        ScriptedHost::PumpEvents();
        for (const uint32_t at : repaintsAt) {
            if (at == ElapsedMs()) {
                events->Repainted();
                game->DrawPausedActors();
            }
        }
        if (closeAt == ElapsedMs()) {
            events->Closed();
            HandleClose(game->State());
        }
    }

    Game* game = nullptr;
    WindowEvents* events = nullptr;
    std::vector<uint32_t> repaintsAt;
    std::optional<uint32_t> closeAt;
};

struct Script {
    replay::HeadlessSetup setup;
    std::vector<uint32_t> repaintsAt;
    std::optional<uint32_t> closeAt;
    std::vector<test::MinimisedSpan> minimised;
    bool bLargeMaze = false;
};

struct RecordedGame {
    fs::path file;
    GameState end;
    uint32_t frames = 0;
    std::vector<std::string> trace;
};

RecordedGame RecordGame(const fs::path& folder, const Script& script)
{
    WindowLikeHost host(script.setup);
    RecordingHost recorder(host, folder.string());
    Game game(recorder);
    host.Attach(game.State());
    host.ReportEventsTo(&recorder);
    host.game = &game;
    host.events = &recorder;
    host.repaintsAt = script.repaintsAt;
    host.closeAt = script.closeAt;
    host.minimised = script.minimised;
    recorder.Attach(game.State());
    game.State().bAltGraphics = true;
    game.State().bSoundOn = true;
    game.State().bLargeMaze = script.bLargeMaze;
    game.PlayGame();
    return {recorder.Path(), game.State(), static_cast<uint32_t>(host.statuses.size()), host.TraceLines()};
}

// Held arrows, a pause with a repaint in it, F1, F3, a minimised stretch, the window closed.
Script WindowLikeScript()
{
    Script script;
    script.setup.lSeed = 5;
    script.setup.lStartTick = 4294960000u;  // across the wrap
    script.setup.keys = {{2100, vk::Left, true},
                         {2900, vk::Left, false},
                         {2900, vk::Up, true},
                         {3600, vk::Up, false},
                         {3600, vk::Right, true},
                         {4200, vk::P, true},
                         {4201, vk::P, false},
                         {5000, vk::Pause, true},
                         {5001, vk::Pause, false},
                         {5500, vk::Right, false},
                         {5500, vk::Down, true},
                         {6000, vk::F1, true},
                         {6001, vk::F1, false},
                         {7000, vk::F3, true},
                         {7001, vk::F3, false},
                         {9000, vk::Down, false}};
    script.repaintsAt = {4500};
    script.minimised = {{7500, 8200}};
    script.closeAt = 9500;
    return script;
}

Recording ReadFile(const fs::path& file) { return ReadRecording(Slurp(file)); }

replay::RecordingVerdict Play(const Recording& recording, std::vector<std::string>* lines = nullptr)
{
    std::ostringstream out;
    const replay::RecordingVerdict verdict = replay::RunRecording(recording, "/nowhere", out);
    if (lines != nullptr) {
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            lines->push_back(line);
        }
    }
    return verdict;
}

// The trace as both runs see it: the times of the clocks differ (the scripted one also moves
// between the readings of it), key releases reach no window handler, and only playback ends
// with an end line.
std::vector<std::string> Comparable(const std::vector<std::string>& lines)
{
    static const std::regex ms(R"("ms":\d+,)");
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        const bool release =
            line.rfind("{\"ev\":\"keyevent\"", 0) == 0 && line.find("\"down\":false") != std::string::npos;
        if (!release && line.rfind("{\"ev\":\"end\"", 0) != 0) {
            kept.push_back(std::regex_replace(line, ms, ""));
        }
    }
    return kept;
}

TEST(Recording, AGameRecordedOnAScriptedHostPlaysBackToTheSameTraceAndFooter)
{
    TempFolder folder;
    const RecordedGame recorded = RecordGame(folder.path, WindowLikeScript());
    ASSERT_FALSE(recorded.file.empty());
    EXPECT_EQ(recorded.file.parent_path(), folder.path);
    EXPECT_TRUE(std::regex_match(
        recorded.file.filename().string(),
        std::regex("game-\\d{8}-\\d{6}-\\d{3}-score-" + std::to_string(recorded.end.lScore) + "\\.chrec")))
        << recorded.file;
    ASSERT_TRUE(recorded.end.bQuit) << "the window's close ended the game";

    const Recording recording = ReadFile(recorded.file);
    ASSERT_EQ(recording.problem, ReadProblem::None) << recording.message;
    ASSERT_TRUE(recording.start);
    EXPECT_TRUE(recording.start->bSoundOn);
    EXPECT_TRUE(recording.start->bAltGraphics);
    EXPECT_FALSE(recording.start->bLargeMaze);
    EXPECT_EQ(recording.start->lStartTick, 4294960000u);
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(*recording.end,
              (RecordedEnd{"quit",
                           recorded.end.iLevel,
                           recorded.end.iLives,
                           recorded.end.lScore,
                           recorded.frames,
                           recording.end->lMs}));
    EXPECT_GE(recording.end->lMs, 9500u);

    std::vector<std::string> played;
    const replay::RecordingVerdict verdict = Play(recording, &played);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.message;
    EXPECT_EQ(Comparable(played), Comparable(recorded.trace));
    for (const char* ev : {"\"help\"", "\"scores\"", "\"key\":\"P\"", "\"key\":\"Pause\""}) {
        SCOPED_TRACE(ev);
        EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](const std::string& line) {
            return line.find(ev) != std::string::npos;
        })) << "the script no longer reaches this";
    }
    // The repaints while paused stepped the hero's frame: without them the game goes another way.
    Recording withoutRepaints = recording;
    std::erase_if(withoutRepaints.items, [](const Item& item) { return item.kind == Entry::Repaint; });
    ASSERT_LT(withoutRepaints.items.size(), recording.items.size());
    EXPECT_EQ(Play(withoutRepaints).exitCode, 3);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(),
              "{\"ev\":\"end\",\"ms\":" + std::to_string(recording.end->lMs)
                  + ",\"result\":\"quit\",\"level\":" + std::to_string(recorded.end.iLevel)
                  + ",\"lives\":" + std::to_string(recorded.end.iLives)
                  + ",\"score\":" + std::to_string(recorded.end.lScore) + "}");
}

TEST(Recording, AnAutopilotGameOnTheLargeMazeIsRecordedToItsLastLife)
{
    TempFolder folder;
    Script script;
    script.setup.lSeed = 4;  // a game the autopilot loses
    script.setup.bAutopilot = true;
    script.bLargeMaze = true;
    const RecordedGame recorded = RecordGame(folder.path, script);
    const Recording recording = ReadFile(recorded.file);
    ASSERT_EQ(recording.problem, ReadProblem::None) << recording.message;
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(recording.end->result, ResultOf(recorded.end));
    EXPECT_EQ(recording.end->result, "lost");
    EXPECT_TRUE(recording.start->bLargeMaze);
    const replay::RecordingVerdict verdict = Play(recording);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.message;
}

TEST(RecordingFormat, EveryKindOfItemComesBackAsWritten)
{
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    const std::vector<Item> items = {
        {Entry::Tick, 4294967290u, 0},  // a chunk's first tick, near the wrap
        {Entry::Tick, 5, 0},            // across it
        {Entry::Tick, 3, 0},            // backwards
        {Entry::Tick, 2000000000u, 0},  // a long jump
        {Entry::KeyHeld, 38u | 1u << 16, 0},
        {Entry::KeyHeld, 0xFFFF, 0},
        {Entry::Minimised, 1, 0},
        {Entry::Minimised, 0, 0},
        {Entry::Random, bits(0.0f), 0},
        {Entry::Random, bits(0.99999994f), 0},  // the largest float below 1
        {Entry::Random, bits(0.5f + 0x1p-24f), 0},
        {Entry::Random, bits(0.1f), 0},  // finer than 2^-24: kept whole
        {Entry::Random, bits(std::numeric_limits<float>::quiet_NaN()), 0},
        {Entry::Random, bits(1.0f), 0},
        {Entry::Random, bits(-0.25f), 0},
        {Entry::Frame, 0xFFFF, 0},
        {Entry::KeyDown, 80, 0},
        {Entry::KeyDown, 0xFFFF, 4000000000u},
        {Entry::Close, 0, 7},
        {Entry::Repaint, 0, 1},
    };
    RecordedStart start{true, false, true, true, 4294967290u, 1766389200};
    const RecordedEnd end{"won", 6, -1, 2147483647, 1, 12};
    std::ostringstream file;
    RecordingWriter writer(file, start);
    for (const Item& item : items) {
        writer.Add(item);
    }
    writer.Finish(end);

    const Recording recording = ReadRecording(file.str());
    ASSERT_EQ(recording.problem, ReadProblem::None) << recording.message;
    EXPECT_EQ(recording.items, items);
    ASSERT_TRUE(recording.start);
    EXPECT_EQ(recording.start->lStartTick, start.lStartTick);
    EXPECT_EQ(recording.start->lStartTime, start.lStartTime);
    EXPECT_TRUE(recording.start->bSoundOn && recording.start->bAltGraphics && recording.start->bEvilGraphics);
    EXPECT_FALSE(recording.start->bLargeMaze);
    EXPECT_EQ(recording.end, end);
}

// A short game over three chunks, for damaging.
struct SmallRecording {
    SmallRecording()
    {
        Script script;
        script.setup.bAutopilot = true;
        script.setup.keys = {{10000, vk::Escape, true}};
        file = RecordGame(folder.path, script).file;
        bytes = Slurp(file);
        // The section boundaries: after the magic and version, then after each section.
        std::size_t at = 10;
        boundaries.push_back(at);
        while (at + 13 <= bytes.size()) {
            uint32_t length = 0;
            for (int i = 0; i < 4; ++i) {
                length |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1 + i])) << (8 * i);
            }
            at += 13 + length;
            boundaries.push_back(at);
        }
    }
    TempFolder folder;
    fs::path file;
    std::string bytes;
    std::vector<std::size_t> boundaries;
};

std::string Flipped(std::string bytes, std::size_t at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    return bytes;
}

TEST(Recording, DamagedFilesAreNamedForWhatIsWrongAndNeverPlayToTheEnd)
{
    const SmallRecording small;
    const std::vector<std::size_t>& at = small.boundaries;
    ASSERT_EQ(at.size(), 6u) << "magic, start, three chunks and the end";
    ASSERT_EQ(at.back(), small.bytes.size());
    const Recording whole = ReadRecording(small.bytes);
    ASSERT_EQ(whole.problem, ReadProblem::None) << whole.message;
    const uint32_t frames = whole.lFrames;

    std::string newer = small.bytes;
    newer[8] = 2;
    std::string withoutChunk = small.bytes.substr(0, at[2]) + small.bytes.substr(at[3]);
    struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "not a recording: the file is empty"},
        {"wrong magic", Flipped(small.bytes, 1), "not a recording"},
        {"a text file", "10 Up down\n20 Up up\n", "not a recording"},
        {"newer version", newer, "unknown recording version 2 (this program reads version 1)"},
        {"cut in the version", small.bytes.substr(0, 9), "truncated: the recording ends inside its header"},
        {"cut after the version",
         small.bytes.substr(0, at[0]),
         "truncated: the recording ends inside its header"},
        {"cut after the start",
         small.bytes.substr(0, at[1]),
         "truncated: the recording ends after frame 0, without its footer"},
        {"cut after chunk 1",
         small.bytes.substr(0, at[2]),
         "truncated: the recording ends after frame 64, without its footer"},
        {"cut after chunk 2",
         small.bytes.substr(0, at[3]),
         "truncated: the recording ends after frame 128, without its footer"},
        {"cut after the last chunk",
         small.bytes.substr(0, at[4]),
         "truncated: the recording ends after frame " + std::to_string(frames) + ", without its footer"},
        {"cut inside chunk 2",
         small.bytes.substr(0, (at[2] + at[3]) / 2),
         "truncated: the recording ends after frame 64, without its footer"},
        {"flipped section tag", Flipped(small.bytes, at[2]), "checksum failure in section 3"},
        {"flipped section length", Flipped(small.bytes, at[2] + 2), "checksum failure in section 3"},
        {"flipped chunk byte", Flipped(small.bytes, (at[2] + at[3]) / 2), "checksum failure in section 3"},
        {"flipped footer byte",
         Flipped(small.bytes, small.bytes.size() - 6),
         "checksum failure in section 5"},
        {"a chunk left out", withoutChunk, "checksum failure: the footer does not match the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Recording recording = ReadRecording(c.bytes);
        EXPECT_EQ(recording.message, c.message);
        const replay::RecordingVerdict verdict = Play(recording);
        EXPECT_EQ(verdict.exitCode, 2);
        EXPECT_EQ(verdict.message, c.message);
    }
}

TEST(Recording, EveryCutAndEveryFlippedByteGivesExitCodeTwo)
{
    const SmallRecording small;
    for (std::size_t length = 0; length < small.bytes.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        const replay::RecordingVerdict verdict = Play(ReadRecording(small.bytes.substr(0, length)));
        ASSERT_EQ(verdict.exitCode, 2);
        ASSERT_FALSE(verdict.message.empty());
        ASSERT_EQ(verdict.message.find('\n'), std::string::npos);
    }
    for (std::size_t at = 0; at < small.bytes.size(); ++at) {
        SCOPED_TRACE("flipped at " + std::to_string(at));
        const replay::RecordingVerdict verdict = Play(ReadRecording(Flipped(small.bytes, at)));
        ASSERT_EQ(verdict.exitCode, 2);
        ASSERT_FALSE(verdict.message.empty());
    }
}

// Index of the first item of this kind after the given frame.
std::size_t ItemAfterFrame(const Recording& recording, uint32_t frame, Entry kind)
{
    uint32_t frames = 0;
    for (std::size_t i = 0; i < recording.items.size(); ++i) {
        frames += recording.items[i].kind == Entry::Frame;
        if (frames >= frame && recording.items[i].kind == kind
            && !(frames == frame && kind == Entry::Frame)) {
            return i;
        }
    }
    return recording.items.size();
}

TEST(Recording, AGameThatGoesAnotherWayNamesTheFirstFrameThatDiffers)
{
    const SmallRecording small;
    const Recording whole = ReadRecording(small.bytes);
    ASSERT_EQ(whole.problem, ReadProblem::None) << whole.message;

    Recording digest = whole;
    digest.items[ItemAfterFrame(digest, 39, Entry::Frame)].value ^= 1;
    Recording key = whole;
    key.items[ItemAfterFrame(key, 30, Entry::KeyHeld)].value ^= 1;  // Up (38) becomes 39
    Recording score = whole;
    score.end->lScore += 10;
    Recording longer = whole;
    longer.items.push_back({Entry::Tick, 0, 0});
    struct {
        const char* what;
        const Recording& recording;
        std::string message;
    } cases[] = {
        {"a frame's digest",
         digest,
         "frame 40 differs from the recording: the game's state is not the recorded one"},
        {"a key asked for",
         key,
         "frame 31 differs from the recording: the game asked for key 38, the recording holds key 39"},
        {"the footer's score",
         score,
         "frame " + std::to_string(whole.lFrames)
             + " differs from the recording: the game ended quit at level "
             + std::to_string(whole.end->iLevel) + " with " + std::to_string(whole.end->iLives)
             + " lives, score " + std::to_string(whole.end->lScore) + ", " + std::to_string(whole.lFrames)
             + " frames, the footer says quit at level " + std::to_string(whole.end->iLevel) + " with "
             + std::to_string(whole.end->iLives) + " lives, score " + std::to_string(whole.end->lScore + 10)
             + ", " + std::to_string(whole.lFrames) + " frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const replay::RecordingVerdict verdict = Play(c.recording);
        EXPECT_EQ(verdict.exitCode, 3);
        EXPECT_EQ(verdict.message, c.message);
    }
    const replay::RecordingVerdict verdict = Play(longer);
    EXPECT_EQ(verdict.exitCode, 3) << "the game ended before the recording did";
}

struct BinaryRun {
    int exitCode;
    std::string out;
    std::string err;
};

BinaryRun RunBinary(const std::string& args)
{
    TempFolder folder;
    const std::string outFile = (folder.path / "out.txt").string();
    const std::string errFile = (folder.path / "err.txt").string();
    const int status = std::system(
        (std::string(CHOMPER_REPLAY_BINARY) + " " + args + " >" + outFile + " 2>" + errFile).c_str());
    return {WEXITSTATUS(status), Slurp(outFile), Slurp(errFile)};
}

TEST(RecordingBinary, PlaysARecordingAndSaysInOneLineWhatIsWrongWithABadOne)
{
    const SmallRecording small;
    const BinaryRun good = RunBinary("--recording " + small.file.string());
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.err, "");
    const std::string last = good.out.substr(good.out.rfind("{\"ev\":"));
    EXPECT_TRUE(std::regex_match(last, std::regex(R"(\{"ev":"end","ms":\d+,"result":"quit",.*\}\n)")))
        << last;

    const fs::path cut = small.folder.path / "cut.chrec";
    std::ofstream(cut, std::ios::binary) << small.bytes.substr(0, small.boundaries[3]);
    const BinaryRun truncated = RunBinary("--recording " + cut.string());
    EXPECT_EQ(truncated.exitCode, 2);
    EXPECT_EQ(truncated.err,
              "chomper-replay: " + cut.string()
                  + ": truncated: the recording ends after frame 128, without its footer\n");
    EXPECT_NE(truncated.out.find("{\"ev\":\"end\""), std::string::npos) << "the frames there are were played";

    const BinaryRun folderGiven = RunBinary("--recording " + small.folder.path.string());
    EXPECT_EQ(folderGiven.exitCode, 2);
    EXPECT_EQ(folderGiven.err, "chomper-replay: " + small.folder.path.string() + ": cannot be read\n");
    const BinaryRun missing = RunBinary("--recording " + (small.folder.path / "none.chrec").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err,
              "chomper-replay: " + (small.folder.path / "none.chrec").string() + ": cannot be read\n");
    const BinaryRun device = RunBinary("--recording /dev/null");
    EXPECT_EQ(device.exitCode, 2);
    EXPECT_EQ(device.err, "chomper-replay: /dev/null: not a recording: the file is empty\n");
    const BinaryRun mixed = RunBinary("--recording x.chrec --seed 4");
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_EQ(mixed.err,
              "chomper-replay: --recording plays a recorded game as it was: --seed cannot go with it\n");
}

}  // namespace
}  // namespace chomper::record
