#include "services/SettingsStore.h"

#include "tests/common/QStringPrinter.h"
#include "tests/common/TemporarySettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

namespace chomper {
namespace {

// The stored value at "section/key", or "none".
QString Stored(const QString& app, const QString& path)
{
    SettingsValues values;
    EXPECT_TRUE(ReadSettings(app, values).Ok());
    const auto found = values.find(path);
    return found != values.end() ? found->second : QStringLiteral("none");
}

StoreOutcome Save(const QString& app, const SettingsValues& changes)
{
    return UpdateSettings(app, [&](SettingsValues& stored) {
        for (const auto& [path, value] : changes)
            stored[path] = value;
        return true;
    });
}

TEST(Settings, RoundTripThroughTheApplicationsIniFile)
{
    testing::TemporarySettings store;
    EXPECT_EQ(Stored("App Name", "Top Scores/Score 1"), "none");
    ASSERT_TRUE(Save("App Name", {{"Top Scores/Score 1", "500"}}).Ok());
    ASSERT_TRUE(Save("App Name", {{"Top Names/Name 1", " Zoë, \"x\" = y "}}).Ok());
    ASSERT_TRUE(Save("App Name", {{"Top Scores/Score 1", "600"}}).Ok());
    EXPECT_EQ(Stored("App Name", "Top Scores/Score 1"), "600");
    EXPECT_EQ(Stored("App Name", "Top Names/Name 1"), " Zoë, \"x\" = y ");
    EXPECT_EQ(Stored("App Name", "Top Names/Score 1"), "none");

    QFile file(store.FileOf("App Name"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString content = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(content.contains("[Top%20Scores]\nScore%201=600")) << content.toStdString();
}

TEST(Settings, ALockFileAnotherGameIsStillMakingIsWaitedForNotTakenAway)
{
    // Another game has just made the lock file and not yet written its details into it: a save
    // must wait for that game, not take the file for a foreign one and write beside it.
    testing::TemporarySettings store;
    QDir().mkpath(store.Path() + "/App");
    const QString lockPath = store.FileOf("App") + ".lock";
    QFile made(lockPath);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    QString storedWhileHeld = "not looked at";
    std::thread other([&] {
        for (int i = 0; i < 20; ++i) {
            QFile fresh(lockPath);
            if (fresh.open(QIODevice::ReadWrite))
                fresh.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
            QThread::msleep(20);
        }
        SettingsValues values;
        ReadSettings("App", values);
        storedWhileHeld = values.count("Top Scores/Score 1") ? values["Top Scores/Score 1"] : "none";
        QFile::remove(lockPath);
    });
    const StoreOutcome outcome = Save("App", {{"Top Scores/Score 1", "500"}});
    other.join();
    EXPECT_EQ(storedWhileHeld, QStringLiteral("none"));
    EXPECT_TRUE(outcome.Ok()) << outcome.sProblem.toStdString();
    EXPECT_EQ(Stored("App", "Top Scores/Score 1"), "500");
}

TEST(Settings, ReadsValuesWrittenByHandAsText)
{
    testing::TemporarySettings store;
    QDir().mkpath(store.Path() + "/App");
    QFile file(store.FileOf("App"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Top%20Names]\nName%201=Smith, John\nName%202=\"Lee, Ann\"\nName%203=Zo\xc3\xab\n");
    file.close();
    EXPECT_EQ(Stored("App", "Top Names/Name 1"), "Smith, John");
    EXPECT_EQ(Stored("App", "Top Names/Name 2"), "Lee, Ann");
    EXPECT_EQ(Stored("App", "Top Names/Name 3"), QString::fromUtf8("Zo\xc3\xab"));
}

TEST(Settings, AFailedWriteReportsItAndLeavesTheOldFileWhole)
{
    testing::TemporarySettings store;
    ASSERT_TRUE(Save("App", {{"S/K 1", "old"}, {"S/K 2", "old"}}).Ok());
    // Files may not grow past a few bytes, whoever runs the test: the new copy cannot be written.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const StoreOutcome outcome = Save("App", {{"S/K 1", QString(500, 'n')}, {"S/K 2", "new"}});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(outcome.Ok());
    // The file itself, not this process's cache of it.
    QFile file(store.FileOf("App"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "[S]\nK%201=old\nK%202=old\n");
    EXPECT_EQ(QDir(store.Path() + "/App").entryList(QDir::Files), QStringList{"App.ini"});
}

}  // namespace
}  // namespace chomper
