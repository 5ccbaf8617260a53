// The game view on a real X server (tests/e2e/client_view_x11.sh runs it under Xvfb at several
// desktop scales): once alone, what a frame presents reaches the view's own window without a
// repaint, and an expose shows the view again. The window's pixels are read back from the server.
#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

#include "gamewindow/ClientView.h"
#include "graphics/SharpImage.h"
#include "graphics/WindowOrder.h"

namespace chomper {
namespace {

struct PaintCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The view's window as the server has it, in device pixels.
QImage WindowPixels(const QWidget& view)
{
    xcb_connection_t* connection = Connection();
    const auto window = static_cast<xcb_window_t>(view.internalWinId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry)
        return {};
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(
            connection,
            xcb_get_image(
                connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
            nullptr),
        &std::free);
    if (!reply)
        return {};
    return QImage(xcb_get_image_data(reply.get()), geometry->width, geometry->height, QImage::Format_RGB32)
        .copy();
}

// Every device pixel of the window is the sharp image of colours, black beyond it.
void ExpectShows(const QWidget& view, const Surface& colours, const char* moment)
{
    SCOPED_TRACE(moment);
    const double ratio = view.devicePixelRatioF();
    SharpImage sharp;
    sharp.Update(colours, ratio, QRect());
    const QImage shown = WindowPixels(view);
    ASSERT_EQ(
        shown.size(),
        QSize(SharpImage::DeviceLength(view.width(), ratio), SharpImage::DeviceLength(view.height(), ratio)));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "device pixel " << x << ", " << y << " at " << ratio);
            const bool bInside = x < sharp.Image().width() && y < sharp.Image().height();
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, bInside ? sharp.Image().pixel(x, y) & 0xFFFFFF : 0u);
        }
    }
}

// The parameter: the client surface kept in shared memory, where the server reads it in place, as
// the game keeps it.
class ClientViewOnX11 : public testing::TestWithParam<bool> {};

TEST_P(ClientViewOnX11, SendsEachFrameToItsOwnWindowWithoutARepaintAndShowsItAgainWhenExposed)
{
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    Surface colours(40, 30, kBlack);
    const COLORREF palette[] = {kRed, kYellow, kCyan, kMagenta, kGreen, kBlue, kWhite};
    for (int32_t y = 0; y < colours.Height(); ++y)
        for (int32_t x = 0; x < colours.Width(); ++x)
            colours.SetPixel(x, y, palette[(x / 3 + y) % 7]);
    Surface client = InWindowOrder(colours);
    QWidget window;
    window.resize(45, 33);  // wider and higher than the surface: the rest is black
    ClientView view(client, &window);
    view.setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(view.ShowAlone());
    if (GetParam()) {
        ASSERT_TRUE(client.KeepInSharedMemory());
    }
    ASSERT_NE(view.internalWinId(), 0u);
    ASSERT_NE(view.internalWinId(), window.internalWinId());
    QTest::qWait(200);
    ExpectShows(view, colours, "first paint");

    PaintCount paints;
    view.installEventFilter(&paints);
    // One frame: an actor moved across two cells.
    for (int32_t y = 4; y < 12; ++y) {
        for (int32_t x = 5; x < 17; ++x)
            colours.SetPixel(x, y, x < 11 ? kBlack : kWhite);
    }
    client = InWindowOrder(colours);
    view.Present(QRect(5, 4, 6, 8));
    view.Present(QRect(11, 4, 6, 8));
    view.RequestRepaint();
    ExpectShows(view, colours, "after a frame, before any event is handled");
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0) << "a frame was painted by the toolkit as well";

    // Something else scribbles on the window, and the server asks for it to be shown again.
    xcb_connection_t* connection = Connection();
    const auto id = static_cast<xcb_window_t>(view.internalWinId());
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    const uint32_t grey = 0x808080;
    xcb_create_gc(connection, gc, id, XCB_GC_FOREGROUND, &grey);
    const xcb_rectangle_t all{0, 0, 1000, 1000};
    xcb_poly_fill_rectangle(connection, id, gc, 1, &all);
    xcb_free_gc(connection, gc);
    xcb_clear_area(connection, 1, id, 0, 0, 0, 0);
    xcb_flush(connection);
    QTest::qWait(300);
    EXPECT_GT(paints.count, 0);
    ExpectShows(view, colours, "after an expose");
    EXPECT_EQ(client.SharedMemory() != nullptr, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ClientViewOnX11, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& kept) {
                             return kept.param ? "InSharedMemory" : "InItsOwnMemory";
                         });

}  // namespace
}  // namespace chomper

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
