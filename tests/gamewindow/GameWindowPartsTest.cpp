#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "gamewindow/ClientView.h"
#include "gamewindow/ClockSeededRandom.h"
#include "gamewindow/HeldKeys.h"
#include "gamewindow/StatusCaption.h"
#include "gamewindow/VirtualKeys.h"
#include "graphics/SharpImage.h"
#include "graphics/SurfaceImage.h"
#include "graphics/WindowOrder.h"
#include "tests/common/QStringPrinter.h"

namespace chomper {
namespace {

TEST(StatusCaption, ShowsLivesLevelOfFiveAndScoreWithSeparators)
{
    const struct {
        int16_t iLives;
        int16_t iLevel;
        int32_t lScore;
        const char* scoreText;
    } cases[] = {
        {3, 1, 0, "0"},
        {2, 3, 990, "990"},
        {4, 5, 10000, "10,000"},
        {1, 2, 1234567, "1,234,567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lScore);
        for (const auto& [gaps, blanks] :
             {std::pair{CaptionGaps::Wide, 25}, std::pair{CaptionGaps::Tight, 2}}) {
            const QString gap(blanks, QLatin1Char(' '));
            EXPECT_EQ(StatusCaption(c.iLives, c.iLevel, c.lScore, gaps),
                      "Chomper-Valdoro " + gap + "Lives: " + QString::number(c.iLives) + gap + "Level "
                          + QString::number(c.iLevel) + " of 5" + gap + "Score: " + c.scoreText);
        }
    }
}

TEST(VirtualKeys, QtKeysBecomeTheCodesOfTheGameCommands)
{
    const struct {
        int qtKey;
        int16_t vk;
    } cases[] = {
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_P, 80},
        {Qt::Key_Pause, 19},
        {Qt::Key_Escape, 27},
        {Qt::Key_F1, 112},
        {Qt::Key_F3, 114},
        {Qt::Key_A, 65},
        {Qt::Key_0, 48},
        {Qt::Key_Return, 13},
        {Qt::Key_Space, 32},
        {Qt::Key_Eacute, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey), c.vk);
    }
}

QKeyEvent Key(QEvent::Type type, int qtKey, bool bAutoRepeat = false)
{
    return QKeyEvent(type, qtKey, Qt::NoModifier, QString(), bAutoRepeat);
}

TEST(HeldKeys, AKeyIsHeldFromItsPressToItsRealRelease)
{
    HeldKeys keys;
    keys.Track(Key(QEvent::KeyPress, Qt::Key_Right));
    keys.Track(Key(QEvent::KeyPress, Qt::Key_Up));
    EXPECT_TRUE(keys.IsHeld(39));
    EXPECT_TRUE(keys.IsHeld(38));
    EXPECT_FALSE(keys.IsHeld(37));

    // Auto-repeat sends release and press pairs while the key stays down.
    keys.Track(Key(QEvent::KeyRelease, Qt::Key_Right, true));
    EXPECT_TRUE(keys.IsHeld(39));
    keys.Track(Key(QEvent::KeyRelease, Qt::Key_Right));
    EXPECT_FALSE(keys.IsHeld(39));
    EXPECT_TRUE(keys.IsHeld(38));

    keys.ReleaseAll();
    EXPECT_FALSE(keys.IsHeld(38));
    EXPECT_FALSE(keys.IsHeld(0));
    EXPECT_FALSE(keys.IsHeld(-1));
    EXPECT_FALSE(keys.IsHeld(300));
}

TEST(ClockSeededRandom, DrawsStayInsideZeroToOne)
{
    EXPECT_EQ(UnitFloatFromBits(0), 0.0f);
    EXPECT_LT(UnitFloatFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_GT(UnitFloatFromBits(0xFFFFFFFFu), 0.99999f);
    ClockSeededRandom random;
    random.Seed();
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float u = random.Next();
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.999f);
}

// Run again on a screen of two device pixels to the pixel.
// At the screen's scale the view shows the sharp image of the surface unscaled, black beside it,
// and what is presented after drawing replaces what was there, with nothing left stale.
// The surface is in window order; what it shows is the sharp image of the same colours.
TEST(ClientView, ShowsTheSharpImageOfTheSurfaceAndEachPresentedChange)
{
    Surface colours(5, 3, kBlack);
    const COLORREF palette[] = {kRed, kYellow, kCyan, kMagenta, kGreen, kBlue, kWhite};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            colours.SetPixel(x, y, palette[(x + 2 * y) % 7]);
    Surface client = InWindowOrder(colours);
    ClientView view(client, nullptr);
    view.resize(7, 4);  // wider and higher than the surface: the rest is black
    const auto expectShown = [&](const char* moment) {
        SCOPED_TRACE(moment);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        SharpImage sharp;
        sharp.Update(colours, ratio, QRect());
        ASSERT_EQ(shown.size(),
                  QSize(SharpImage::DeviceLength(7, ratio), SharpImage::DeviceLength(4, ratio)));
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                SCOPED_TRACE(testing::Message() << "device pixel " << x << ", " << y << " at " << ratio);
                const bool bInside = x < sharp.Image().width() && y < sharp.Image().height();
                ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, bInside ? sharp.Image().pixel(x, y) & 0xFFFFFF : 0u);
            }
        }
    };
    expectShown("first paint");
    for (const auto& [x, colour] : {std::pair{2, kWhite}, std::pair{3, kBlack}}) {
        colours.SetPixel(x, 1, colour);
        client.SetPixel(x, 1, RgbFromColor(colour));
    }
    view.Present(QRect(2, 1, 2, 1));
    view.RequestRepaint();
    expectShown("after a change");
}

// A frame presents several areas; the view asks for one repaint, of all of them, and only when
// asked to.
TEST(ClientView, RepaintsOnceForEveryAreaPresentedSinceTheLastRequest)
{
    Surface client(64, 64, kWindowBlack);
    ClientView view(client, nullptr);
    view.resize(64, 64);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    struct PaintLog : QObject {
        std::vector<QRegion> regions;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                regions.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } paints;
    view.installEventFilter(&paints);
    const QRect areas[] = {{0, 0, 16, 8}, {40, 32, 8, 16}, {4, 4, 16, 16}};
    for (const QRect& area : areas)
        view.Present(area);
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.regions.empty()) << "painted before the request";
    view.RequestRepaint();
    view.RequestRepaint();  // nothing new: no second repaint
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    for (const QRect& area : areas)
        EXPECT_EQ(paints.regions[0].intersected(area), QRegion(area));
    EXPECT_FALSE(paints.regions[0].intersects(QRect(56, 0, 8, 8))) << "more than what was presented";
}

}  // namespace
}  // namespace chomper
