#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <gtest/gtest.h>
#include <utility>

#include "gamewindow/ClientView.h"
#include "gamewindow/ClockSeededRandom.h"
#include "gamewindow/HeldKeys.h"
#include "gamewindow/StatusCaption.h"
#include "gamewindow/VirtualKeys.h"
#include "graphics/SharpImage.h"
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
TEST(ClientView, ShowsTheSharpImageOfTheSurfaceAndEachPresentedChange)
{
    Surface client(5, 3, kBlack);
    const COLORREF colours[] = {kRed, kYellow, kCyan, kMagenta, kGreen, kBlue, kWhite};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            client.SetPixel(x, y, colours[(x + 2 * y) % 7]);
    ClientView view(client, nullptr);
    view.resize(7, 4);  // wider and higher than the surface: the rest is black
    const auto expectShown = [&](const char* moment) {
        SCOPED_TRACE(moment);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        SharpImage sharp;
        sharp.Update(client, ratio, QRect());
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
    client.SetPixel(2, 1, kWhite);
    client.SetPixel(3, 1, kBlack);
    view.Present(QRect(2, 1, 2, 1));
    expectShown("after a change");
}

}  // namespace
}  // namespace chomper
