#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "rules/Host.h"
#include "tools/replay/Replay.h"
#include "tools/replay/TraceWriter.h"

namespace chomper::replay {
namespace {

TEST(ReplayOptions, ReadsEveryOptionAndNamesWhatIsWrong)
{
    cli::CommandLineError error;
    const auto options = ParseReplayOptions({"--seed=4294967295",
                                             "--sound",
                                             "on",
                                             "--maze",
                                             "large",
                                             "--keys",
                                             "k.txt",
                                             "--autopilot",
                                             "--start-tick",
                                             "4294960000",
                                             "--until-ms",
                                             "5"},
                                            error);
    ASSERT_TRUE(options) << error.problem;
    EXPECT_EQ(options->lSeed, 4294967295u);
    EXPECT_TRUE(options->bSoundOn);
    EXPECT_TRUE(options->bLargeMaze);
    EXPECT_EQ(options->sKeysFile, "k.txt");
    EXPECT_FALSE(ParseReplayOptions({}, error)->sKeysFile);
    EXPECT_TRUE(options->bAutopilot);
    EXPECT_EQ(options->lStartTick, 4294960000u);
    EXPECT_EQ(options->lUntilMs, 5u);

    const auto defaults = ParseReplayOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->lSeed, 1u);
    EXPECT_FALSE(defaults->bSoundOn);
    EXPECT_FALSE(defaults->bLargeMaze);
    EXPECT_FALSE(defaults->bAutopilot);
    EXPECT_EQ(defaults->lUntilMs, 3600000u);

    struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"3"}, "unexpected argument '3'"},
        {{"--seed"}, "option '--seed' needs a value"},
        {{"--autopilot=yes"}, "option '--autopilot' takes no value"},
        {{"--recording", "a.chrec", "--seed=2"},
         "--recording plays a recorded game as it was: --seed cannot go with it"},
        {{"--seed", "4294967296"}, "--seed wants an unsigned 32-bit integer, not \"4294967296\""},
        {{"--start-tick", "-1"}, "--start-tick wants an unsigned 32-bit integer, not \"-1\""},
        {{"--until-ms", "12x"}, "--until-ms wants an unsigned 32-bit integer, not \"12x\""},
        {{"--sound", "yes"}, "--sound wants on or off, not \"yes\""},
        {{"--maze", "medium"}, "--maze wants large or small, not \"medium\""},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.error);
        cli::CommandLineError message;
        EXPECT_FALSE(ParseReplayOptions(c.args, message));
        EXPECT_EQ(message.problem, c.error);
    }
}

TEST(KeyScript, ReadsEventsSkippingBlankAndCommentLines)
{
    std::string error;
    const auto keys =
        ParseKeyScript("# start\n\n10 Up down\r\n  \n20 Up up\n20 F3 down\n#\n30 Pause down\n", error);
    ASSERT_TRUE(keys) << error;
    ASSERT_EQ(keys->size(), 4u);
    EXPECT_EQ((*keys)[0].lMs, 10u);
    EXPECT_EQ((*keys)[0].vkCode, chomper::vk::Up);
    EXPECT_TRUE((*keys)[0].bDown);
    EXPECT_FALSE((*keys)[1].bDown);
    EXPECT_EQ((*keys)[2].vkCode, chomper::vk::F3);
    EXPECT_EQ((*keys)[3].vkCode, chomper::vk::Pause);
}

TEST(KeyScript, ABadLineIsNamedByItsNumber)
{
    struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"10 Up down\n5 Up up\n", "2: time 5 is earlier than the line before"},
        {"# x\n10 Space down\n", "2: unknown key Space (Up Down Left Right Escape P Pause F1 F3)"},
        {"10 Up pressed\n", "1: expected down or up, got pressed"},
        {"\n\nten Up down\n", "3: time is not a whole number of milliseconds: ten"},
        {"10 Up\n", "1: expected \"MS KEY down\" or \"MS KEY up\", got \"10 Up\""},
        {"10 Up down now\n", "1: expected \"MS KEY down\" or \"MS KEY up\", got \"10 Up down now\""},
        {"-3 Up down\n", "1: time is not a whole number of milliseconds: -3"},
        {"10 Up\x01 down\n", "1: unknown key Up\\x01 (Up Down Left Right Escape P Pause F1 F3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseKeyScript(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(KeyScript, AKeyLineLongerThanTheBoundIsAnErrorQuotingItsStartOnly)
{
    std::string nulsShown;  // NUL bytes are shown as \x00
    for (int i = 0; i < 40; ++i) {
        nulsShown += "\\x00";
    }
    const std::string comment = "# " + std::string(998, 'c');
    const struct {
        std::string text;
        std::string error;  // empty: the script reads, to one key
    } cases[] = {
        {"10 Up down" + std::string(kMaxKeyScriptLine - 10, ' ') + "\n", ""},
        {"10 Up down\n" + std::string(kMaxKeyScriptLine + 1, 'x'),
         "2: line longer than 200 characters: \"" + std::string(40, 'x') + "\"..."},
        {std::string(5000, '\0'), "1: line longer than 200 characters: \"" + nulsShown + "\"..."},
        // Blank and comment lines of any length are no key lines.
        {comment + "\n10 Up down\n", ""},
        {comment + "\r\n10 Up down\n" + comment, ""},
        {std::string(1000, ' ') + "\n\t" + std::string(1 << 20, '#') + "\n10 Up down\n", ""},
        {std::string(300, ' ') + "10 Up down\n",
         "1: line longer than 200 characters: \"" + std::string(40, ' ') + "\"..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        const auto keys = ParseKeyScript(c.text, error);
        EXPECT_EQ(error, c.error);
        ASSERT_EQ(keys.has_value(), c.error.empty());
        if (keys) {
            EXPECT_EQ(keys->size(), 1u);
        }
    }
}

TEST(KeyScript, TheAutopilotDropsScriptedArrowsAndEscapeEndsEveryRun)
{
    ReplayOptions options;
    options.bAutopilot = true;
    options.lUntilMs = 100;
    const std::vector<ScriptedKey> script = {{10, chomper::vk::Left, true},
                                             {20, chomper::vk::P, true},
                                             {100, chomper::vk::P, true},
                                             {101, chomper::vk::P, true}};
    const auto keys = KeysToDeliver(options, script);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].lMs, 20u);
    EXPECT_EQ(keys[1].lMs, 100u);
    EXPECT_EQ(keys[2].vkCode, chomper::vk::Escape);
    EXPECT_EQ(keys[2].lMs, 100u);
}

TEST(TraceWriter, WritesCompactObjectsWithStringEscapes)
{
    std::ostringstream out;
    {
        TraceWriter trace(out);
        trace.Line("message").Text("title", "A\tB").Text("text", "1\r\n\"2\"\\").End();
        trace.Line("x")
            .Int("n", -5)
            .Open("o")
            .Flag("f", true)
            .Close()
            .OpenList("l")
            .Open("")
            .Int("a", 1)
            .Close()
            .Open("")
            .Int("a", 2)
            .Close()
            .CloseList()
            .End();
    }
    EXPECT_EQ(out.str(),
              "{\"ev\":\"message\",\"title\":\"A\\tB\",\"text\":\"1\\r\\n\\\"2\\\"\\\\\"}\n"
              "{\"ev\":\"x\",\"n\":-5,\"o\":{\"f\":true},\"l\":[{\"a\":1},{\"a\":2}]}\n");
}

std::string Replay(const ReplayOptions& options, const std::vector<ScriptedKey>& script = {})
{
    std::ostringstream out;
    RunReplay(options, script, "/nowhere", out);
    return out.str();
}

// The status lines' times, as gaps from one to the next.
std::vector<long> StatusGaps(const std::string& trace)
{
    std::vector<long> gaps;
    std::istringstream in(trace);
    long previous = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("{\"ev\":\"status\",\"ms\":", 0) == 0) {
            const long ms = std::stol(line.substr(20));
            if (previous >= 0) {
                gaps.push_back(ms - previous);
            }
            previous = ms;
        }
    }
    return gaps;
}

TEST(Replay, TheSameOptionsGiveTheSameTraceAcrossTheTickWrapToo)
{
    ReplayOptions options;
    options.lSeed = 3;
    options.bAutopilot = true;
    const std::string first = Replay(options);
    EXPECT_EQ(Replay(options), first);

    options.lStartTick = 4294960000u;
    const std::string wrapped = Replay(options);
    const auto gaps = StatusGaps(first);
    ASSERT_GT(gaps.size(), 1000u);  // long enough to cross the wrap 7296 ms in
    EXPECT_EQ(StatusGaps(wrapped), gaps);
    EXPECT_EQ(wrapped, first);
    EXPECT_EQ(first.substr(first.rfind("{\"ev\":\"end\"")).rfind("{\"ev\":\"end\",\"ms\":", 0), 0u);
}

TEST(Replay, UntilMsPressesEscapeAndTheRunEndsAsQuit)
{
    ReplayOptions options;
    options.lUntilMs = 3000;
    const std::string trace = Replay(options, {{3001, chomper::vk::P, true}});
    EXPECT_NE(trace.find(R"({"ev":"keyevent","ms":3000,"key":"Escape","down":true})"), std::string::npos);
    EXPECT_EQ(trace.find(R"("key":"P")"), std::string::npos);
    EXPECT_NE(trace.find(R"({"ev":"end","ms":30)"), std::string::npos);
    EXPECT_NE(trace.find(R"("result":"quit","level":1,"lives":3,"score":0})"), std::string::npos);
}

// The real binary, through the shell.
struct BinaryRun {
    int exitCode;
    std::string out;
    std::string err;
};

BinaryRun RunBinary(const std::string& args)
{
    // One folder per test process: ctest runs the tests side by side.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("chomper-replay-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string outFile = (dir / "out.txt").string();
    const std::string errFile = (dir / "err.txt").string();
    const std::string command =
        std::string(CHOMPER_REPLAY_BINARY) + " " + args + " >" + outFile + " 2>" + errFile;
    const int status = std::system(command.c_str());
    const auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    BinaryRun run{WEXITSTATUS(status), slurp(outFile), slurp(errFile)};
    std::filesystem::remove_all(dir);
    return run;
}

TEST(ReplayBinary, PlaysAWholeAutopilotGameToItsEnd)
{
    const BinaryRun run = RunBinary("--seed 3 --autopilot");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.empty());
    const std::string last = run.out.substr(run.out.rfind("{\"ev\":"));
    EXPECT_EQ(last.rfind("{\"ev\":\"end\",", 0), 0u) << last;
    // Caught for good or through all five levels: never cut short by the final Escape.
    EXPECT_EQ(last.find("\"result\":\"quit\""), std::string::npos) << last;
}

TEST(ReplayBinary, BadOptionsAndFilesAreNamedAndGiveExitCodeTwo)
{
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("chomper-replay-keys-" + std::to_string(getpid()) + ".txt");
    std::ofstream(script) << "10 Up down\n12 Jump down\n";
    struct {
        std::string args;
        std::string error;
    } cases[] = {
        {"--bogus", "chomper-replay: unknown option '--bogus'\nTry 'chomper-replay --help'.\n"},
        {"--seed", "chomper-replay: option '--seed' needs a value\nTry 'chomper-replay --help'.\n"},
        {"--keys /no/such/file", "chomper-replay: cannot read the key file /no/such/file\n"},
        {"--keys /", "chomper-replay: cannot read the key file /\n"},
        {"--keys ''", "chomper-replay: option '--keys' needs a value\nTry 'chomper-replay --help'.\n"},
        {"--keys " + script.string(),
         "chomper-replay: " + script.string()
             + ":2: unknown key Jump (Up Down Left Right Escape P Pause F1 F3)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const BinaryRun run = RunBinary(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.error);
        EXPECT_TRUE(run.out.empty());
    }
    std::filesystem::remove(script);
}

TEST(ReplayBinary, AGigabyteOfNulBytesFailsOnItsFirstLineWithoutBeingHeldWhole)
{
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("chomper-replay-nuls-" + std::to_string(getpid()) + ".txt");
    std::ofstream{script};
    std::filesystem::resize_file(script, std::uintmax_t{1} << 30);  // sparse: no disk space taken
    const BinaryRun run = RunBinary("--keys " + script.string());
    std::filesystem::remove(script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(
        run.err.rfind("chomper-replay: " + script.string() + ":1: line longer than 200 characters: \"", 0),
        0u)
        << run.err.substr(0, 300);
    EXPECT_LT(run.err.size(), 300u);
    // The largest child so far, this test's shell and the tool among them.
    rusage children{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss, 256 * 1024) << "kB at the peak";
}

TEST(ReplayBinary, AnEmptyKeyScriptIsNoKeysAtAll)
{
    const std::filesystem::path script = std::filesystem::temp_directory_path()
                                         / ("chomper-replay-empty-" + std::to_string(getpid()) + ".txt");
    std::ofstream{script};
    const BinaryRun run = RunBinary("--until-ms 3000 --keys " + script.string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.empty());
    EXPECT_NE(run.out.find(R"({"ev":"end","ms":30)"), std::string::npos);
    std::filesystem::remove(script);
}

}  // namespace
}  // namespace chomper::replay
