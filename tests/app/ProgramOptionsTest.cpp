#include <gtest/gtest.h>

#include "app/ProgramOptions.h"
#include "tests/common/QStringPrinter.h"

namespace chomper {
namespace {

TEST(ProgramOptions, ReadsEveryOptionInBothSpellings)
{
    QString error;
    const auto options = ParseProgramOptions({"--record", "rec dir", "--frame-log=log.txt", "--demo"}, error);
    ASSERT_TRUE(options.has_value()) << error.toStdString();
    EXPECT_EQ(options->game.recordDir, QStringLiteral("rec dir"));
    EXPECT_EQ(options->game.frameLogFile, QStringLiteral("log.txt"));
    EXPECT_TRUE(options->game.bDemo);
    EXPECT_TRUE(options->game.watchFile.isEmpty());

    const auto none = ParseProgramOptions({}, error);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->game.recordDir.isEmpty());
    EXPECT_FALSE(none->game.bDemo || none->bShowHelp || none->bShowVersion);
}

TEST(ProgramOptions, RefusesABadCommandLineNamingTheProblem)
{
    const struct {
        QStringList args;
        const char* said;
    } cases[] = {
        {{"--record"}, "'--record' needs a value"},
        {{"--watch="}, "'--watch' needs a value"},
        {{"--colour"}, "unknown argument '--colour'"},
        {{"stray"}, "unknown argument 'stray'"},
        {{"--watch", "a.rec", "--demo"}, "cannot be given together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString error;
        EXPECT_FALSE(ParseProgramOptions(c.args, error).has_value());
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.said))) << error.toStdString();
    }
}

}  // namespace
}  // namespace chomper
