#include "services/RuntimeServices.h"

#include "services/MessageBoxDialog.h"
#include "services/TabbedText.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/TemporarySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace chomper {
namespace {

using testing::WhenModalShows;

TEST(FormatNumber, GroupsThousandsAndShowsAtLeastOneDigit)
{
    const struct {
        int64_t value;
        const char* expect;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {10000, "10,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {2147483647, "2,147,483,647"},
        {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatNumber(c.value, "###,###,###,##0"), QString(c.expect));
    }
    EXPECT_EQ(FormatNumber(5, "000"), "005");
    EXPECT_EQ(FormatNumber(12345, "##0"), "12345");
}

TEST(MessageBox, ShowsTitleTextAndOkWithTheIconOfItsStyle)
{
    const struct {
        int style;
        bool bWarningIcon;
    } cases[] = {{kMsgOkOnly, false}, {kMsgExclamation, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        bool bSeen = false;
        WhenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<MessageBoxDialog*>(modal);
            ASSERT_NE(box, nullptr);
            bSeen = true;
            EXPECT_EQ(box->windowTitle(), "Too Small!");
            EXPECT_EQ(box->text(), "Line one\r\nA\tB");
            EXPECT_EQ(box->hasWarningIcon(), c.bWarningIcon);
            EXPECT_EQ(box->okButton()->text(), "OK");
            EXPECT_TRUE(box->okButton()->isDefault());
            box->okButton()->click();
        });
        ShowMessageBox(nullptr, "Line one\r\nA\tB", c.style, "Too Small!");
        EXPECT_TRUE(bSeen);
    }
}

TEST(MessageBox, EnterAndEscapeCloseIt)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        bool bSeen = false;
        WhenModalShows([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            bSeen = true;
            QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, key);
            // Still open after the key is a failure; close it so the test does not hang.
            if (modal->isVisible()) {
                ADD_FAILURE() << "box still open";
                modal->close();
            }
        });
        ShowMessageBox(nullptr, "Press a key", kMsgOkOnly, "Title");
        EXPECT_TRUE(bSeen);
    }
}

TEST(MessageBox, LaysOutLinesAndTabColumns)
{
    TabbedText text("a\r\n\tb\r\n\t\tc\nd\re\r\n", nullptr);
    const qreal tab = text.tabStopDistance();
    ASSERT_GT(tab, 0);
    EXPECT_DOUBLE_EQ(text.characterX(0, 0), 0);
    EXPECT_NEAR(text.characterX(1, 1), tab, 0.5);
    EXPECT_NEAR(text.characterX(2, 2), 2 * tab, 0.5);
    // Lines: a, \tb, \t\tc, d, e, and the empty one after the last CR LF.
    EXPECT_EQ(text.sizeHint().height(), 6 * QFontMetrics(text.font()).lineSpacing());
    EXPECT_GE(text.sizeHint().width(), 2 * tab);
}

TEST(InputBox, ReturnsTheTypedTextOrEmptyWhenCancelled)
{
    const struct {
        bool bAccept;
        const char* expect;
    } cases[] = {{true, "  Ann Lee "}, {false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bAccept);
        bool bSeen = false;
        WhenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(box, nullptr);
            bSeen = true;
            EXPECT_EQ(box->windowTitle(), "Title");
            EXPECT_EQ(box->labelText(), "Your name?");
            EXPECT_EQ(box->textValue(), "default");
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->clear();
            QTest::keyClicks(edit, "  Ann Lee ");
            if (c.bAccept)
                box->accept();
            else
                box->reject();
        });
        EXPECT_EQ(InputBox(nullptr, "Your name?", "Title", "default"), QString(c.expect));
        EXPECT_TRUE(bSeen);
    }
}

TEST(Settings, RoundTripThroughTheApplicationsIniFile)
{
    testing::TemporarySettings store;
    EXPECT_EQ(GetSetting("App Name", "Top Scores", "Score 1", "none"), "none");
    SaveSetting("App Name", "Top Scores", "Score 1", "500");
    SaveSetting("App Name", "Top Names", "Name 1", " Zoë, \"x\" = y ");
    SaveSetting("App Name", "Top Scores", "Score 1", "600");
    EXPECT_EQ(GetSetting("App Name", "Top Scores", "Score 1", "none"), "600");
    EXPECT_EQ(GetSetting("App Name", "Top Names", "Name 1", "none"), " Zoë, \"x\" = y ");
    EXPECT_EQ(GetSetting("App Name", "Top Names", "Score 1", "none"), "none");

    QFile file(store.fileOf("App Name"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString content = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(content.contains("[Top%20Scores]\nScore%201=600")) << content.toStdString();
}

TEST(Settings, ReadsValuesWrittenByHandAsText)
{
    testing::TemporarySettings store;
    QDir().mkpath(store.path() + "/App");
    QFile file(store.fileOf("App"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Top%20Names]\nName%201=Smith, John\nName%202=\"Lee, Ann\"\nName%203=Zo\xc3\xab\n");
    file.close();
    EXPECT_EQ(GetSetting("App", "Top Names", "Name 1", "none"), "Smith, John");
    EXPECT_EQ(GetSetting("App", "Top Names", "Name 2", "none"), "Lee, Ann");
    EXPECT_EQ(GetSetting("App", "Top Names", "Name 3", "none"), QString::fromUtf8("Zo\xc3\xab"));
}

TEST(Settings, AFailedWriteReportsItAndLeavesTheOldFileWhole)
{
    testing::TemporarySettings store;
    ASSERT_TRUE(SaveSettings("App", {{"S", "K 1", "old"}, {"S", "K 2", "old"}}));
    // Files may not grow past a few bytes, whoever runs the test: the new copy cannot be written.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool bSaved = SaveSettings("App", {{"S", "K 1", QString(500, 'n')}, {"S", "K 2", "new"}});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(bSaved);
    // The file itself, not this process's cache of it.
    QFile file(store.fileOf("App"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "[S]\nK%201=old\nK%202=old\n");
    EXPECT_EQ(QDir(store.path() + "/App").entryList(QDir::Files), QStringList{"App.ini"});
}

TEST(PumpEvents, RunsPendingEventsAndReturns)
{
    int runs = 0;
    QTimer::singleShot(0, qApp, [&] { ++runs; });
    QMetaObject::invokeMethod(
        qApp, [&] { ++runs; }, Qt::QueuedConnection);
    PumpEvents();
    EXPECT_EQ(runs, 2);
}

TEST(FileTest, TrueOnlyForAnExistingFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("Data1.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    EXPECT_TRUE(FileExists(dir.filePath("Data1.dat")));
    EXPECT_FALSE(FileExists(dir.filePath("Data2.dat")));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath("pipe")));
    EXPECT_FALSE(FileExists(""));
}

TEST(ApplicationFolder, IsTheProgramsFolderWithoutATrailingSeparator)
{
    const QString folder = ApplicationFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_TRUE(
        QFileInfo(folder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).isFile());
}

TEST(ScreenMetrics, TwipsFollowTheScreensLogicalDpi)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double expected = 1440.0 / screen->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(nullptr), expected);
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(nullptr), 1440.0 / screen->logicalDotsPerInchY());
    EXPECT_EQ(ScreenWidthTwips(nullptr), std::lround(screen->geometry().width() * expected));
    EXPECT_EQ(PixelsToTwipsX(nullptr, 768), std::lround(768 * expected));
    QWidget window;
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(&window), expected);
    EXPECT_EQ(ScreenHeightTwips(&window), PixelsToTwipsY(&window, screen->geometry().height()));
}

}  // namespace
}  // namespace chomper
