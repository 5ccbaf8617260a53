// The program ends when its last window is gone, a window that hid itself while its game unwound
// included, and not while any window remains.
#include "app/LastWindowQuit.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace chomper {
namespace {

struct Counted {
    int iQuits = 0;
    LastWindowQuit watcher{[this] { ++iQuits; }};
};

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(LastWindowQuitTest, QuitsOnceTheLastWindowIsDestroyedHiddenOrNot)
{
    Counted counted;
    auto launcher = std::make_unique<QWidget>();
    auto game = std::make_unique<QWidget>();
    launcher->show();
    game->show();
    // A box owned by a window and a tooltip are no windows of their own.
    auto* box = new QMessageBox(game.get());
    box->show();
    QWidget tip(nullptr, Qt::ToolTip);
    tip.show();
    Settle();

    launcher->close();
    game->hide();  // closed while its game runs: hidden, not yet destroyed
    Settle();
    EXPECT_EQ(counted.iQuits, 0);
    launcher.reset();
    Settle();
    EXPECT_EQ(counted.iQuits, 0) << "the hidden game window is still there";
    game.reset();  // takes its box with it
    Settle();
    EXPECT_EQ(counted.iQuits, 1);
}

TEST(LastWindowQuitTest, AGameWindowCountsWhileItsHelpBoxStandsBeforeIt)
{
    Counted counted;
    auto launcher = std::make_unique<QWidget>();
    launcher->show();
    auto game = std::make_unique<QWidget>();
    game->winId();  // its native window made, not yet shown
    auto* help = new QMessageBox(game.get());
    help->show();
    Settle();
    launcher.reset();
    Settle();
    EXPECT_EQ(counted.iQuits, 0) << "the game goes on";
    game.reset();
    Settle();
    EXPECT_EQ(counted.iQuits, 1);
}

TEST(LastWindowQuitTest, AWindowNeverShownDoesNotCount)
{
    Counted counted;
    auto launcher = std::make_unique<QWidget>();
    launcher->show();
    Settle();
    // A game window refused on a narrow screen is destroyed without ever being shown.
    delete new QWidget();
    Settle();
    EXPECT_EQ(counted.iQuits, 0);
    launcher.reset();
    Settle();
    EXPECT_EQ(counted.iQuits, 1);
}

}  // namespace
}  // namespace chomper
