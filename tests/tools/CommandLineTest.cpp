#include "tools/CommandLine.h"

#include <gtest/gtest.h>

namespace chomper::cli {
namespace {

const std::vector<KnownOption> kKnown{{"--seed", true}, {"--keys", true}, {"--autopilot", false}};

// The options read, as "name=value" or "name" for a flag, or the problem.
std::string Read(const std::vector<std::string>& args)
{
    CommandLineError error;
    const auto line = ReadCommandLine(args, kKnown, error);
    if (!line)
        return (error.bMisspelt ? "misspelt: " : "refused: ") + error.problem;
    std::string read;
    if (line->bShowHelp)
        read += "help ";
    if (line->bShowVersion)
        read += "version ";
    for (const GivenOption& given : line->options)
        read += given.name + (given.value.empty() ? "" : "=" + given.value) + " ";
    return read;
}

TEST(CommandLine, ReadsBothSpellingsOfAValueAndStopsAtHelpOrVersion)
{
    const struct {
        std::vector<std::string> args;
        const char* read;
    } cases[] = {
        {{}, ""},
        {{"--seed", "5", "--autopilot", "--keys=a b.txt"}, "--seed=5 --autopilot --keys=a b.txt "},
        {{"--seed=5", "--seed", "6"}, "--seed=5 --seed=6 "},
        {{"--keys", "--autopilot"}, "--keys=--autopilot "},  // the value is the next word, whatever it is
        {{"--keys=x=y"}, "--keys=x=y "},
        {{"-h"}, "help "},
        {{"--seed", "5", "--help", "--bogus"}, "help --seed=5 "},
        {{"--version", "stray"}, "version "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        EXPECT_EQ(Read(c.args), c.read);
    }
}

TEST(CommandLine, AMisspeltLineIsNamedForWhatIsWrong)
{
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--bogus"}, "misspelt: unknown option '--bogus'"},
        {{"--bogus=1"}, "misspelt: unknown option '--bogus'"},
        {{"-x"}, "misspelt: unknown option '-x'"},
        {{"--"}, "misspelt: unknown option '--'"},
        {{"stray"}, "misspelt: unexpected argument 'stray'"},
        {{"-"}, "misspelt: unexpected argument '-'"},
        {{"--seed"}, "misspelt: option '--seed' needs a value"},
        {{"--seed="}, "misspelt: option '--seed' needs a value"},
        {{"--seed", ""}, "misspelt: option '--seed' needs a value"},
        {{"--autopilot=yes"}, "misspelt: option '--autopilot' takes no value"},
        {{"--bogus", "--help"}, "misspelt: unknown option '--bogus'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(Read(c.args), c.problem);
    }
}

TEST(CommandLine, TheErrorOffersTheHelpOnlyForAMisspeltLine)
{
    EXPECT_EQ(ErrorText("prog", {"unknown option '--x'", true}),
              "prog: unknown option '--x'\nTry 'prog --help'.\n");
    EXPECT_EQ(ErrorText("prog", {"--a and --b do not go together"}),
              "prog: --a and --b do not go together\n");
    EXPECT_EQ(UsageLine("prog"), "Usage: prog [OPTION]...\n");
}

}  // namespace
}  // namespace chomper::cli
