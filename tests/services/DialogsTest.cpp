#include "services/Dialogs.h"

#include "services/MessageBoxDialog.h"
#include "services/TabbedText.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace chomper {
namespace {

using testing::WhenModalShows;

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
            EXPECT_EQ(box->Text(), "Line one\r\nA\tB");
            EXPECT_EQ(box->HasWarningIcon(), c.bWarningIcon);
            EXPECT_EQ(box->OkButton()->text(), "OK");
            EXPECT_TRUE(box->OkButton()->isDefault());
            box->OkButton()->click();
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
    const qreal tab = text.TabStopDistance();
    ASSERT_GT(tab, 0);
    EXPECT_DOUBLE_EQ(text.CharacterX(0, 0), 0);
    EXPECT_NEAR(text.CharacterX(1, 1), tab, 0.5);
    EXPECT_NEAR(text.CharacterX(2, 2), 2 * tab, 0.5);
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

}  // namespace
}  // namespace chomper
