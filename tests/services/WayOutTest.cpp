#include "services/WayOut.h"
#include "services/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/common/ModalDialogs.h"

namespace chomper {
namespace {

using testing::WhenModalShows;

// A box ends from outside its own loop: the one whose window leaves, not another window's.
TEST(WayOut, TheLeavingWindowsBoxEndsAsEscapeWouldTheNameBoxKeepingTheTypedText)
{
    const struct {
        bool bInputBox;
        bool bOwnWindowLeaves;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "input box " << c.bInputBox << ", own window " << c.bOwnWindowLeaves);
        QWidget game;
        QWidget other;
        bool bEndedFromOutside = false;
        WhenModalShows([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            if (auto* edit = modal->findChild<QLineEdit*>())
                QTest::keyClicks(edit, "Alice");
            LeaveWindow(c.bOwnWindowLeaves ? &game : &other);
            bEndedFromOutside = !modal->isVisible();
            if (!bEndedFromOutside)
                qobject_cast<QDialog*>(modal)->reject();
        });
        if (c.bInputBox) {
            const QString typed = InputBox(&game, "Your name?", "Title", QString());
            EXPECT_EQ(typed, c.bOwnWindowLeaves ? QStringLiteral("Alice") : QString());
        } else {
            ShowMessageBox(&game, "Help", kMsgOkOnly, "Title");
        }
        EXPECT_EQ(bEndedFromOutside, c.bOwnWindowLeaves);
        EXPECT_EQ(Leaving(&game), c.bOwnWindowLeaves);
        EXPECT_FALSE(BoxOpen());
    }
}

TEST(WayOut, NoBoxOpensInFrontOfALeavingWindow)
{
    QWidget game;
    QWidget other;
    LeaveWindow(&game);
    bool bShown = false;
    WhenModalShows([&](QWidget* modal) {
        bShown = modal != nullptr;
        if (modal != nullptr)
            modal->close();
    });
    ShowMessageBox(&game, "Top 10 Scores", kMsgOkOnly, "Title");
    EXPECT_EQ(InputBox(&game, "Your name?", "Title", QString()), QString());
    QCoreApplication::processEvents();
    EXPECT_FALSE(bShown);
    // The other window's boxes still open.
    WhenModalShows([&](QWidget* modal) {
        bShown = modal != nullptr;
        if (modal != nullptr)
            modal->close();
    });
    ShowMessageBox(&other, "Help", kMsgOkOnly, "Title");
    EXPECT_TRUE(bShown);
}

}  // namespace
}  // namespace chomper
