// Game pads, driven through SDL's virtual joysticks: the keys they send, and the game played
// with them. A process of its own: SDL's joystick layer is started and stopped by every test.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>

#include "input/ControllerMappings.h"
#include "input/GamepadMapping.h"
#include "input/Gamepads.h"
#include "services/MessageBoxDialog.h"
#include "tests/common/GameWindowDriving.h"
#include "tests/common/PauseScenario.h"
#include "tests/common/QStringPrinter.h"
#include "tests/input/VirtualPad.h"

namespace chomper {
namespace {

using namespace chomper::testing;  // driving a game window

TEST(GamepadMapping, TheStickHoldsTheArrowOfItsStrongerAxisPastTheRoundDeadZone)
{
    // On the diagonal, the circle's edge lies at 0.707 of the radius on each axis.
    constexpr auto kInsideDiagonal = static_cast<int16_t>(kStickDeadZone * 0.70);
    constexpr auto kOutsideDiagonal = static_cast<int16_t>(kStickDeadZone * 0.72);
    const struct {
        const char* name;
        int16_t x;
        int16_t y;
        uint8_t arrow;
    } cases[] = {
        {"centre", 0, 0, 0},
        {"resting off centre", 3000, -2500, 0},
        {"just inside the dead zone", kStickDeadZone - 1, 0, 0},
        {"at the dead zone", kStickDeadZone, 0, kArrowRight},
        {"at the dead zone, up", 0, -kStickDeadZone, kArrowUp},
        {"a quarter of the way out", 8192, 0, kArrowRight},
        {"diagonal inside the circle", kInsideDiagonal, kInsideDiagonal, 0},
        {"diagonal just past the circle", kOutsideDiagonal, -kOutsideDiagonal, kArrowUp},
        {"diagonal just past the circle, left of down", -kOutsideDiagonal, kOutsideDiagonal - 1, kArrowLeft},
        {"full diagonal", -32768, -32768, kArrowUp},
        {"full left", -32768, 0, kArrowLeft},
        {"full up", 0, -32768, kArrowUp},
        {"full down", 0, 32767, kArrowDown},
        {"right and a little up", 30000, -20000, kArrowRight},
        {"down and a little left", -16000, 24000, kArrowDown},
        {"small across, past the zone down", 5000, 7000, kArrowDown},
        {"exact diagonal", 20000, -20000, kArrowUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrowOfStick(c.x, c.y), c.arrow);
    }
}

TEST(GamepadMapping, ButtonsStandForTheKeysOfTheCommands)
{
    const struct {
        SDL_GameControllerButton button;
        bool bInBox;
        int key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_START, false, Qt::Key_P},
        {SDL_CONTROLLER_BUTTON_BACK, false, Qt::Key_Escape},
        {SDL_CONTROLLER_BUTTON_A, false, Qt::Key_Return},
        {SDL_CONTROLLER_BUTTON_A, true, Qt::Key_Return},
        {SDL_CONTROLLER_BUTTON_B, true, Qt::Key_Escape},
        {SDL_CONTROLLER_BUTTON_B, false, 0},
        {SDL_CONTROLLER_BUTTON_Y, false, Qt::Key_F1},
        {SDL_CONTROLLER_BUTTON_Y, true, Qt::Key_F1},
        {SDL_CONTROLLER_BUTTON_X, false, Qt::Key_F3},
        {SDL_CONTROLLER_BUTTON_GUIDE, false, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << SDL_GameControllerGetStringForButton(c.button) << " in box " << c.bInBox);
        EXPECT_EQ(KeyOfButton(c.button, c.bInBox), c.key);
    }
}

// A window with the keyboard focus that writes down every key it gets: "+Right" pressed,
// "-Right" released.
class KeyLog : public QWidget {
public:
    KeyLog()
    {
        setFocusPolicy(Qt::StrongFocus);
        show();
        activateWindow();
        setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { Note(QStringLiteral("+"), *event); }
    void keyReleaseEvent(QKeyEvent* event) override { Note(QStringLiteral("-"), *event); }

private:
    void Note(const QString& sign, const QKeyEvent& event)
    {
        EXPECT_FALSE(event.isAutoRepeat());
        keys << sign + QKeySequence(event.key()).toString();
    }
};

TEST(Gamepads, SendTheKeysOfTheirButtonsAndDirectionsToTheFocusWindow)
{
    using Pads = std::vector<std::unique_ptr<VirtualPad>>;
    const auto dpadRight = [](bool bDown) {
        return [bDown](Pads& pads) { pads[0]->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, bDown); };
    };
    const auto stick = [](int16_t x, int16_t y) { return [x, y](Pads& pads) { pads[0]->Stick(x, y); }; };
    const auto button = [](size_t pad, SDL_GameControllerButton b, bool bDown) {
        return [pad, b, bDown](Pads& pads) { pads[pad]->Button(b, bDown); };
    };
    const struct {
        const char* name;
        size_t padCount;
        std::vector<std::function<void(Pads&)>> steps;  // one poll after each
        QStringList keys;
    } cases[] = {
        {"D-pad held and let go", 1, {dpadRight(true), dpadRight(false)}, {"+Right", "-Right"}},
        {"stick pushed and let go", 1, {stick(-30000, 2000), stick(0, 0)}, {"+Left", "-Left"}},
        {"stick inside the dead zone", 1, {stick(5000, -5000), stick(0, 0)}, {}},
        {"stick past the dead zone on the diagonal", 1, {stick(6000, -6000), stick(0, 0)}, {"+Up", "-Up"}},
        {"stick turned from right to down",
         1,
         {stick(30000, 0), stick(20000, 26000)},
         {"+Right", "-Right", "+Down"}},
        {"D-pad and stick on one arrow: one press, one release",
         1,
         {dpadRight(true), stick(32767, 0), dpadRight(false), stick(0, 0)},
         {"+Right", "-Right"}},
        {"two D-pad buttons at once hold two arrows",
         1,
         {button(0, SDL_CONTROLLER_BUTTON_DPAD_UP, true),
          button(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
          button(0, SDL_CONTROLLER_BUTTON_DPAD_UP, false),
          button(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false)},
         {"+Up", "+Left", "-Up", "-Left"}},
        {"Start, Back and South",
         1,
         {button(0, SDL_CONTROLLER_BUTTON_START, true),
          button(0, SDL_CONTROLLER_BUTTON_START, false),
          button(0, SDL_CONTROLLER_BUTTON_BACK, true),
          button(0, SDL_CONTROLLER_BUTTON_BACK, false),
          button(0, SDL_CONTROLLER_BUTTON_A, true),
          button(0, SDL_CONTROLLER_BUTTON_A, false)},
         {"+P", "-P", "+Esc", "-Esc", "+Return", "-Return"}},
        {"North and West",
         1,
         {button(0, SDL_CONTROLLER_BUTTON_Y, true),
          button(0, SDL_CONTROLLER_BUTTON_Y, false),
          button(0, SDL_CONTROLLER_BUTTON_X, true),
          button(0, SDL_CONTROLLER_BUTTON_X, false)},
         {"+F1", "-F1", "+F3", "-F3"}},
        {"East and the other buttons outside a box",
         1,
         {button(0, SDL_CONTROLLER_BUTTON_B, true),
          button(0, SDL_CONTROLLER_BUTTON_B, false),
          button(0, SDL_CONTROLLER_BUTTON_GUIDE, true),
          button(0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)},
         {}},
        {"unplugged while holding a direction and Start",
         1,
         {dpadRight(true),
          button(0, SDL_CONTROLLER_BUTTON_START, true),
          [](Pads& pads) { pads[0]->Unplug(); }},
         {"+Right", "+P", "-P", "-Right"}},
        {"two pads on one arrow: released when both have let go",
         2,
         {button(0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
          button(1, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
          button(0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false),
          button(1, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false)},
         {"+Down", "-Down"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gamepads gamepads;
        ASSERT_TRUE(gamepads.IsOpen()) << SDL_GetError();
        Pads pads;
        for (size_t i = 0; i < c.padCount; ++i) {
            pads.push_back(std::make_unique<VirtualPad>());
            ASSERT_TRUE(pads.back()->IsPlugged()) << SDL_GetError();
        }
        KeyLog log;
        gamepads.Poll();
        EXPECT_EQ(gamepads.PadCount(), static_cast<int>(c.padCount));
        for (const auto& step : c.steps) {
            step(pads);
            gamepads.Poll();
        }
        EXPECT_EQ(log.keys, c.keys);
    }
}

TEST(Gamepads, WithoutAPadNothingIsReadUntilOneComes)
{
    Gamepads gamepads;
    ASSERT_TRUE(gamepads.IsOpen()) << SDL_GetError();
    EXPECT_EQ(gamepads.PadCount(), 0);
    KeyLog log;
    {
        VirtualPad pad;
        // No device folder changes for a virtual pad, and no timer runs without a pad: only a
        // poll (the game's, once a frame) finds it.
        QTest::qWait(100);
        EXPECT_EQ(gamepads.PadCount(), 0);
        gamepads.Poll();
        EXPECT_EQ(gamepads.PadCount(), 1);
        // From then on the pad is read by itself.
        pad.Button(SDL_CONTROLLER_BUTTON_START, true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.keys.size() == 1; }, 1000));
        pad.Button(SDL_CONTROLLER_BUTTON_START, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.keys.size() == 2; }, 1000));
        pad.Button(SDL_CONTROLLER_BUTTON_A, true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.keys.size() == 3; }, 1000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return gamepads.PadCount() == 0; }, 1000));
    EXPECT_EQ(log.keys, QStringList({"+P", "-P", "+Return", "-Return"}));
}

TEST(Gamepads, APadIsLookedForWhenTheDeviceFolderChanges)
{
    const struct {
        const char* name;
        bool bFolderAtStart;
    } cases[] = {{"a device node comes", true}, {"the folder itself comes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = root.filePath(QStringLiteral("input"));
        if (c.bFolderAtStart) {
            ASSERT_TRUE(QDir().mkdir(folder));
        }
        Gamepads gamepads(folder);
        VirtualPad pad;
        QTest::qWait(100);
        EXPECT_EQ(gamepads.PadCount(), 0);
        if (c.bFolderAtStart) {
            QFile node(QDir(folder).filePath(QStringLiteral("event7")));
            ASSERT_TRUE(node.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkdir(folder));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return gamepads.PadCount() == 1; }, 2000));
    }
}

// Every button and axis of a VirtualPad, in SDL's order, for a pad of the given GUID.
std::string MappingLine(const std::string& guid, const std::string& name)
{
    return guid + "," + name
           + ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,"
             "rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,"
             "righty:a3,lefttrigger:a4,righttrigger:a5,platform:Linux,\n";
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

TEST(ControllerMappings, AJoystickSDLCannotMapIsNamedOnceAndTheMappingFileMakesItAPad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString mappingFile = folder.filePath(QStringLiteral("gamecontrollerdb.txt"));
    std::string said;
    {
        Gamepads gamepads(folder.filePath(QStringLiteral("input")), mappingFile);
        ASSERT_TRUE(gamepads.IsOpen()) << SDL_GetError();
        ::testing::internal::CaptureStderr();
        for (int plugged = 0; plugged < 2; ++plugged) {
            VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, "Generic pad");
            ASSERT_TRUE(pad.IsPlugged()) << SDL_GetError();
            gamepads.Poll();
            EXPECT_EQ(gamepads.PadCount(), 0);
        }
        gamepads.Poll();
        said = ::testing::internal::GetCapturedStderr();
    }
    const QString text = QString::fromStdString(said);
    EXPECT_EQ(text.count(QStringLiteral("\"Generic pad\"")), 1) << said;
    EXPECT_TRUE(text.contains(mappingFile)) << said;
    // The hint's GUID is the one a mapping line must start with.
    const QRegularExpressionMatch guid =
        QRegularExpression(QStringLiteral("\\(\"([0-9a-f]{32}),")).match(text);
    ASSERT_TRUE(guid.hasMatch()) << said;

    ASSERT_TRUE(WriteFile(mappingFile,
                          QByteArray("# my pads\n")
                              + MappingLine(guid.captured(1).toStdString(), "Generic pad").c_str()));
    Gamepads gamepads(folder.filePath(QStringLiteral("input")), mappingFile);
    ::testing::internal::CaptureStderr();
    VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN, "Generic pad");
    KeyLog log;
    gamepads.Poll();
    EXPECT_EQ(gamepads.PadCount(), 1);
    pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
    gamepads.Poll();
    pad.Stick(0, 32767);
    gamepads.Poll();
    EXPECT_EQ(log.keys, QStringList({"+F1", "+Down"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(ControllerMappings, AHostileMappingFileIsReadWithinItsLimitsOrNotAtAll)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto guid = [](int n) {
        return QStringLiteral("03000000%1").arg(n, 24, 16, QLatin1Char('0')).toStdString();
    };
    const std::string valid = MappingLine(guid(1), "Pad one");
    QByteArray manyLines;
    for (int n = 0; n < 3 * kMaxMappingLines; ++n)
        manyLines += QByteArray(guid(1000 + n).c_str()) + ",Pad,a:b0,platform:Linux,\n";
    QByteArray noise(64 * 1024, '\0');
    uint32_t seed = 24;
    for (char& c : noise) {
        seed = seed * 1664525 + 1013904223;
        c = static_cast<char>(seed >> 24);
    }
    const QByteArray longComment = "#" + QByteArray(4000, 'x') + "\n";
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;  // false when the fixture could not be made
        int mappings;
        QString problem;       // a part of it
        bool bGoodLineMapped;  // the one good line of the file is mapped afterwards
    } cases[] = {
        {"missing", [](const QString&) { return true; }, 0, {}, false},
        {"empty", [](const QString& path) { return WriteFile(path, {}); }, 0, {}, false},
        {"random bytes", [&](const QString& path) { return WriteFile(path, noise); }, 0, {}, false},
        {"broken lines around a good one",
         [&](const QString& path) {
             return WriteFile(
                 path,
                 QByteArray(",,,platform:Linux,\nzz,x,platform:Linux\n03000000,platform:Linux,\n")
                     + guid(2).c_str() + "," + QByteArray(100000, 'n')
                     + ",a:b99999999999999999999,leftx:a-7,dpup:h9.999,platform:Linux,\n" + guid(3).c_str()
                     + ",x,a:b0,a:b1,a:,:b0,platform:Linux\n" + valid.c_str() + QByteArray("\0", 1)
                     + guid(4).c_str() + ",after a NUL,platform:Linux,\n");
         },
         -1,
         {},
         true},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }, 0, "not a regular file", false},
        {"a pipe no one writes to",
         [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         0,
         "not a regular file",
         false},
        {"more lines than the limit",
         [&](const QString& path) { return WriteFile(path, manyLines); },
         kMaxMappingLines,
         QString::number(kMaxMappingLines) + " lines",
         false},
        {"more bytes than the limit",
         [&](const QString& path) {
             QByteArray big = MappingLine(guid(6), "Pad six").c_str();
             while (big.size() <= kMaxMappingFileBytes)
                 big += longComment;
             return WriteFile(path, big + MappingLine(guid(5), "Pad five").c_str());
         },
         1,
         "bytes",
         false},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("db%1.txt").arg(++made));
        ASSERT_TRUE(c.make(path));
        const MappingFileOutcome outcome = AddMappingFile(path);
        if (c.mappings >= 0) {
            EXPECT_EQ(outcome.iMappings, c.mappings);
        }
        if (c.problem.isEmpty()) {
            EXPECT_EQ(outcome.sProblem, QString());
        } else {
            EXPECT_TRUE(outcome.sProblem.contains(c.problem)) << qPrintable(outcome.sProblem);
        }
        if (c.bGoodLineMapped) {
            char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid(1).c_str()));
            EXPECT_NE(mapping, nullptr) << "the good line after the broken ones is read";
            SDL_free(mapping);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The hero's place and the score once it has run left from its start until a wall stops it.
struct RunResult {
    QPoint stop;
    int32_t lScore = -1;
    bool bStopped = false;
};

RunResult RunLeftUntilStopped(const std::function<void(frmChomper*, bool)>& holdLeft)
{
    RunResult result;
    QPointer<frmChomper> form = LoadUp();
    EXPECT_TRUE(form);
    if (!form)
        return result;
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    QElapsedTimer clock;
    Script script({
        [&] { return form->windowTitle().startsWith("Chomper-Valdoro "); },
        [&] {
            holdLeft(form, true);
            clock.start();
            return true;
        },
        [&] { return form->State().Hero.bMoving || clock.elapsed() > 6000; },
        [&] { return !form->State().Hero.bMoving || clock.elapsed() > 12000; },
        [&] {
            result.bStopped = !form->State().Hero.bMoving;
            result.stop = QPoint(form->State().Hero.lX, form->State().Hero.lY);
            result.lScore = form->State().lScore;
            holdLeft(form, false);
            form->close();
            return true;
        },
    });
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << script.StepsDone();
    return result;
}

TEST(GamepadGame, AHeldDirectionMovesTheHeroAsTheArrowKeyDoes)
{
    Gamepads gamepads;
    const RunResult byKey = RunLeftUntilStopped([](frmChomper* form, bool bDown) {
        if (bDown)
            QTest::keyPress(form->windowHandle(), Qt::Key_Left);
        else
            QTest::keyRelease(form->windowHandle(), Qt::Key_Left);
    });
    VirtualPad pad;
    gamepads.Poll();  // as the device folder's change would for a real pad
    const RunResult byStick =
        RunLeftUntilStopped([&pad](frmChomper*, bool bDown) { pad.Stick(bDown ? -32768 : 0, 0); });
    ASSERT_TRUE(byKey.bStopped);
    ASSERT_TRUE(byStick.bStopped);
    EXPECT_EQ(byStick.stop, byKey.stop);
    EXPECT_EQ(byStick.lScore, byKey.lScore);
    EXPECT_GT(byKey.lScore, 0) << "the run ate pellets on its way";
}

TEST(GamepadGame, SouthClosesTheHelpBoxAndStartsTheGameStartPausesAndResumesBackEnds)
{
    Gamepads gamepads;
    VirtualPad pad;
    gamepads.Poll();  // as the device folder's change would for a real pad
    const auto tap = [&pad](SDL_GameControllerButton button) {
        pad.Button(button, true);
        // Held for a few reads, as a finger does.
        QTest::qWait(60);
        pad.Button(button, false);
        QTest::qWait(60);
    };
    auto* window = new frmChomper();
    QPointer<frmChomper> form = window;
    QString boxTitle;
    // The box's own event loop reads the pad.
    WhenModalShows([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        boxTitle = modal->windowTitle();
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        tap(SDL_CONTROLLER_BUTTON_A);
    });
    form->LoadUpForm();
    EXPECT_EQ(boxTitle, "Chomper-Valdoro");
    ASSERT_TRUE(form && form->isVisible()) << "the help box was answered with OK";
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    PauseScenario pause(form,
                        {[&pad](bool bDown) { pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, bDown); },
                         [&pad](bool bDown) { pad.Button(SDL_CONTROLLER_BUTTON_START, bDown); }});
    std::vector<std::function<bool()>> steps = pause.Steps();
    steps.push_back([&] {
        pad.Button(SDL_CONTROLLER_BUTTON_BACK, true);
        return true;
    });
    Script script(std::move(steps));
    // South on the options panel is Enter: Start.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << script.StepsDone();
    EXPECT_TRUE(script.Finished());
    pause.ExpectPausedStillAndResumed();
    CloseAndDelete(form);
}

TEST(GamepadGame, NorthOpensTheHelpBoxAndWestTheTopTenTableDuringAGame)
{
    Gamepads gamepads;
    VirtualPad pad;
    gamepads.Poll();  // as the device folder's change would for a real pad
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    QStringList boxes;
    // Presses the button once the game runs and has the focus; when its box shows, notes its text
    // and closes it.
    const auto openWith = [&](SDL_GameControllerButton button) -> std::vector<std::function<bool()>> {
        return {
            [&form, &pad, button] {
                if (!form->windowTitle().startsWith("Chomper-Valdoro "))
                    return false;
                // The pad's keys go to the focus window, which a closed box hands back to the game.
                if (!form->isActiveWindow()) {
                    form->activateWindow();
                    return false;
                }
                pad.Button(button, true);
                return true;
            },
            [&boxes, &pad, button] {
                auto* box = qobject_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
                if (box == nullptr)
                    return false;
                boxes << box->Text();
                pad.Button(button, false);
                box->close();
                return true;
            },
        };
    };
    std::vector<std::function<bool()>> steps = openWith(SDL_CONTROLLER_BUTTON_Y);
    for (auto& step : openWith(SDL_CONTROLLER_BUTTON_X))
        steps.push_back(step);
    steps.push_back([&form] {
        form->close();
        return true;
    });
    Script script(steps);
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << script.StepsDone();
    ASSERT_EQ(boxes.size(), 2) << qPrintable(boxes.join(QStringLiteral(" | ")));
    EXPECT_TRUE(boxes[0].startsWith("Welcome to Chomper-Valdoro")) << qPrintable(boxes[0]);
    EXPECT_EQ(boxes[1], "There are no High Scores at this time.");
}

TEST(GamepadGame, SouthIsOKAndEastCancelsInTheMessageBoxAndTheNameBox)
{
    Gamepads gamepads;
    VirtualPad pad;
    gamepads.Poll();  // as the device folder's change would for a real pad
    QWidget owner;
    owner.show();
    const struct {
        const char* name;
        bool bNameBox;
        std::vector<SDL_GameControllerButton> buttons;
        int result;
    } cases[] = {
        {"South in a message box", false, {SDL_CONTROLLER_BUTTON_A}, QDialog::Accepted},
        {"East in a message box", false, {SDL_CONTROLLER_BUTTON_B}, QDialog::Rejected},
        {"Start, then South in the name box",
         true,
         {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_A},
         QDialog::Accepted},
        {"East in the name box", true, {SDL_CONTROLLER_BUTTON_B}, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> box;
        QInputDialog* nameBox = nullptr;
        if (c.bNameBox) {
            // As the game asks for a name.
            nameBox = new QInputDialog(&owner);
            nameBox->setInputMode(QInputDialog::TextInput);
            nameBox->setTextValue(QStringLiteral("Ada"));
            box.reset(nameBox);
        } else {
            box = std::make_unique<MessageBoxDialog>(
                &owner, QStringLiteral("Game Over"), false, QStringLiteral("Chomper-Valdoro"));
        }
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
            // Each button pressed and let go as a finger does, a few reads apart.
            for (const SDL_GameControllerButton button : c.buttons) {
                pad.Button(button, true);
                QTest::qWait(50);
                pad.Button(button, false);
                QTest::qWait(50);
            }
        });
        // A box that ignores the pad is closed after a while, so that the test ends.
        QTimer::singleShot(3000, box.get(), [&box] { box->done(-1); });
        EXPECT_EQ(box->exec(), c.result);
        if (nameBox) {
            EXPECT_EQ(nameBox->textValue(), "Ada") << "Start types nothing";
        }
        QTest::qWait(120);
    }
}

TEST(GamepadGame, UnpluggedWhileHoldingADirectionLetsItGo)
{
    Gamepads gamepads;
    auto pad = std::make_unique<VirtualPad>();
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    QWindow* window = form->windowHandle();
    int32_t headingWhileHeld = -1;
    int32_t headingUnplugged = -1;
    QElapsedTimer clock;
    Script script({
        [&] { return form->windowTitle().startsWith("Chomper-Valdoro "); },
        [&] {
            // Up and Right both held: the rules read Right after Up, so Right wins while held.
            pad->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
            QTest::keyPress(window, Qt::Key_Up);
            clock.start();
            return true;
        },
        [&] { return clock.elapsed() > 300; },
        [&] {
            headingWhileHeld = form->State().Hero.lWantedHeading;
            pad->Unplug();
            clock.start();
            return true;
        },
        [&] { return form->State().Hero.lWantedHeading == North || clock.elapsed() > 2000; },
        [&] {
            headingUnplugged = form->State().Hero.lWantedHeading;
            QTest::keyRelease(window, Qt::Key_Up);
            form->close();
            return true;
        },
    });
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << script.StepsDone();
    EXPECT_EQ(headingWhileHeld, East);
    EXPECT_EQ(headingUnplugged, North);
    EXPECT_EQ(gamepads.PadCount(), 0);
}

// A real pad gets its device node as it comes; the folder of a virtual one is the test's.
TEST(GamepadGame, APadPluggedInDuringAGameWorksFromTheNextFrame)
{
    QTemporaryDir devices;
    ASSERT_TRUE(devices.isValid());
    Gamepads gamepads(devices.path());
    std::unique_ptr<VirtualPad> pad;
    QPointer<frmChomper> form = LoadUp();
    ASSERT_TRUE(form);
    Control<QCheckBox>(form, "chkSound")->setChecked(false);
    QWindow* window = form->windowHandle();
    const auto heroAt = [&form] { return QPoint(form->State().Hero.lX, form->State().Hero.lY); };
    QPoint atPlug;
    QPoint atTurn;
    bool bTurned = false;
    // Where the hero is when the pad's direction reaches the window: the game reads it at its next
    // frame. The script's steps come only every so often, and may see the turn a frame after it.
    struct PressWatch : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down)
                std::exchange(seen, nullptr)();
            return false;
        }
    } downPressed;
    downPressed.seen = [&] { atTurn = heroAt(); };
    window->installEventFilter(&downPressed);
    int padsBefore = -1;
    QElapsedTimer clock;
    Script script({
        [&] { return form->windowTitle().startsWith("Chomper-Valdoro "); },
        [&] {
            QTest::keyPress(window, Qt::Key_Right);
            return true;
        },
        [&] { return form->State().Hero.bMoving; },  // the start pause is over
        [&] {
            // The hero runs on to the right by itself.
            QTest::keyRelease(window, Qt::Key_Right);
            padsBefore = gamepads.PadCount();
            pad = std::make_unique<VirtualPad>();
            pad->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
            QFile node(QDir(devices.path()).filePath(QStringLiteral("event7")));
            node.open(QIODevice::WriteOnly);
            atPlug = heroAt();
            clock.start();
            return true;
        },
        [&] {
            bTurned = form->State().Hero.lWantedHeading == South;
            return bTurned || clock.elapsed() > 2000;
        },
        [&] {
            pad->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
            form->close();
            return true;
        },
    });
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(WaitUntilDeleted(form, 20000)) << "steps done: " << script.StepsDone();
    EXPECT_EQ(padsBefore, 0);
    EXPECT_TRUE(bTurned);
    // An actor covers 8 pixels a frame: the pad was read at the first frame after it came.
    EXPECT_LE((atTurn - atPlug).manhattanLength(), 8)
        << "from " << atPlug.x() << "," << atPlug.y() << " to " << atTurn.x() << "," << atTurn.y();
    EXPECT_EQ(gamepads.PadCount(), 1);
}

}  // namespace
}  // namespace chomper
