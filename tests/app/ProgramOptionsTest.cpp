#include <gtest/gtest.h>

#include "app/ProgramOptions.h"
#include "tests/common/QStringPrinter.h"

namespace chomper {
namespace {

TEST(ProgramOptions, ReadsEveryOptionInBothSpellings)
{
    cli::CommandLineError error;
    const auto options = ParseProgramOptions({"--record", "rec dir", "--frame-log=log.txt", "--demo"}, error);
    ASSERT_TRUE(options.has_value()) << error.problem;
    EXPECT_EQ(options->game.recordDir, QStringLiteral("rec dir"));
    EXPECT_EQ(options->game.frameLogFile, QStringLiteral("log.txt"));
    EXPECT_TRUE(options->game.bDemo);
    EXPECT_TRUE(options->game.watchFile.isEmpty());

    const auto watching = ParseProgramOptions({"--watch=a game.chrec", "--frame-log", "f"}, error);
    ASSERT_TRUE(watching.has_value()) << error.problem;
    EXPECT_EQ(watching->game.watchFile, QStringLiteral("a game.chrec"));

    const auto none = ParseProgramOptions({}, error);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->game.recordDir.isEmpty());
    EXPECT_FALSE(none->game.bDemo || none->bShowHelp || none->bShowVersion);
    EXPECT_TRUE(ParseProgramOptions({"-h"}, error)->bShowHelp);
}

TEST(ProgramOptions, RefusesABadCommandLineNamingTheProblem)
{
    const struct {
        std::vector<std::string> args;
        const char* problem;
        bool bMisspelt;
    } cases[] = {
        {{"--record"}, "option '--record' needs a value", true},
        {{"--watch="}, "option '--watch' needs a value", true},
        {{"--colour"}, "unknown option '--colour'", true},
        {{"stray"}, "unexpected argument 'stray'", true},
        {{"--demo=1"}, "option '--demo' takes no value", true},
        // What cannot go together, or a second folder or file that would replace the first.
        {{"--watch", "a.chrec", "--demo"}, "--demo and --watch do not go together", false},
        {{"--record=r", "--watch", "a.chrec"}, "--record and --watch do not go together", false},
        {{"--record", "a", "--record", "b"}, "--record is given twice", false},
        {{"--watch", "a.chrec", "--watch=b.chrec"}, "--watch is given twice", false},
        {{"--frame-log", "a", "--demo", "--frame-log", "b"}, "--frame-log is given twice", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        cli::CommandLineError error;
        EXPECT_FALSE(ParseProgramOptions(c.args, error).has_value());
        EXPECT_EQ(error.problem, c.problem);
        EXPECT_EQ(error.bMisspelt, c.bMisspelt);
    }
}

}  // namespace
}  // namespace chomper
