#include "services/Help.h"

#include "services/MessageBoxDialog.h"
#include "services/TabbedText.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace chomper {
namespace {

TEST(Help, GreetsExplainsAndListsTheKeysInAlignedColumns)
{
    QStringList lines;
    std::vector<qreal> actionColumn, keyColumn;
    bool bSeen = false;
    testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<MessageBoxDialog*>(modal);
        ASSERT_NE(box, nullptr);
        bSeen = true;
        EXPECT_EQ(box->windowTitle(), "Chomper-Valdoro");
        EXPECT_FALSE(box->HasWarningIcon());
        EXPECT_EQ(box->OkButton()->text(), "OK");
        EXPECT_TRUE(box->Text().endsWith("\r\n\r\n"));
        lines = box->Text().split("\r\n");
        for (int i = 11; i < 16 && i < lines.size(); ++i) {
            actionColumn.push_back(box->TextView()->CharacterX(i, 2));
            const int key = static_cast<int>(lines[i].lastIndexOf('\t')) + 1;
            keyColumn.push_back(box->TextView()->CharacterX(i, key));
        }
        box->OkButton()->click();
    });
    ShowHelp(nullptr);
    ASSERT_TRUE(bSeen);

    // Greeting, blank, two lines, blank, three lines, three blanks, the keys, a blank, the end.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], "Welcome to Chomper-Valdoro");
    for (int blank : {1, 4, 8, 9, 10, 16, 17}) {
        SCOPED_TRACE(blank);
        EXPECT_EQ(lines[blank], "");
    }
    for (int text : {2, 3, 5, 6, 7}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(lines[text].trimmed().isEmpty());
        EXPECT_FALSE(lines[text].contains('\t'));
    }
    EXPECT_TRUE((lines[2] + lines[3]).contains("DataX.dat"));
    EXPECT_TRUE((lines[5] + lines[6] + lines[7]).contains("\"Alternate Graphics\""));
    const QStringList keys{"\t\tThis Help Screen\t\tF1",
                           "\t\tMove Chomper\t\tArrow Keys",
                           "\t\tQuit\t\t\tEscape",
                           "\t\tPause\t\t\tPause or P",
                           "\t\tView High Scores\t\tF3"};
    EXPECT_EQ(lines.mid(11, 5), keys);

    ASSERT_EQ(keyColumn.size(), 5u);
    for (size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(keys[static_cast<qsizetype>(i)].toStdString());
        EXPECT_EQ(actionColumn[i], actionColumn[0]);
        EXPECT_EQ(keyColumn[i], keyColumn[0]);
    }
}

}  // namespace
}  // namespace chomper
