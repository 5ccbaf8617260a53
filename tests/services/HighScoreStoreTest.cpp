// The high-score store against odd files, locks, a full disk and a second game saving at the same
// time: the player is told what went wrong and where, and no stored entry is ever lost.
#include "services/HighScores.h"

#include "services/MessageBoxDialog.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/TemporarySettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chomper {
namespace {

using testing::RunAnswering;
using testing::SeenBox;
using testing::TemporarySettings;

const QByteArray kTable =
    "[Top%20Names]\nName%201=Ann\nName%202=Bob\n[Top%20Scores]\nScore%201=900\nScore%202=800\n";

QString StoreFile(const TemporarySettings& store) { return store.FileOf("Chomper-Valdoro"); }

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// "score name" of ranks 1 up to the first empty one, read by QSettings from the file itself.
QStringList Ranks(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    QStringList ranks;
    for (int i = 1; i <= 10; ++i) {
        const QString score = file.value(QString("Top Scores/Score %1").arg(i), "0").toString();
        if (score == "0")
            break;
        ranks << score + " " + file.value(QString("Top Names/Name %1").arg(i)).toString();
    }
    return ranks;
}

bool IsFifo(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool IsCharDevice(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// A character device of the test's own, with the numbers of the null device; false where the
// test may not make device nodes.
bool MakeDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// Arranges the store as the table with from replaced by to.
std::function<bool(const TemporarySettings&)> Edited(QByteArray from, QByteArray to)
{
    return [from, to](const TemporarySettings& s) {
        Write(StoreFile(s), QByteArray(kTable).replace(from, to));
        return true;
    };
}

TEST(HighScoreStore, FaultsAreToldWithTheirPlaceAndNoEntryIsLost)
{
    enum class Outcome { Stored, SetAside, NotStored, NotUsable };
    const QStringList kWithCy{"900 Ann", "850 Cy", "800 Bob"};
    const struct {
        const char* what;
        std::function<bool(const TemporarySettings&)> arrange;  // false: the row cannot be arranged here
        Outcome outcome;
        const char* told;        // in the warning box, besides the file's path
        QStringList table = {};  // set aside: the new table, the new entry among those that read
    } cases[] = {
        {"a plain table", [](const TemporarySettings&) { return true; }, Outcome::Stored, ""},
        {"a read-only file",
         [](const TemporarySettings& s) {
             return ::chmod(QFile::encodeName(StoreFile(s)).constData(), 0444) == 0;
         },
         Outcome::NotStored,
         "It is read-only."},
        {"a read-only folder",
         [](const TemporarySettings& s) {
             return ::chmod(QFile::encodeName(QFileInfo(StoreFile(s)).absolutePath()).constData(), 0555) == 0;
         },
         Outcome::NotStored,
         "is read-only."},
        {"a full disk",
         [](const TemporarySettings&) { return true; },
         Outcome::NotStored,
         "(the disk may be full)."},
        {"a broken quote above a valid table",
         [](const TemporarySettings& s) {
             Write(StoreFile(s), "junk=\"x\n" + kTable);
             return true;
         },
         Outcome::SetAside,
         "could not be read whole",
         kWithCy},
        {"a line running on into the next",
         [](const TemporarySettings& s) {
             Write(StoreFile(s), "junk=a\\\n" + kTable);
             return true;
         },
         Outcome::SetAside,
         "could not be read whole",
         kWithCy},
        // Files that read, but that a save would change.
        {"a key twice",
         Edited("Score%202=800", "Score%202=800\nScore%201=700"),
         Outcome::SetAside,
         "could not be read whole",
         {"850 Cy", "700 Ann", "800 Bob"}},
        {"a section twice",
         [](const TemporarySettings& s) {
             Write(StoreFile(s), kTable + "[Top%20Names]\nName%203=Di\n");
             return true;
         },
         Outcome::SetAside,
         "could not be read whole",
         kWithCy},
        {"a Latin-1 name",
         Edited("Ann", "Ren\xe9"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 Ren", "850 Cy", "800 Bob"}},
        {"a cp1252 name",
         Edited("Ann",
                "\x93"
                "Ann\x94"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 \ufffd"
          "Ann\ufffd",
          "850 Cy",
          "800 Bob"}},
        {"broken UTF-8",
         Edited("Ann", "Ann\xc3"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 Ann", "850 Cy", "800 Bob"}},
        {"a score past 32 bits",
         Edited("=900", "=2147483648"),
         Outcome::SetAside,
         "could not be read whole",
         {"850 Cy", "800 Bob"}},
        {"a score in exponent form",
         Edited("=900", "=1e9"),
         Outcome::SetAside,
         "could not be read whole",
         {"850 Cy", "800 Bob"}},
        {"a score in hexadecimal",
         Edited("=900", "=0x10"),
         Outcome::SetAside,
         "could not be read whole",
         {"850 Cy", "800 Bob"}},
        {"a score with a separator",
         Edited("=900", "=1,000"),
         Outcome::SetAside,
         "could not be read whole",
         {"850 Cy", "800 Bob"}},
        {"a score spelled with a zero first",
         Edited("=900", "=0900"),
         Outcome::SetAside,
         "could not be read whole",
         kWithCy},
        {"a name with a semicolon",
         Edited("Ann", "Ann;x"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 Ann", "850 Cy", "800 Bob"}},
        {"a name with a backslash",
         Edited("Ann", "Ann\\q"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 Ann", "850 Cy", "800 Bob"}},
        {"a name that reads as a variant",
         Edited("Ann", "@Variant(Ann)"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 ", "850 Cy", "800 Bob"}},
        {"a name that reads as bytes",
         Edited("Ann", "@ByteArray(Ann)"),
         Outcome::SetAside,
         "could not be read whole",
         {"900 Ann", "850 Cy", "800 Bob"}},
        {"a FIFO",
         [](const TemporarySettings& s) {
             QFile::remove(StoreFile(s));
             return ::mkfifo(QFile::encodeName(StoreFile(s)).constData(), 0600) == 0;
         },
         Outcome::NotUsable,
         "It is not a regular file."},
        {"a folder",
         [](const TemporarySettings& s) { return QFile::remove(StoreFile(s)) && QDir().mkdir(StoreFile(s)); },
         Outcome::NotUsable,
         "It is not a regular file."},
        {"a device node",
         [](const TemporarySettings& s) { return QFile::remove(StoreFile(s)) && MakeDevice(StoreFile(s)); },
         Outcome::NotUsable,
         "It is not a regular file."},
        {"a link to a device node",
         [](const TemporarySettings& s) {
             return QFile::remove(StoreFile(s)) && MakeDevice(s.Path() + "/device")
                    && QFile::link(s.Path() + "/device", StoreFile(s));
         },
         Outcome::NotUsable,
         "It is not a regular file."},
        {"a stale empty lock",
         [](const TemporarySettings& s) {
             Write(StoreFile(s) + ".lock", "");
             return true;
         },
         Outcome::Stored,
         ""},
        {"a foreign lock",
         [](const TemporarySettings& s) {
             Write(StoreFile(s) + ".lock", "not a lock\x01\n");
             return true;
         },
         Outcome::Stored,
         ""},
        {"a lock of a process that is gone",
         [](const TemporarySettings& s) {
             Write(StoreFile(s) + ".lock", "2147483646\nchomper\n\n");
             return true;
         },
         Outcome::Stored,
         ""},
        {"a lock that is a folder",
         [](const TemporarySettings& s) { return QDir().mkpath(StoreFile(s) + ".lock"); },
         Outcome::Stored,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporarySettings store;
        Write(StoreFile(store), kTable);
        if (!c.arrange(store)) {
            std::printf("not arranged here, left out: %s (%s)\n", c.what, std::strerror(errno));
            continue;
        }
        const QByteArray before =
            QFileInfo(StoreFile(store)).isFile() ? Bytes(StoreFile(store)) : QByteArray();
        const bool bFullDisk = std::string(c.what) == "a full disk";
        rlimit saved{};
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (bFullDisk) {
            // Room for the table stored and for the lock files (their holder's details run to
            // about a hundred bytes, more with a longer process number or host name), not for the
            // table of ten ranks with the new entry: the disk fills while that is written.
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit tiny = saved;
            tiny.rlim_cur = 200;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        }
        QElapsedTimer clock;
        clock.start();
        const std::vector<SeenBox> seen = RunAnswering([] { CheckHighScore(nullptr, 850); }, "Cy");
        const qint64 elapsedMs = clock.elapsed();
        if (bFullDisk)
            setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        ::chmod(QFile::encodeName(QFileInfo(StoreFile(store)).absolutePath()).constData(), 0755);

        // Every wait on the store is bounded.
        EXPECT_LT(elapsedMs, 5000);
        std::vector<QString> titles;
        QString shown;  // every box as it was seen, told with any failure below
        for (const SeenBox& box : seen) {
            titles.push_back(box.title);
            shown += "\n[" + box.title + "] " + box.text;
        }
        SCOPED_TRACE(shown.toStdString());
        const QString file = StoreFile(store);
        switch (c.outcome) {
        case Outcome::Stored:
            EXPECT_EQ(titles, (std::vector<QString>{"Chomper-Valdoro", "Top 10 Scores"}));
            EXPECT_EQ(Ranks(file), (QStringList{"900 Ann", "850 Cy", "800 Bob"}));
            break;
        case Outcome::SetAside:
            ASSERT_EQ(titles, (std::vector<QString>{"Chomper-Valdoro", "Chomper-Valdoro", "Top 10 Scores"}));
            EXPECT_TRUE(seen[1].bWarningIcon);
            EXPECT_TRUE(seen[1].text.contains(file + ".unreadable")) << seen[1].text.toStdString();
            EXPECT_EQ(Bytes(file + ".unreadable"), before);
            EXPECT_EQ(Ranks(file), c.table);
            EXPECT_TRUE(seen[2].text.contains("850\t\tCy")) << seen[2].text.toStdString();
            break;
        case Outcome::NotStored:
            // Told, and the table shown next is the one kept, without the new entry.
            ASSERT_EQ(titles, (std::vector<QString>{"Chomper-Valdoro", "Chomper-Valdoro", "Top 10 Scores"}));
            EXPECT_TRUE(seen[1].bWarningIcon);
            EXPECT_TRUE(seen[1].text.startsWith("Your score could not be recorded"))
                << seen[1].text.toStdString();
            EXPECT_FALSE(seen[2].text.contains("Cy")) << seen[2].text.toStdString();
            EXPECT_EQ(Bytes(file), before);
            break;
        case Outcome::NotUsable:
            // Neither read nor written: no name box, only the warning.
            ASSERT_EQ(titles, std::vector<QString>{"Chomper-Valdoro"});
            EXPECT_TRUE(seen[0].bWarningIcon);
            EXPECT_FALSE(QFileInfo(file).isFile());
            EXPECT_TRUE(QFileInfo(file).isDir() || IsFifo(file)
                        || IsCharDevice(QFileInfo(file).canonicalFilePath()))
                << "what stood there was replaced";
            break;
        }
        if (c.outcome != Outcome::Stored) {
            const SeenBox& warning = c.outcome == Outcome::NotUsable ? seen[0] : seen[1];
            EXPECT_TRUE(warning.text.contains(file)) << warning.text.toStdString();
            EXPECT_TRUE(warning.text.contains(c.told)) << warning.text.toStdString();
        }
        // Nothing is left behind in the folder but the table, what was set aside and moved away.
        for (const QString& name :
             QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot))
            EXPECT_FALSE(name.endsWith(".new")) << name.toStdString();
    }
}

TEST(HighScoreStore, ASaveRemovesWhatSavesKilledMidWayLeftBehindButNotWhatALiveOneHolds)
{
    TemporarySettings store;
    const QString file = StoreFile(store);
    Write(file, kTable);
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const auto lock = [](pid_t pid) {
        return QByteArray::number(pid) + "\nchomper\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    };
    const QStringList left{
        ".AbC123.new", ".DeF456.new.lock", ".DeF456.new", ".DeF456.new.Gh7890", ".Ij1234.new.lock"};
    const QStringList kept{
        ".LiVe12.new", ".LiVe12.new.lock", ".LiVe12.new.Mn3456", ".notes", ".new", ".AbC12.new"};
    for (const QString& name : left + kept)
        Write(file + name, name.endsWith(".lock") ? lock(name.startsWith(".LiVe") ? getpid() : gone) : "x");
    Write(file + ".Ij1234.new.lock", "not a lock\n");

    ASSERT_TRUE(StoreHighScore(850, "Cy").Ok());
    EXPECT_EQ(Ranks(file), (QStringList{"900 Ann", "850 Cy", "800 Bob"}));
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(file + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(file + name)) << name.toStdString();
}

TEST(HighScoreStore, ALockHeldByALiveGameIsWaitedForAboutASecondThenTheSaveIsToldFailed)
{
    TemporarySettings store;
    Write(StoreFile(store), kTable);
    QLockFile held(StoreFile(store) + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    QElapsedTimer clock;
    clock.start();
    const StoreOutcome outcome = StoreHighScore(850, "Cy");
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(outcome.Ok());
    EXPECT_TRUE(outcome.sProblem.contains("another game")) << outcome.sProblem.toStdString();
    EXPECT_EQ(Bytes(StoreFile(store)), kTable);
    held.unlock();
    EXPECT_TRUE(StoreHighScore(850, "Cy").Ok());
    EXPECT_EQ(Ranks(StoreFile(store)), (QStringList{"900 Ann", "850 Cy", "800 Bob"}));
}

TEST(HighScoreStore, TwoGamesWithTheirNameBoxesOpenBothKeepTheirEntries)
{
    TemporarySettings store;
    Write(StoreFile(store), kTable);
    bool bOtherStored = false;
    testing::WhenModalShows([&](QWidget*) {
        // While this game's name box is open, another game ends and stores its score.
        bOtherStored = StoreHighScore(700, "Di").Ok();
    });
    RunAnswering([] { CheckHighScore(nullptr, 850); }, "Cy");
    EXPECT_TRUE(bOtherStored);
    EXPECT_EQ(Ranks(StoreFile(store)), (QStringList{"900 Ann", "850 Cy", "800 Bob", "700 Di"}));
}

TEST(HighScoreStore, TwoProcessesSavingAtOnceKeepEveryEntry)
{
    TemporarySettings store;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", store.Path());
    QProcess first, second;
    for (QProcess* process : {&first, &second}) {
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // Five entries each, one right after the other: the saves of the two overlap.
    first.start(CHOMPER_HIGH_SCORE_SAVER, {"100", "5", "first"});
    second.start(CHOMPER_HIGH_SCORE_SAVER, {"200", "5", "second"});
    ASSERT_TRUE(first.waitForFinished(30000));
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(Ranks(StoreFile(store)),
              (QStringList{"204 second4",
                           "203 second3",
                           "202 second2",
                           "201 second1",
                           "200 second0",
                           "104 first4",
                           "103 first3",
                           "102 first2",
                           "101 first1",
                           "100 first0"}));
}

TEST(HighScoreStore, ALongNameIsCutShortInTheBoxThatStillFitsTheScreenAndKeptWholeInTheFile)
{
    TemporarySettings store;
    const QString longName(10000, 'W');
    Write(StoreFile(store),
          "[Top%20Names]\nName%201=" + longName.toLatin1() + "\n[Top%20Scores]\nScore%201=900\n");
    int boxWidth = 0;
    QString shown;
    testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<MessageBoxDialog*>(modal);
        ASSERT_NE(box, nullptr);
        boxWidth = box->frameGeometry().width();
        shown = box->Text().section("\r\n", 0, 0);
        box->OkButton()->click();
    });
    ShowHighScores(nullptr);
    EXPECT_EQ(shown, "1.\t\t900\t\t" + QString(kMaxNameLength - 1, 'W') + QChar(0x2026));
    EXPECT_GT(boxWidth, 0);
    EXPECT_LE(boxWidth, QGuiApplication::primaryScreen()->availableGeometry().width());

    // The name box takes no more than the table shows; the long name stays whole in the file.
    RunAnswering([] { CheckHighScore(nullptr, 950); }, QString(kMaxNameLength + 20, 'x'));
    EXPECT_EQ(Ranks(StoreFile(store)),
              (QStringList{"950 " + QString(kMaxNameLength, 'x'), "900 " + longName}));
}

}  // namespace
}  // namespace chomper
