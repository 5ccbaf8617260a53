#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <vector>

#include "gamewindow/ClientView.h"
#include "gamewindow/GameWindowHost.h"
#include "gamewindow/HeldKeys.h"
#include "gamewindow/StatusCaption.h"
#include "gamewindow/frmChomper.h"
#include "graphics/PictureSet.h"
#include "graphics/Renderer.h"
#include "graphics/WindowOrder.h"
#include "services/MessageBoxDialog.h"
#include "services/Translations.h"
#include "tests/common/GameWindowDriving.h"
#include "tests/common/InEachLanguage.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/PauseScenario.h"
#include "tests/common/QStringPrinter.h"

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace chomper {
namespace {

using testing::CloseAndDelete;
using testing::Control;
using testing::LoadUp;
using testing::PauseScenario;
using testing::Script;
using testing::WaitUntilDeleted;
using testing::WhenModalShows;

QString Caption(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return control->windowTitle();
}

TEST(OptionsPanel, EveryControlHasItsCaptionAndItsPlaceInPixels)
{
    QString helpTitle;
    QPointer<frmChomper> form = LoadUp(&helpTitle);
    ASSERT_TRUE(form);
    EXPECT_EQ(helpTitle, "Chomper-Valdoro");
    // 96 DPI: 15 twips to the pixel.
    const struct {
        const char* name;
        const char* caption;  // nullptr: free text
        QRect place;
    } cases[] = {
        {"fraOptions", "Game Options", {0, 0, 433, 369}},
        {"chkSound", "Sound", {48, 32, 73, 17}},
        {"fraGraphics", "Graphics", {200, 24, 177, 105}},
        {"optGraphics0", "Normal Chomper", {24, 24, 129, 17}},
        {"optGraphics1", "Evil Chomper", {24, 48, 129, 17}},
        {"optGraphics2", "Valdoro Graphics", {24, 72, 129, 17}},
        {"fraMazeSize", "Maze Size", {48, 176, 329, 137}},
        // 13 pixels high in twips, grown to the style's 14-pixel circle.
        {"optMazeSize0", "Small   (Available at Resolution 800 x 600 and higher)", {24, 24, 289, 14}},
        {"optMazeSize1", "Large  (Available at Resolution 1024 x 768 and higher)", {24, 48, 289, 14}},
        {"Label2",
         "The smaller maze takes less time to complete. However, the larger maze gives more room to maneuver "
         "which can be helpful at higher levels.",
         {24, 80, 281, 41}},
        {"Label1", nullptr, {40, 72, 329, 89}},
        {"pbOK", "Start", {176, 328, 81, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = Control<QWidget>(form, c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.place);
        if (c.caption)
            EXPECT_EQ(Caption(control), QString::fromLatin1(c.caption));
        else
            EXPECT_TRUE(Caption(control).contains("Chomper-Valdoro"));
    }
    EXPECT_EQ(Control<QWidget>(form, "optGraphics2")->parentWidget(), Control<QWidget>(form, "fraGraphics"));
    EXPECT_EQ(Control<QWidget>(form, "Label2")->parentWidget(), Control<QWidget>(form, "fraMazeSize"));
    CloseAndDelete(form);
}

class CaptionInEachLanguage : public testing::InEachLanguage {};
INSTANTIATE_TEST_SUITE_P(Languages, CaptionInEachLanguage, testing::kLanguages, testing::LanguageName);

TEST_P(CaptionInEachLanguage, TheLongestCaptionLeavesTheSmallMazesTitleBarRoomForItsButtons)
{
    // The small maze is 24 cells wide; three title-bar buttons of 32 pixels stay free beside it.
    const QString longest = StatusCaption(99, 5, 999999999);
    const QFontMetrics metrics(QApplication::font());
    EXPECT_LE(metrics.horizontalAdvance(longest), 24 * W - 3 * 32) << longest.toStdString();
    // The tight caption of a title bar the toolkit draws is no wider than the English one.
    const QString tight = StatusCaption(99, 5, 999999999, CaptionGaps::Tight);
    const QString englishTight =
        QStringLiteral("Chomper-Valdoro   Lives: 99  Level 5 of 5  Score: 999,999,999");
    EXPECT_LE(metrics.horizontalAdvance(tight), metrics.horizontalAdvance(englishTight) * 11 / 10)
        << tight.toStdString();
    EXPECT_TRUE(longest.startsWith("Chomper-Valdoro "));
    EXPECT_TRUE(longest.endsWith(GroupedAsSpoken("999,999,999")));
    if (GetParam() != "en") {
        EXPECT_FALSE(longest.contains("Lives")) << longest.toStdString();
    }
}

// Made again at every score, the caption speaks the language switched to since the last one.
TEST(StatusCaption, SpeaksTheLanguageInUseAtEachCaption)
{
    const QString gap(25, QLatin1Char(' '));
    const QString english = StatusCaption(3, 1, 1234);
    ASSERT_TRUE(UseLanguage("de"));
    const QString german = StatusCaption(3, 1, 1234);
    UseLanguage(QString());
    EXPECT_EQ(german, "Chomper-Valdoro " + gap + "Leben: 3" + gap + "Level 1 von 5" + gap + "Punkte: 1.234");
    EXPECT_EQ(StatusCaption(3, 1, 1234), english);
    EXPECT_EQ(english, "Chomper-Valdoro " + gap + "Lives: 3" + gap + "Level 1 of 5" + gap + "Score: 1,234");
}

class HostInEachLanguage : public testing::InEachLanguage {};
INSTANTIATE_TEST_SUITE_P(Languages, HostInEachLanguage, testing::kLanguages, testing::LanguageName);

TEST_P(HostInEachLanguage, ABoxTheRulesShowSpeaksTheLanguageAndOtherTextsStayAsGiven)
{
    const std::map<std::string, QString> congratulations{
        {"en", "Congratulations! You defeated Chomper-Valdoro!"},
        {"de", "Glückwunsch! Du hast Chomper-Valdoro besiegt!"},
        {"fr", "Félicitations\u202f! Vous avez vaincu Chomper-Valdoro\u202f!"},
    };
    frmChomper form;
    PictureSet pictures = PictureSet::Load();
    Surface client(32, 32);
    Renderer renderer(pictures, client);
    ClientView view(client, &form);
    HeldKeys keys;
    GameWindowHost host(form, pictures, pictures, renderer, view, keys, QString());
    const auto shown = [&](const std::string& text, const std::string& title) {
        std::pair<QString, QString> seen;
        WhenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<MessageBoxDialog*>(modal);
            ASSERT_NE(box, nullptr);
            seen = {box->Text(), box->windowTitle()};
            box->OkButton()->click();
        });
        host.MessageBox(text, title);
        return seen;
    };
    const auto won = shown("Congratulations! You defeated Chomper-Valdoro!", "Chomper-Valdoro");
    EXPECT_EQ(won.first, congratulations.at(GetParam()));
    EXPECT_EQ(won.second, "Chomper-Valdoro");
    const auto other = shown("Ünknown to the translations", "Plain title");
    EXPECT_EQ(other.first, "Ünknown to the translations");
    EXPECT_EQ(other.second, "Plain title");
}

class PanelInEachLanguage : public testing::InEachLanguage {};
INSTANTIATE_TEST_SUITE_P(Languages, PanelInEachLanguage, testing::kLanguages, testing::LanguageName);

// Whether a control's caption has the room it takes on one line: beside its box, in its frame's
// edge, or on its button.
bool CaptionFits(QWidget* control)
{
    const QFontMetrics metrics = control->fontMetrics();
    const int width = metrics.horizontalAdvance(Caption(control).remove('&'));
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return width <= check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return width
               <= radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (qobject_cast<QGroupBox*>(control))
        return width + 2 * metrics.averageCharWidth() <= control->width();
    return width + 8 <= control->width();
}

TEST_P(PanelInEachLanguage, EveryCaptionFitsItsPlaceOnOneLineAndEveryTextItsLines)
{
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    for (const char* name : {"chkSound",
                             "fraGraphics",
                             "optGraphics0",
                             "optGraphics1",
                             "optGraphics2",
                             "fraMazeSize",
                             "optMazeSize0",
                             "optMazeSize1",
                             "pbOK"}) {
        SCOPED_TRACE(name);
        QWidget* control = Control<QWidget>(form, name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(CaptionFits(control)) << Caption(control).toStdString();
    }
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        auto* label = Control<QLabel>(form, name);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
        if (GetParam() != "en") {
            EXPECT_FALSE(label->text().contains("maze") || label->text().contains("pellet inspector"));
        }
    }
    // The panel keeps its designed size in every language.
    EXPECT_EQ(form->size(), QSize(433, 369));
    CloseAndDelete(form);
}

// Run at each desktop scale (CHOMPER_TEST_SCREEN's ratio): the circle the style draws for each
// radio button lies inside the button, where it is not cut off.
TEST(ScaledPanel, RadioButtonsHoldTheirCirclesWhole)
{
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    const QList<QRadioButton*> buttons = form->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 5);
    for (QRadioButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect circle =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        EXPECT_GE(circle.height(),
                  button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, button));
        EXPECT_TRUE(button->rect().contains(circle))
            << "circle " << circle.y() << " to " << circle.bottom() << ", button 0 to "
            << button->rect().bottom() << " at " << button->devicePixelRatioF();
    }
    CloseAndDelete(form);
}

TEST(OptionsPanel, OpensWithSoundOnSmallMazeAndTheHiddenValdoroGraphics)
{
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->ScreenWidthPixels(), 1024);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "ChomperValdoro");
    // The whole panel is the client area.
    EXPECT_EQ(form->size(), QSize(433, 369));
    EXPECT_TRUE(Control<QWidget>(form, "fraOptions")->isVisible());

    auto* chkSound = Control<QCheckBox>(form, "chkSound");
    EXPECT_TRUE(chkSound->isChecked());
    EXPECT_EQ(chkSound->layoutDirection(), Qt::RightToLeft) << "caption left of the box";
    EXPECT_TRUE(Control<QWidget>(form, "fraGraphics")->isHidden());
    EXPECT_FALSE(Control<QRadioButton>(form, "optGraphics0")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(form, "optGraphics1")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optGraphics2")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optMazeSize0")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optMazeSize1")->isEnabled())
        << "a 1024-pixel screen offers Large";
    EXPECT_TRUE(Control<QPushButton>(form, "pbOK")->isDefault());
    EXPECT_EQ(form->State().iFramesPerSec, 0);
    CloseAndDelete(form);
}

TEST(OptionsPanel, GameKeysDoNothingBeforeStart)
{
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    for (Qt::Key key : {Qt::Key_P, Qt::Key_Pause, Qt::Key_Escape, Qt::Key_F1, Qt::Key_F3}) {
        SCOPED_TRACE(key);
        bool bBoxOpened = false;
        WhenModalShows([&bBoxOpened](QWidget* modal) {
            if (modal) {
                bBoxOpened = true;
                modal->close();
            }
        });
        QTest::keyClick(form->windowHandle(), key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(bBoxOpened);
        EXPECT_FALSE(form->State().bPaused);
        EXPECT_FALSE(form->State().bQuit);
        EXPECT_TRUE(form->isVisible());
    }
    CloseAndDelete(form);
}

// The sheets a game prepares at its start (four ghosts, four headings) are what the actors are
// drawn from, not the ones the window was made with.
TEST(GameWindow, TheActorsAreDrawnFromTheSheetsTheGamePrepares)
{
    frmChomper form;
    PictureSet pictures = PictureSet::Load();
    PictureSet shownPictures = InWindowOrder(pictures);
    Surface client(32, 32);
    Renderer renderer(shownPictures, client, kWindowBlack);
    ClientView view(client, &form);
    HeldKeys keys;
    GameWindowHost host(form, pictures, shownPictures, renderer, view, keys, QString());
    GameState state;
    host.PrepareSprites(state);
    for (int16_t index = -1; index < 4; ++index) {
        const Surface& sheet = index < 0 ? shownPictures.pChomp[0] : shownPictures.pGhost[index];
        for (int32_t heading : {East, South, West, North}) {
            SCOPED_TRACE(::testing::Message() << "actor " << index << " heading " << heading);
            Actor actor;
            actor.lHeading = heading;
            client.Fill(kWindowBlack);
            host.DrawActorPicture(state, actor, index);
            Surface expected(32, 32, kWindowBlack);
            BitBlt(expected, 0, 0, 32, 32, sheet, heading * 32, 32, SRCAND);
            BitBlt(expected, 0, 0, 32, 32, sheet, heading * 32, 0, SRCPAINT);
            ASSERT_TRUE(client == expected);
            ASSERT_FALSE(client == Surface(32, 32, kWindowBlack)) << "nothing drawn";
        }
    }
}

TEST(GameWindow, EnterStartsAGameThatFitsTheMazeAndAnswersMinimiseArrowsPauseAndEscape)
{
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    QWindow* window = form->windowHandle();
    const QString gap(25, QLatin1Char(' '));

    QString caption;
    QSize client;
    QSize afterDrag;
    QRect outer;
    QPoint restored;
    QPoint ghostBefore;
    QPoint ghostMinimised;
    QElapsedTimer clock;
    // A key held down while bDown, as the keyboard does.
    const auto key = [window](Qt::Key k) {
        return [window, k](bool bDown) { bDown ? QTest::keyPress(window, k) : QTest::keyRelease(window, k); };
    };
    PauseScenario pause(form, {key(Qt::Key_Right), key(Qt::Key_P)});
    std::vector<std::function<bool()>> steps{
        [&] { return form->windowTitle().startsWith("Chomper-Valdoro "); },
        [&] {
            caption = form->windowTitle();
            client = form->size();
            form->resize(500, 400);  // a drag on the border during the game
            clock.start();
            return true;
        },
        [&] { return clock.elapsed() > 2300; },  // the start pause is over, the ghosts move
        [&] {
            afterDrag = form->size();
            outer = form->frameGeometry();
            form->move(5, 5);
            form->showMinimized();
            clock.start();
            return true;
        },
        [&] { return clock.elapsed() > 200; },
        [&] {
            ghostBefore = QPoint(form->State().Ghosts[0].lX, form->State().Ghosts[0].lY);
            clock.start();
            return true;
        },
        [&] { return clock.elapsed() > 300; },
        [&] {
            ghostMinimised = QPoint(form->State().Ghosts[0].lX, form->State().Ghosts[0].lY);
            form->showNormal();
            restored = form->frameGeometry().topLeft();
            return true;
        },
    };
    for (auto& step : pause.Steps())
        steps.push_back(std::move(step));
    steps.push_back([&] {
        QTest::keyClick(window, Qt::Key_Escape);
        return true;
    });
    Script script(std::move(steps));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << script.StepsDone();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(caption, "Chomper-Valdoro " + gap + "Lives: 3" + gap + "Level 1 of 5" + gap + "Score: 0");
    EXPECT_EQ(client, QSize(24 * 32, 18 * 32));
    EXPECT_EQ(afterDrag, QSize(24 * 32, 18 * 32));
    // The frame, the client area and its borders, is centred on the 1024 x 768 screen.
    const QPoint centred((1024 - outer.width()) / 2, (768 - outer.height()) / 2);
    EXPECT_EQ(outer.topLeft(), centred);
    EXPECT_EQ(ghostMinimised, ghostBefore) << "nothing moves while minimised";
    EXPECT_EQ(restored, centred) << "restoring centres the window";
    pause.ExpectPausedStillAndResumed();
    CloseAndDelete(form);
}

TEST(GameWindow, ClosingAtAnyMomentEndsTheGameAndDeletesTheWindow)
{
    enum class Moment { StartPause, Running, Paused, HelpBoxOpen };
    const struct {
        const char* name;
        Moment moment;
    } cases[] = {
        {"start pause", Moment::StartPause},
        {"running", Moment::Running},
        {"paused", Moment::Paused},
        {"help box open", Moment::HelpBoxOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<frmChomper> form = LoadUp();
        ASSERT_TRUE(form);
        Control<QCheckBox>(form, "chkSound")->setChecked(false);
        QWindow* window = form->windowHandle();
        QElapsedTimer clock;
        bool bHelpSeen = false;
        Script script({
            [&] {
                if (!form->windowTitle().startsWith("Chomper-Valdoro "))
                    return false;
                clock.start();
                return true;
            },
            [&] { return c.moment == Moment::StartPause || clock.elapsed() > 2300; },
            [&] {
                if (c.moment == Moment::Paused)
                    QTest::keyClick(window, Qt::Key_P);
                if (c.moment == Moment::HelpBoxOpen) {
                    // The window is closed while its help box is up; then the box is closed.
                    WhenModalShows([&bHelpSeen, &form](QWidget* modal) {
                        bHelpSeen = modal != nullptr;
                        form->close();
                        if (modal)
                            modal->close();
                    });
                    QTest::keyClick(window, Qt::Key_F1);
                } else {
                    form->close();
                }
                return true;
            },
        });
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_TRUE(WaitUntilDeleted(form, 10000)) << "steps done: " << script.StepsDone();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(bHelpSeen, c.moment == Moment::HelpBoxOpen);
        CloseAndDelete(form);
    }
}

// Actions at given delays one after the other, from one single-shot timer: in between, nothing
// else is pending, so a pump that waits for events has nothing to wake it.
class TimedSteps {
public:
    TimedSteps(std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> stepList)
        : steps(std::move(stepList))
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            steps[next].second();
            if (++next < steps.size())
                timer.start(steps[next].first);
        });
        timer.start(steps[0].first);
    }
    size_t StepsDone() const { return next; }
    bool Finished() const { return next >= steps.size(); }

private:
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> steps;
    size_t next = 0;
    QTimer timer;
};

struct MainThreadUse {
    long sleeps = 0;
    double cpuSeconds = 0;
};

MainThreadUse MainThreadUseNow()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return {usage.ru_nvcsw, static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9};
}

long long MicrosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TEST(GameWindow, FramesRunWithoutEventsAndAPausedGameSleepsUntilOne)
{
    QTemporaryDir folder;
    GameOptions options;
    options.frameLogFile = folder.filePath("frames.log");
    QPointer<frmChomper> form = LoadUp(nullptr, options);
    ASSERT_TRUE(form);
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    QWindow* window = form->windowHandle();

    bool bPlaying = false;
    long long playFrom = 0;
    long long playTo = 0;
    bool bPaused = false;
    MainThreadUse pausedFrom;
    MainThreadUse paused{-1, -1};
    using namespace std::chrono_literals;
    TimedSteps steps({
        {3300ms,
         [&] {  // past the 2 s start pause
             bPlaying = form->windowTitle().startsWith("Chomper-Valdoro ");
             playFrom = MicrosecondsNow();
         }},
        {1000ms,
         [&] {
             playTo = MicrosecondsNow();
             QTest::keyClick(window, Qt::Key_P);
             bPaused = form->State().bPaused;
         }},
        {200ms, [&] { pausedFrom = MainThreadUseNow(); }},  // the frame under way has ended
        {500ms,
         [&] {
             const MainThreadUse now = MainThreadUseNow();
             paused = {now.sleeps - pausedFrom.sleeps, now.cpuSeconds - pausedFrom.cpuSeconds};
             QTest::keyClick(window, Qt::Key_Escape);
         }},
    });
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << steps.StepsDone();
    ASSERT_TRUE(steps.Finished());
    EXPECT_TRUE(bPlaying);
    EXPECT_TRUE(bPaused);

    // A second without a single event: the frames still come at their rate of 14 a second.
    QFile log(options.frameLogFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    int frames = 0;
    while (!log.atEnd()) {
        const QList<QByteArray> fields = log.readLine().simplified().split(' ');
        ASSERT_EQ(fields.size(), 3);
        const long long at = fields[1].toLongLong();
        if (fields[2] == "14" && at >= playFrom && at < playTo)
            ++frames;
    }
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 15);
    // Half a second paused: the timer that ends it wakes the thread, nothing else should. A pump
    // polling every millisecond sleeps some 500 times; one that never sleeps spins the processor.
    EXPECT_GE(paused.sleeps, 0);
    EXPECT_LE(paused.sleeps, 10);
    EXPECT_GE(paused.cpuSeconds, 0.0);
    EXPECT_LT(paused.cpuSeconds, 0.05);
    CloseAndDelete(form);
}

TEST(NarrowScreen, OffersOnlyTheSmallMazeBelow1024x768)
{
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    if (form->ScreenWidthPixels() >= 1024 && form->ScreenHeightPixels() >= 768) {
        CloseAndDelete(form);
        GTEST_SKIP() << "runs with CHOMPER_TEST_SCREEN=800x600 and 1280x720";
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(Control<QRadioButton>(form, "optMazeSize1")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(form, "optMazeSize0")->isChecked());
    CloseAndDelete(form);
}

TEST(TooNarrowScreen, ShowsHelpThenTooSmallAndNoGameWindow)
{
    auto* form = new frmChomper();
    QPointer<frmChomper> watch = form;
    if (form->ScreenWidthPixels() >= 800 && form->ScreenHeightPixels() >= 600) {
        delete form;
        GTEST_SKIP() << "runs with CHOMPER_TEST_SCREEN=799x600 and 1024x599";
    }
    // Closes each box as it comes, noting what it showed.
    std::vector<QString> titles;
    QString tooSmallText;
    bool bWarningIcon = false;
    QPointer<QWidget> lastBox;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == lastBox)
            return;
        lastBox = modal;
        titles.push_back(modal->windowTitle());
        if (auto* box = qobject_cast<MessageBoxDialog*>(modal); box && titles.size() == 2) {
            tooSmallText = box->Text();
            bWarningIcon = box->HasWarningIcon();
        }
        modal->close();
    });
    closer.start(10);
    form->LoadUpForm();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Chomper-Valdoro");
    EXPECT_EQ(titles[1], "Too Small!");
    EXPECT_EQ(tooSmallText,
              "Cannot run in resolutions under 800 x 640.\r\n\r\nBy the way, why are you running in "
              "anything less than a resolution of 800 x 640!?");
    EXPECT_TRUE(bWarningIcon);
    EXPECT_FALSE(watch && watch->isVisible());
    EXPECT_TRUE(WaitUntilDeleted(watch, 5000));
}

}  // namespace
}  // namespace chomper
